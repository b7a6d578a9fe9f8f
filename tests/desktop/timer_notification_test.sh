#!/usr/bin/env bash
# A timer tracked in Velmora runs out while another program has the focus, and the
# user hears it: the desktop's notification server shows it and the real screen
# reader speaks it and keeps it in its notification history. With --no-server, on
# a desktop without a notification server, Velmora's Timers window says so once,
# and Orca speaks the alerts from Velmora. With --german, Velmora and Orca are in
# German, and so are the notifications.
#
# A private desktop session (Xvfb, openbox, a session bus, the AT-SPI bus), Orca
# with no synthesiser (see screen_reader.sh), Debian's notification-daemon (which
# Orca reads: its notifications are on the accessibility bus) and a D-Bus monitor
# that records every notification sent. Velmora computes (1619) at circle -8 and 2
# casts, 3 s a cast and 6 s in all, and Ctrl+T tracks it under the label Ann; then
# a stand-in for the game client (xmessage) takes the focus. The test reads back
# the notifications the server was sent, and what Orca said, and checks that the
# stand-in still had the focus.
#
# Usage: timer_notification_test.sh PATH-TO-VELMORA [--no-server | --german]
set -euo pipefail
velmora=${1:?usage: $0 PATH-TO-VELMORA [--no-server | --german]}
server=yes
german=no
case ${2:-} in
  --no-server) server=no ;;
  --german) german=yes ;;
  "") ;;
  *) echo "usage: $0 PATH-TO-VELMORA [--no-server | --german]" >&2; exit 2 ;;
esac
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/desktop/x_session.sh
source "$here/x_session.sh"
# shellcheck source=tests/desktop/screen_reader.sh
source "$here/screen_reader.sh"

require_screen_reader
require_commands dbus-monitor xmessage
[ -x "$velmora" ] || fail "no program at $velmora"
if [ "$german" = yes ]; then
  locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$' || skip "no de_DE.UTF-8 locale (scripts/setup.sh makes it)"
  export LANGUAGE=de LC_ALL=de_DE.UTF-8
  spells_key=alt+z
  circle_field='^Zirkelstufe:? Text\.$'
  casts_field='^Anzahl( der Zauber)?:? Text\.$'
  label_field='^Bezeichnung'
  # Orca's own word before a notification it reads from the server.
  notification_word=Benachrichtigung
  recast="(1619) Faith Shield für Ann: jetzt erneut zaubern"
  ended="(1619) Faith Shield für Ann: alle Zauber abgelaufen"
else
  export LC_ALL=C.UTF-8
  spells_key=alt+s
  circle_field='^Circle Level:? text\.$'
  casts_field='^Casts:? text\.$'
  label_field='^Label'
  notification_word=Notification
  recast="(1619) Faith Shield for Ann: recast now"
  ended="(1619) Faith Shield for Ann: all casts ended"
fi
begin_session 150
start_display 1024 768
start_openbox
start_session_bus
start_accessibility_bus
start_orca
[ -z "${KEEP_SESSION_DIR:-}" ] || note "session folder $session_dir (kept)"
# Velmora keeps running timers there: never the user's own.
mkdir -m 700 "$session_dir/state"
export XDG_STATE_HOME="$session_dir/state"

if [ "$server" = yes ]; then
  # Started before anything asks for the name.
  start_notification_daemon
fi

monitor_log="$session_dir/notify-calls.txt"
dbus-monitor --session "type='method_call',interface='org.freedesktop.Notifications',member='Notify'" \
  >"$monitor_log" 2>"$session_dir/dbus-monitor.log" &
session_pids+=($!)
wait_until 10 "the D-Bus monitor is listening" grep -q 'member=NameAcquired' "$monitor_log"

