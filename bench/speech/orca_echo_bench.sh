#!/usr/bin/env bash
# How quickly the real Orca speaks after a key (not run by ctest): Ctrl+T to Track
# a Cast's first words, Ctrl+Shift+T to the Timers window's, and a Down arrow in the
# Timers list to its row, each against a Down arrow's echo in the Spells menu,
# measured in the same session, in interleaved rounds. Each time is from the key
# press (press_key.py stamps the moment it sends the key, in the clock and the
# form of Orca's log, so that starting a program to press it does not count) to
# the first utterance in Orca's log after it that matches the step's pattern (the
# pattern applies to the utterance alone, never to Orca's other log lines, which
# name an object as soon as its event arrives); each round gives a ratio to its
# own menu arrow, and the medians of the ratios are printed. The goal: each
# ratio at most 1.5.
#
# Orca runs as its users run it, writing down its utterances alone (see
# orca_headless.py). With ORCA_FULL_LOG=1 it keeps its whole debug log, as the
# tests have it: writing that down makes Orca ask the program for every detail of
# each event's object (measured: 12 to 17 ms an event for a row of the Timers
# list, 5 ms for a menu item), which weighs on a key that sends more events than
# a menu arrow does.
#
# With ORCA_COUNT_CALLS=1, dbus-monitor watches the accessibility bus and the
# method calls from each key's press to its first words are counted (Orca's
# questions to the program, and the key events it is told of), by kind. Watching
# the bus slows every call a little, so the times of such a run are not the
# figures to quote.
#
# Usage: [ORCA_FULL_LOG=1] [ORCA_COUNT_CALLS=1] orca_echo_bench.sh PATH-TO-VELMORA [ROUNDS]
set -euo pipefail
velmora=${1:?usage: $0 PATH-TO-VELMORA [ROUNDS]}
rounds=${2:-9}
here=$(cd "$(dirname "$0")" && pwd)
desktop=$(cd "$here/../../tests/desktop" && pwd)
# shellcheck source=tests/desktop/x_session.sh
source "$desktop/x_session.sh"
# shellcheck source=tests/desktop/screen_reader.sh
source "$desktop/screen_reader.sh"

require_screen_reader
export LC_ALL=C.UTF-8
if [ -z "${ORCA_FULL_LOG:-}" ]; then
  export VELMORA_ORCA_LOG=speech
fi
start_orca_session $((120 + rounds * 30))
moments="$session_dir/moments.txt"
if [ -n "${ORCA_COUNT_CALLS:-}" ]; then
  require_commands dbus-monitor
  dbus-monitor --address "$(a11y org.a11y.Bus.GetAddress | sed -n 's/.*string "\(.*\)"/\1/p')" --monitor \
    >"$session_dir/a11y-bus.log" 2>/dev/null &
  session_pids+=($!)
fi
mkdir -m 700 "$session_dir/state"
export XDG_STATE_HOME="$session_dir/state"
mark=$(speech_mark)
start_program velmora env -u AT_SPI_BUS_ADDRESS QT_QPA_PLATFORM=xcb "$velmora"
hears_in_order 20 matching "^Velmora frame\.$"

# latency NAME KEY PATTERN: presses KEY once Orca is quiet and prints the seconds
# from the press to the first utterance after it that matches PATTERN (no key
# echo); the moment is noted under NAME for the count of calls.
latency() {
  local name=$1 key=$2 pattern=$3 from at said
  speech_settles
  from=$(log_mark)
  at=$(/usr/bin/python3 "$here/press_key.py" "$key")
  poll_until 10 sh -c "tail -n +$((from + 1)) '$speech_log' | grep -aE \" - SPEECH OUTPUT: '($pattern)\" | grep -qv \"' {\"" ||
    fail "Orca said nothing matching /$pattern/ after $key"
  said=$(tail -n "+$((from + 1))" "$speech_log" | grep -aE " - SPEECH OUTPUT: '($pattern)" | grep -av "' {" |
    head -n 1 | cut -d' ' -f1 | awk -F: '{ printf "%.6f\n", $1 * 3600 + $2 * 60 + $3 }')
  echo "$name $at $said" >>"$moments"
  awk -v at="$at" -v said="$said" 'BEGIN { printf "%.4f\n", said - at }'
}

# A result and two running timers, for the dialog and the list.
press 2 0 Tab 3 alt+s 3 Down Return
hears_in_order 12 matching "^\(307\) Benediction: "
press ctrl+t
hears_in_order 12 matching "^Label"
press A n n Return
hears_in_order 12 matching "^Tracking "

results="$session_dir/rounds.txt"
for ((round = 1; round <= rounds; round++)); do
  press alt+s
  hears_in_order 12 matching "^Minor Spirit"
  menu=$(latency menu-arrow Down "\\(1[0-9][0-9]\\)|[A-Z][a-z]+ .*\\([0-9]+'s\\)")
  press Escape Escape
  track=$(latency ctrl+t ctrl+t "Track a Cast dialog")
  press Escape
  timers=$(latency ctrl+shift+t ctrl+shift+t "Velmora Timers frame")
  speech_settles
  row=$(latency list-arrow Down "\\(307\\) Benediction for Ann: all casts")
  press Up Escape
  echo "$menu $track $timers $row" | tee -a "$results"
done

awk '
  { t[NR] = $2 / $1; w[NR] = $3 / $1; r[NR] = $4 / $1 }
  function median(a, n,   i, j, x) {
    for (i = 2; i <= n; i++) { x = a[i]; for (j = i - 1; j >= 1 && a[j] > x; j--) a[j + 1] = a[j]; a[j + 1] = x }
    return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
  }
  END {
    printf "rounds %d (menu arrow, Ctrl+T, Ctrl+Shift+T, list arrow in seconds above)\n", NR
    printf "median ratio to the menu arrow: Ctrl+T %.2f, Ctrl+Shift+T %.2f, Timers list arrow %.2f\n",
      median(t, NR), median(w, NR), median(r, NR)
  }' "$results"
if [ -n "${ORCA_COUNT_CALLS:-}" ]; then
  echo "method calls on the accessibility bus from the press to the first words:"
  /usr/bin/python3 "$here/count_calls.py" "$session_dir/a11y-bus.log" "$moments"
fi
