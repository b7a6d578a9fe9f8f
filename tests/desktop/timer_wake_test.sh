#!/usr/bin/env bash
# A machine that sleeps through a timer's end: Velmora runs with suspend_clock.cpp's
# library loaded first, which moves its wall clock and CLOCK_BOOTTIME on together and
# leaves CLOCK_MONOTONIC (every QTimer's clock) standing, as a suspend does. A cast of (307) at circle 20 with 3 casts (1160 s a cast) is
# tracked with Ctrl+T, the Timers window opened and closed again (while it is shown
# it wakes each second for its countdown anyway); then the clock jumps past the
# first recast and later past the end of all casts, and timer_wake_read.py reads
# the Timers window's last alert through the accessibility bus: each alert must
# come within 2 s of the jump and say how late it is. Then no timer runs and the
# state file is gone.
#
# Usage: timer_wake_test.sh PATH-TO-VELMORA PATH-TO-SUSPEND-CLOCK-LIBRARY
set -euo pipefail
velmora=${1:?usage: $0 PATH-TO-VELMORA PATH-TO-SUSPEND-CLOCK-LIBRARY}
suspend_clock=${2:?usage: $0 PATH-TO-VELMORA PATH-TO-SUSPEND-CLOCK-LIBRARY}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/desktop/x_session.sh
source "$here/x_session.sh"
# shellcheck source=tests/desktop/screen_reader.sh
source "$here/screen_reader.sh"

require_commands Xvfb xauth mcookie openbox xdotool dbus-daemon dbus-send
[ -f "$suspend_clock" ] || fail "no library at $suspend_clock"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip "/usr/bin/python3 cannot import pyatspi (python3-pyatspi)"
[ -x "$velmora" ] || fail "no program at $velmora"
begin_session 100
start_display 1024 768
start_openbox
start_session_bus
start_accessibility_bus

offset="$session_dir/clock_offset"
echo "+0" >"$offset"
state_home="$session_dir/state"
# The clock's library must be loaded first to move the clocks; a program built with
# AddressSanitizer refuses to start unless its runtime comes first, unless told that
# the order is meant.
start_program velmora env -u AT_SPI_BUS_ADDRESS QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 XDG_STATE_HOME="$state_home" \
  LD_PRELOAD="$suspend_clock" VELMORA_SLEPT_FILE="$offset" \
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
note "circle 20, 3 casts, (307); Ctrl+T, Enter; Ctrl+Shift+T, Esc"
keys 2 0 Tab 3 alt+s 3 Down Return ctrl+t
timeout 20 xdotool search --sync --onlyvisible --all --pid "$program_pid" --name '^Track a Cast$' >/dev/null ||
  fail "Track a Cast did not open"
keys Return ctrl+shift+t
timeout 20 xdotool search --sync --onlyvisible --all --pid "$program_pid" --name '^Velmora Timers$' >/dev/null ||
  fail "the Timers window did not open"
keys Escape
sleep 0.5
[ -f "$state_home/velmora/timers.json" ] || fail "no state file while timers run"

# 20 minutes of sleep: past the first recast (19:20); an hour: past all casts (58:00).
/usr/bin/python3 "$here/timer_wake_read.py" "$offset" \
  1200 '^Last alert: \(307\) Benediction: recast now, [0-9]+ seconds late$' \
  3600 '^Last alert: \(307\) Benediction: all casts ended, 2 minutes( [0-9]+ seconds?)? late$' ||
  fail "the alerts did not come at once on waking"
poll_until 5 test ! -e "$state_home/velmora/timers.json" || fail "the state file stays with no timer running"
echo "PASS: alerts at once after the clock jumped, said as late"
