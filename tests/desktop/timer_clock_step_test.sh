#!/usr/bin/env bash
# The date and time set while a timer runs: Velmora runs under libfaketime with
# its monotonic clocks untouched (FAKETIME_DONT_FAKE_MONOTONIC leaves CLOCK_MONOTONIC,
# CLOCK_MONOTONIC_RAW and CLOCK_BOOTTIME alone in libfaketime 0.9.10), so a new
# offset is a step of the wall clock alone. A 60 s timer of (919) is tracked, the
# wall clock set back an hour 20 s into it; then another, the clock set on an hour.
# timer_step_read.py measures each end through the accessibility bus: 60 s +- 1 s
# after Track, said as on time.
#
# Usage: timer_clock_step_test.sh PATH-TO-VELMORA PATH-TO-LIBFAKETIME
set -euo pipefail
velmora=${1:?usage: $0 PATH-TO-VELMORA PATH-TO-LIBFAKETIME}
faketime=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/desktop/x_session.sh
source "$here/x_session.sh"
# shellcheck source=tests/desktop/screen_reader.sh
source "$here/screen_reader.sh"

require_commands Xvfb xauth mcookie openbox xdotool dbus-daemon dbus-send
[ -f "$faketime" ] || skip "no libfaketime (faketime, from scripts/setup.sh)"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip "/usr/bin/python3 cannot import pyatspi (python3-pyatspi)"
[ -x "$velmora" ] || fail "no program at $velmora"
begin_session 200
start_display 1024 768
start_openbox
start_session_bus
start_accessibility_bus

offset="$session_dir/clock_offset"
echo "+0" >"$offset"
# libfaketime must be loaded first to move the clock; a program built with
# AddressSanitizer refuses to start unless its runtime comes first, unless told that
# the order is meant.
start_program velmora env -u AT_SPI_BUS_ADDRESS QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 XDG_STATE_HOME="$session_dir/state" \
  LD_PRELOAD="$faketime" FAKETIME_TIMESTAMP_FILE="$offset" FAKETIME_NO_CACHE=1 FAKETIME_DONT_FAKE_MONOTONIC=1 \
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
  "$velmora"
timeout 20 xdotool search --sync --onlyvisible --all --pid "$program_pid" --name '^Velmora$' >/dev/null ||
  fail "the main window did not appear"
sleep 1
keys() {
  local key
  for key; do
    xdotool key "$key"
    sleep 0.2
  done
}
track() {
  xdotool windowactivate --sync "$(xdotool search --onlyvisible --all --pid "$program_pid" --name '^Velmora$' | head -1)"
  sleep 0.3
  keys ctrl+t
  timeout 20 xdotool search --sync --onlyvisible --all --pid "$program_pid" --name '^Track a Cast$' >/dev/null ||
    fail "Track a Cast did not open"
  sleep 0.5
}
note "1 cast of (919), 1 minute; Ctrl+T"
keys Tab 1 alt+s 9 Down Down Down Return
track
/usr/bin/python3 "$here/timer_step_read.py" "$offset" back -3600 || fail "set back an hour, the timer did not end at 60 s"
echo "+0" >"$offset"
track
/usr/bin/python3 "$here/timer_step_read.py" "$offset" on 3600 || fail "set on an hour, the timer did not end at 60 s"
echo "PASS: a 60 s timer ended at 60 s with the wall clock set back or on an hour"
