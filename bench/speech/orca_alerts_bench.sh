#!/usr/bin/env bash
# How soon the real Orca speaks alerts that fall due in the same check (not run by
# ctest), with Debian's notification-daemon or, with --no-server, with none. Velmora
# runs with the tests' suspend clock (tests/desktop/suspend_clock.cpp), and each
# round tracks two casts of (307) at circle 20 with 3 casts while a stand-in for
# the game client has the focus:
# - "at once": an hour's sleep, so that the recast's last end and the end of all
#   casts are both due in the first check after waking;
# - "over a bubble": 20 minutes' sleep (the first recast, a bubble on screen), then
#   at once 40 minutes more, the two ends due together while that bubble shows.
# Each is timed from the moment the sleep ends (the offset file written) to Orca's
# first words of each alert in its debug log; Velmora looks at the clock at least
# once a second, so up to a second of that is its wait for the next look. Printed:
# each round's figures and which voice spoke (the notification's, Velmora's or both),
# then the medians, and the median gap between the first and the second alert
# (notification-daemon, holding a second bubble back, made it about 5 s).
#
# Usage: orca_alerts_bench.sh PATH-TO-VELMORA PATH-TO-SUSPEND-CLOCK-LIBRARY [ROUNDS] [--no-server]
#   (the library: build/default/tests/desktop/libvelmora_suspend_clock.so)
set -euo pipefail
velmora=${1:?usage: $0 PATH-TO-VELMORA PATH-TO-SUSPEND-CLOCK-LIBRARY [ROUNDS] [--no-server]}
suspend_clock=${2:?usage: $0 PATH-TO-VELMORA PATH-TO-SUSPEND-CLOCK-LIBRARY [ROUNDS] [--no-server]}
rounds=5
server=yes
for option in "${@:3}"; do
  case $option in
    --no-server) server=no ;;
    *[!0-9]* | "") echo "usage: $0 PATH-TO-VELMORA PATH-TO-SUSPEND-CLOCK-LIBRARY [ROUNDS] [--no-server]" >&2; exit 2 ;;
    *) rounds=$option ;;
  esac
done
desktop=$(cd "$(dirname "$0")/../../tests/desktop" && pwd)
# shellcheck source=tests/desktop/x_session.sh
source "$desktop/x_session.sh"
# shellcheck source=tests/desktop/screen_reader.sh
source "$desktop/screen_reader.sh"

require_screen_reader
require_commands xmessage
[ -f "$suspend_clock" ] || fail "no library at $suspend_clock"
export LC_ALL=C.UTF-8
start_orca_session $((60 + rounds * 40))
mkdir -m 700 "$session_dir/state"
export XDG_STATE_HOME="$session_dir/state"
[ "$server" = no ] || start_notification_daemon

# The stand-in for the game client, mapped behind Velmora until it takes the focus.
start_game_client

offset="$session_dir/slept"
echo 0 >"$offset"
mark=$(speech_mark)
start_program velmora env -u AT_SPI_BUS_ADDRESS QT_QPA_PLATFORM=xcb \
  LD_PRELOAD="$suspend_clock" VELMORA_SLEPT_FILE="$offset" \
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
  "$velmora"
hears_in_order 20 matching '^Velmora frame\.$'
velmora_window=$(windows_of "$program_pid" Velmora | head -n 1)
press 2 0 Tab 3 alt+s 3 Down Return
hears_in_order 12 matching '^\(307\) Benediction: '

seconds_of_day() {
  date +%H:%M:%S.%N | awk -F: '{ printf "%.3f\n", $1 * 3600 + $2 * 60 + $3 }'
}
slept=0
sleep_for() {
  log_from=$(log_mark)
  slept=$((slept + $1))
  woke=$(seconds_of_day)
  echo "$slept" >"$offset"
}
# heard_at PATTERN: when Orca first said it since the sleep ended, as seconds after.
heard_at() {
  log_since "$log_from" | grep -a " - SPEECH OUTPUT: '" | grep -aE -- "OUTPUT: '.*$1" | head -n 1 |
    cut -d' ' -f1 | awk -F: -v w="$woke" '{ printf "%.3f\n", $1 * 3600 + $2 * 60 + $3 - w }'
}
# voice PATTERN: "server" when Orca read it from a notification, "velmora" when it
# said it from Velmora, "both" when it did both (the alert heard twice).
voice() {
  local server velmora
  server=$(log_since "$log_from" | grep -acE -- "OUTPUT: 'Notification .*$1" || true)
  velmora=$(log_since "$log_from" | grep -aE -- "OUTPUT: '.*$1" | grep -acv "OUTPUT: 'Notification " || true)
  if [ "$server" -gt 0 ] && [ "$velmora" -gt 0 ]; then echo both; elif [ "$server" -gt 0 ]; then echo server; else echo velmora; fi
}
track() {
  local i
  xdotool windowactivate --sync "$velmora_window"
  hears_in_order 12 matching '^Velmora frame\.$'
  press ctrl+t
  hears_in_order 12 matching '^Label'
  for ((i = 0; i < ${#1}; i++)); do
    press "${1:i:1}"
  done
  press Return
  hears_in_order 12 matching '^Tracking '
  xdotool windowactivate --sync "$game_window"
  speech_settles
  mark=$(speech_mark)
}
# both LABEL NAME: waits for both ends of LABEL's cast and prints NAME's figures.
both() {
  local recast="Benediction for $1: recast now, [^.]* late" ended="Benediction for $1: all casts ended"
  poll_until 15 sh -c "tail -n +$((log_from + 1)) '$speech_log' | grep -aqE \"OUTPUT: '.*$ended\"" ||
    fail "Orca did not say the end of $1's cast"
  echo "$2 $(heard_at "$recast") $(heard_at "$ended") $(voice "$recast") $(voice "$ended")" | tee -a "$results"
}

results="$session_dir/rounds.txt"
echo "case, seconds from waking to the first and the second alert, their voices"
for ((round = 1; round <= rounds; round++)); do
  # Letters only: a label is typed a key a letter.
  label=A$(echo {a..z} | cut -d' ' -f$(((round - 1) % 26 + 1)))
  track "${label}x"
  sleep_for 3600
  both "${label}x" at-once
  track "${label}y"
  sleep_for 1200
  poll_until 10 sh -c "tail -n +$((log_from + 1)) '$speech_log' | grep -aqE \"OUTPUT: '.*for ${label}y: recast now\"" ||
    fail "Orca did not say the first recast"
  sleep_for 2400
  both "${label}y" over-a-bubble
  # Velmora's critical bubble goes by itself in about 5 s; the next round starts with none.
  sleep 6
done

awk '
  function median(a, n,   i, j, x) {
    for (i = 2; i <= n; i++) { x = a[i]; for (j = i - 1; j >= 1 && a[j] > x; j--) a[j + 1] = a[j]; a[j + 1] = x }
    return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
  }
  { n[$1]++; f[$1, n[$1]] = $2; s[$1, n[$1]] = $3; g[$1, n[$1]] = $3 - $2 }
  END {
    for (c in n) {
      for (i = 1; i <= n[c]; i++) { a[i] = f[c, i]; b[i] = s[c, i]; d[i] = g[c, i] }
      printf "%s: %d rounds, median from waking: first %.3f s, second %.3f s; median gap %.3f s\n",
        c, n[c], median(a, n[c]), median(b, n[c]), median(d, n[c])
    }
  }' "$results"