# sent: each notification's time (seconds since the epoch) and summary, a line
# each, in the order sent, from the monitor's record of the Notify calls. The
# summary is the call's fourth argument, the first three being the program's name,
# the id it replaces and its icon.
sent() {
  awk '
    /^method call time=/ { match($0, /time=[0-9.]+/); t = substr($0, RSTART + 5, RLENGTH - 5); n = 0; next }
    /^   string "/ && t != "" { n++; if (n == 3) { s = $0; sub(/^   string "/, "", s); sub(/"$/, "", s); print t, s; t = "" } }
  ' "$monitor_log"
}

sent_summary() {
  sent | cut -d' ' -f2- | grep -qxF -- "$1"
}

heard_exactly() {
  heard_since "$mark" | grep -qxF -- "$1"
}

# hears_now UTTERANCE [SECONDS]: waits (10 s unless told) for Orca to say it.
hears_now() {
  local seconds=${2:-10}
  if ! poll_until "$seconds" heard_exactly "$1"; then
    echo "Orca said:" >&2
    said >&2
    fail "Orca did not say: $1"
  fi
}

said_matching() {
  heard_since "$mark" | grep -qE -- "$1"
}

hears_matching() {
  if ! poll_until 10 said_matching "$1"; then
    echo "Orca said:" >&2
    said >&2
    fail "Orca said nothing matching /$1/"
  fi
}

