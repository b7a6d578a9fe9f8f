#!/usr/bin/env bash
# Alerts that fall due in the same check, as after a suspend, heard by the real
# screen reader (see screen_reader.sh) while another program has the focus: every
# one heard, in the order they came due, once each, in one voice, and the second
# not held back behind the first's bubble. notification-daemon shows one bubble at
# a time and keeps a new one back about 5 s after the one before appeared.
#
# Velmora runs with suspend_clock.cpp's library loaded first, so that a jump of its
# offset file is what a process sees of a suspend. A cast of (307) at circle 20 with
# 3 casts is tracked (a recast timer, ends at 19:20 and 38:40, and the end of all
# casts at 58:00); a stand-in for the game client (xmessage) takes the focus, and
# the machine "sleeps" an hour: the recast's last end and the end of all casts are
# both due in the first check after it. Then the same again, tracked for Bo, while
# the first alerts' bubble may still be on screen.
#
# With --no-server the session bus has no notification service and can start none:
# Velmora speaks the alerts itself. Otherwise Debian's notification-daemon serves it.
#
# Usage: orca_alerts_at_once_test.sh PATH-TO-VELMORA PATH-TO-SUSPEND-CLOCK-LIBRARY [--no-server]
set -euo pipefail
velmora=${1:?usage: $0 PATH-TO-VELMORA PATH-TO-SUSPEND-CLOCK-LIBRARY [--no-server]}
suspend_clock=${2:?usage: $0 PATH-TO-VELMORA PATH-TO-SUSPEND-CLOCK-LIBRARY [--no-server]}
server=yes
case ${3:-} in
  --no-server) server=no ;;
  "") ;;
  *) echo "usage: $0 PATH-TO-VELMORA PATH-TO-SUSPEND-CLOCK-LIBRARY [--no-server]" >&2; exit 2 ;;
esac
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/desktop/x_session.sh
source "$here/x_session.sh"
# shellcheck source=tests/desktop/screen_reader.sh
source "$here/screen_reader.sh"

require_screen_reader
require_commands xmessage
[ -f "$suspend_clock" ] || fail "no library at $suspend_clock"
[ -x "$velmora" ] || fail "no program at $velmora"
export LC_ALL=C.UTF-8
start_orca_session 200
mkdir -m 700 "$session_dir/state"
export XDG_STATE_HOME="$session_dir/state"
[ "$server" = no ] || start_notification_daemon

# The stand-in for the game client, mapped behind Velmora until it takes the focus.
start_game_client

offset="$session_dir/slept"
echo 0 >"$offset"
mark=$(speech_mark)
# The clock's library must be loaded first; a program built with AddressSanitizer
# refuses to start unless its runtime comes first, unless told that the order is meant.
start_program velmora env -u AT_SPI_BUS_ADDRESS QT_QPA_PLATFORM=xcb \
  LD_PRELOAD="$suspend_clock" VELMORA_SLEPT_FILE="$offset" \
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
  "$velmora"
velmora_pid=$program_pid
hears_in_order 20 matching '^Velmora frame\.$'
velmora_window=$(windows_of "$velmora_pid" Velmora | head -n 1)

# said_at PATTERN: the time of day (seconds) of the step's first utterance that
# matches, from Orca's debug log.
said_at() {
  log_since "$log_from" | grep -a " - SPEECH OUTPUT: '" | grep -aE -- "OUTPUT: '.*$1" | head -n 1 |
    cut -d' ' -f1 | awk -F: '{ printf "%.3f\n", $1 * 3600 + $2 * 60 + $3 }'
}

# heard_once_in_order PATTERN...: the step's utterances, one after the other, hold
# each PATTERN exactly once, and in that order (alerts due at once may come as one
# utterance).
heard_once_in_order() {
  local all pattern joined=""
  all=$(heard_since "$mark" | tr '\n' ' ')
  for pattern; do
    [ "$(grep -oE -- "$pattern" <<<"$all" | wc -l)" -eq 1 ] || return 1
    joined="$joined${joined:+.*}$pattern"
  done
  grep -qE -- "$joined" <<<"$all"
}

# kept_in_history PATTERN: Orca kept a message that matches in its list of
# notification messages since the step began. Its log does not show what it
# saves, but it saves what it has just shown on the braille display, which it
# logs as the last BRAILLE LINE before "saveMessage".
kept_in_history() {
  log_since "$log_from" | want="$1" awk '
    / - BRAILLE LINE: / { line = $0 }
    /saveMessage \(queue length: [0-9]+\)/ && line ~ ENVIRON["want"] { found = 1 }
    END { exit !found }'
}