type_text() {
  local i
  for ((i = 0; i < ${#1}; i++)); do
    case ${1:i:1} in
      -) press minus ;;
      *) press "${1:i:1}" ;;
    esac
  done
}

# The stand-in for the game client, mapped behind Velmora until it takes the focus.
start_game_client

mark=$(speech_mark)
note "starting $velmora"
start_program velmora env -u AT_SPI_BUS_ADDRESS QT_QPA_PLATFORM=xcb "$velmora"
velmora_pid=$program_pid
hears_matching "$circle_field"
velmora_window=$(windows_of "$velmora_pid" Velmora | head -n 1)
xdotool windowactivate --sync "$velmora_window"

step "circle -8, 2 casts, (1619): 3 s a cast"
type_text -8
press Tab
hears_matching "$casts_field"
type_text 2
press "$spells_key"
press Up Right Up
hears_now "(1619) Faith Shield."
press Return
hears_matching '^\(1619\) Faith Shield: '

step "Ctrl+T, the label Ann, Enter tracks the cast"
press ctrl+t
hears_matching "$label_field"
type_text Ann
press Return
tracked=$(date +%s.%N)
# The focus comes back to Casts, and Orca reads it ("Casts text.", "2."): let it
# finish before the user goes back to the game, or a slow build's reading of it
# would be counted as said while the game had the focus.
poll_until 5 heard_exactly "2." || true
xdotool windowactivate --sync "$game_window"
step "the game client has the focus; the cast runs out"

# said_once UTTERANCE: Orca said it, exactly once, since the mark.
said_once() {
  local count
  count=$(heard_since "$mark" | grep -cxF -- "$1" || true)
  [ "$count" -eq 1 ] || { said >&2; fail "Orca said '$1' $count times"; }
}

focus_stayed_in_game() {
  [ "$(xdotool getactivewindow)" = "$game_window" ] ||
    fail "the focus left the game client (now window $(xdotool getactivewindow))"
}

# from_velmora SENTENCE: a pattern for Velmora's own announcement of it, alone or
# with the news that the desktop has no notification service, with or without the
# role word Orca may put before it ("notification", "Benachrichtigung"). Orca says
# the server's notification as its role word and the sentence with no full stop.
from_velmora() {
  local sentence=${1//[()]/\\&}
  echo "^([[:alpha:]]+ )?${sentence}\\.( |\$)"
}

if [ "$server" = no ]; then
  hears_matching "$(from_velmora "$recast")" 8
  hears_matching "$(from_velmora "$ended")" 8
  speech_settles
  [ -z "${SCREENSHOT:-}" ] || import -window root "$SCREENSHOT"
  focus_stayed_in_game
  # The alerts are shown too: in the Timers window, brought up without the focus.
  windows_of "$velmora_pid" "Velmora Timers" | grep -q . || fail "the Timers window is not shown"
  ! grep -q 'member=Notify' "$monitor_log" || fail "a notification was sent, with nobody to serve it"
  for sentence in "$recast" "$ended"; do
    count=$(heard_since "$mark" | grep -cE -- "$(from_velmora "$sentence")" || true)
    [ "$count" -eq 1 ] || { said >&2; fail "Orca said '$sentence' $count times"; }
  done
  # Said once, at the first alert, not at each.
  count=$(heard_since "$mark" | grep -c 'Desktop notifications are not available' || true)
  [ "$count" -eq 1 ] || { said >&2; fail "Velmora said $count times that there are no desktop notifications"; }
  # Nothing else: the Timers window, shown to carry the alerts, is not read out as
  # if the user had gone to it.
  others=$(heard_since "$mark" | grep -vE -- "$(from_velmora "$recast")|$(from_velmora "$ended")" || true)
  [ -z "$others" ] || { said >&2; fail "Orca said more than the alerts while the game client had the focus"; }
  note "Orca said:"
  said
  echo "PASS: without a notification server Velmora said so once, and Orca spoke its alerts"
  exit 0
fi

wait_until 10 "a notification '$recast' sent" sent_summary "$recast"
hears_now "$notification_word $recast" 5
wait_until 10 "a notification '$ended' sent" sent_summary "$ended"
# The end comes while the recast's notification is still on screen: it takes that
# notification's place, which Orca does not read again, so Velmora says it.
hears_now "$ended." 5
speech_settles
# The game client kept the focus throughout: the alerts took nothing from it.
focus_stayed_in_game

note "sent to the notification server:"
sent | sed 's/^/     /'
# Two casts: one recast reminder, at the end of the first, and one end of all
# casts; the end of the last cast is the end of all, not a recast.
[ "$(sent | cut -d' ' -f2- | grep -cF '(1619) Faith Shield')" -eq 2 ] ||
  fail "wanted exactly two notifications of (1619)"
recast_at=$(sent | grep -F "$recast" | cut -d' ' -f1)
ended_at=$(sent | grep -F "$ended" | cut -d' ' -f1)
# The timers are deadlines of 3 s and 6 s from the start, each met within a second;
# the bounds leave room for the key presses and the bus.
awk -v t="$tracked" -v r="$recast_at" -v e="$ended_at" 'BEGIN {
  printf "-- recast %.2f s and end %.2f s after Enter\n", r - t, e - t
  exit !(r - t >= 2 && r - t <= 5 && e - r >= 2 && e - r <= 4.5)
}' || fail "the alerts did not come 3 s apart, about 3 s after tracking"

# Orca keeps each notification in its history (its list of notification messages):
# its log has the entry saved right after the notification was spoken, before
# anything else is.
kept_in_history() {
  awk -v want="$1" '
    index($0, " - SPEECH OUTPUT: ") { spoken = index($0, "OUTPUT: '\''" want "'\''") || index($0, "OUTPUT: '\''" want " '\''"); next }
    spoken && /saveMessage \(queue length: [0-9]+\)/ { found = 1 }
    END { exit !found }' "$speech_log"
}
# The recast in the server's voice alone, once, though the server shows it for a
# while; Velmora's own announcement does not say it again.
kept_in_history "$notification_word $recast" || fail "Orca did not keep '$recast' in its notification history"
said_once "$notification_word $recast"
! heard_since "$mark" | grep -qE -- "$(from_velmora "$recast")" ||
  { said >&2; fail "Orca heard '$recast' from Velmora too, while the game client had the focus"; }
# The end in Velmora's voice alone, once, and kept in Orca's list with its text.
kept_in_history "$ended." || fail "Orca did not keep '$ended' in its notification history"
said_once "$ended."
! heard_since "$mark" | grep -qF -- "$notification_word $ended" ||
  { said >&2; fail "Orca heard '$ended' from the server too"; }
note "Orca said:"
said

echo "PASS: the timer's notifications reached the server and Orca while the game client had the focus"