# seconds_of_day: now, as Orca's log stamps its lines (local time of day).
seconds_of_day() {
  date +%H:%M:%S.%N | awk -F: '{ printf "%.3f\n", $1 * 3600 + $2 * 60 + $3 }'
}

# sleep_for SECONDS: the machine sleeps SECONDS more than before; $woke is when it
# woke, and the step's log begins there.
slept=0
sleep_for() {
  log_from=$(log_mark)
  slept=$((slept + $1))
  woke=$(seconds_of_day)
  echo "$slept" >"$offset"
}

# track LABEL: the cast of (307) tracked for LABEL, then the focus given to the game.
track() {
  xdotool windowactivate --sync "$velmora_window"
  hears_in_order 12 matching '^Velmora frame\.$'
  press ctrl+t
  hears_in_order 12 matching '^Label'
  local i
  for ((i = 0; i < ${#1}; i++)); do
    press "${1:i:1}"
  done
  press Return
  hears_in_order 12 matching '^Tracking '
  xdotool windowactivate --sync "$game_window"
}

# hears_alerts LABEL: the recast's last end and the end of all casts of LABEL's
# cast, due in the same check, each heard once, in that order, in one voice (the
# notification's, where a server shows a new one, or Velmora's: counted once each
# either way); the game client keeps the focus.
hears_alerts() {
  recast="\\(307\\) Benediction for $1: recast now, [^.]* late"
  ended="\\(307\\) Benediction for $1: all casts ended, [^.]* late"
  poll_until 15 heard_once_in_order "$recast" "$ended" || true
  speech_settles
  heard_once_in_order "$recast" "$ended" ||
    { printf '     /%s/\n' "$recast" "$ended" >&2; said >&2; fail "Orca did not say each of the two alerts once, in order"; }
  [ "$(xdotool getactivewindow)" = "$game_window" ] || fail "the focus left the game client"
  kept_in_history "$recast.*$ended" ||
    fail "Orca did not keep the alerts, in order, in its list of notification messages"
  first=$(said_at "$recast")
  second=$(said_at "$ended")
  awk -v w="$woke" -v f="$first" -v s="$second" 'BEGIN {
    printf "-- heard %.3f s and %.3f s after waking\n", f - w, s - w }'
  note "Orca said:"
  said
}

press 2 0 Tab 3 alt+s 3 Down Return
hears_in_order 12 matching '^\(307\) Benediction: '

track Ann
step "Ann's cast tracked, the game client has the focus; an hour's sleep: both ends due at once"
sleep_for 3600
hears_alerts Ann
# How soon the second comes is the benchmark's figure; what is checked is that it is
# not held back behind the first's bubble, which showed it some 5 s later.
awk -v f="$first" -v s="$second" 'BEGIN { exit !(s - f >= 0 && s - f <= 2.5) }' ||
  fail "the second alert was held back behind the first"
# SCREENSHOT=FILE: the desktop with the alerts' bubble (or the Timers window) on it.
[ -z "${SCREENSHOT:-}" ] || import -window root "$SCREENSHOT"
if [ "$server" = no ]; then
  # Said once, with the first alerts, not at each.
  [ "$(said_times 'Desktop notifications are not available')" -eq 1 ] ||
    { said >&2; fail "Velmora did not say once that there are no desktop notifications"; }
fi

track Bo
# notification-daemon takes a bubble away after 5 s, and says nothing on the bus.
sleep 6
step "Bo's cast tracked, Ann's bubble gone by itself; 20 minutes' sleep: the first recast"
sleep_for 1200
# Ann's bubble went by itself while Bo's cast was tracked, and the server did not
# say so: the recast is a new notification, which Orca reads, or Velmora's own
# words, never both.
bo_recast="Benediction for Bo: recast now, [0-9]+ seconds late"
hears_in_order 10 matching "$bo_recast"
speech_settles
[ "$(said_times "$bo_recast")" -eq 1 ] ||
  { said >&2; fail "Orca said Bo's recast more than once (in both voices)"; }
mark=$(speech_mark)
note "at once another 40 minutes' sleep, the recast's bubble still on screen: both ends due at once"
sleep_for 2400
hears_alerts Bo
# Both take the place of the recast's bubble at once; a new notification would be
# held back until the recast's had been on screen some 5 s.
awk -v w="$woke" -v s="$second" 'BEGIN { exit !(s - w <= 3) }' ||
  fail "the alerts were held back behind the recast's bubble"
never_said 'Desktop notifications are not available'

echo "PASS: alerts due at once heard in order, once each, neither held back"
