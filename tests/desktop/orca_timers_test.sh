#!/usr/bin/env bash
# Timers as a blind user hears them, with the real screen reader (see
# screen_reader.sh): a short cast of (1619) tracked with Ctrl+T ends twice within
# six seconds and Orca says each end once; a long cast of (307) for Ann is tracked
# too; the Timers window's list is read row by row, its times left counting down
# in silence; Ctrl+Shift+L says the time left; Delete dismisses an ended timer; a
# timer that comes due while the window is open is said once, and neither the row
# chosen in the list nor the list itself is read again, whether the list or a
# button has the focus.
# The timers are kept in a state folder of the session's own, and the file holds
# the running ones when the test is done.
#
# The session has Debian's notification server, or with --no-server none at all, in
# which case the first alert is said together with the news that the desktop shows
# no notifications, and only the first.
#
# Usage: orca_timers_test.sh PATH-TO-VELMORA [--no-server]
set -euo pipefail
velmora=${1:?usage: $0 PATH-TO-VELMORA [--no-server]}
server=yes
case ${2:-} in
  --no-server) server=no ;;
  "") ;;
  *) echo "usage: $0 PATH-TO-VELMORA [--no-server]" >&2; exit 2 ;;
esac
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/desktop/x_session.sh
source "$here/x_session.sh"
# shellcheck source=tests/desktop/screen_reader.sh
source "$here/screen_reader.sh"

require_screen_reader
require_commands dbus-monitor
[ -x "$velmora" ] || fail "no program at $velmora"
start_orca_session 200
if [ "$server" = yes ]; then
  start_notification_daemon
else
  notifications_served && fail "the session bus has a notification server"
  note "no notification server on the session bus"
fi

# hears PATTERN...: waits up to 12 s for utterances matching them, in that order.
hears() {
  hears_in_order 12 matching "$@"
}

# heard_by_one_voice_once ALERT: once Orca has fallen quiet, the current step holds
# ALERT (an extended regular expression for its sentence, without the start anchor)
# exactly once, said by Velmora or read as a notification: never by both.
heard_by_one_voice_once() {
  speech_settles
  [ "$(said_times "^(Notification )?$1")" -eq 1 ] ||
    { said >&2; fail "Orca did not say /$1/ exactly once, in one voice (Velmora's or the notification's)"; }
}

state_home="$session_dir/state"
mark=$(speech_mark)
note "starting $velmora"
start_program velmora env -u AT_SPI_BUS_ADDRESS QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 XDG_STATE_HOME="$state_home" \
  "$velmora"
hears "^Velmora frame\.$" "^Circle Level:? text\.$" "^0 selected\.$"

step "circle -8, 2 casts, (1619) through the last submenu's last item"
press minus 8 Tab 2
press alt+s
hears "^Minor Spirit \(100's\)"
press Up Right Up
hears "^\(1619\) Faith Shield"
press Return
hears "^\(1619\) Faith Shield: mana 19, "

step "Ctrl+T opens Track a Cast in its label field; Enter tracks 3 s and 6 s"
press ctrl+t
hears "^Track a Cast dialog \(1619\) Faith Shield, 3 seconds a cast, 6 seconds in all\.$" "^Label, a target or character \(optional\) text\.$"
press Return
hears "Tracking \(1619\) Faith Shield: recast 1 of 1 in 3 seconds; \(1619\) Faith Shield: all casts end in 6 seconds\."
if [ "$server" = yes ]; then
  # Orca reads a new notification; Velmora says an alert that replaced one still on
  # screen, which Orca does not read again. Each end heard once, in one of the two.
  recast_said="^(Notification )?\(1619\) Faith Shield: recast now\.?$"
  hears "$recast_said" "\(1619\) Faith Shield: all casts ended\.?$"
  for alert in "recast now" "all casts ended"; do
    heard_by_one_voice_once "\(1619\) Faith Shield: $alert\.?$"
  done
  [ "$(said_times "Desktop notifications are not available")" -eq 0 ] ||
    { said >&2; fail "Velmora said there are no desktop notifications, with a notification server running"; }
else
  recast_said="^\(1619\) Faith Shield: recast now\. Desktop notifications are not available: alerts are shown and spoken here\.$"
  hears "$recast_said" "^\(1619\) Faith Shield: all casts ended\.?$"
  speech_settles
  each_said_once matching "$recast_said" "\(1619\) Faith Shield: all casts ended\.?$" \
    "Desktop notifications are not available"
fi

step "circle 20, 3 casts, (307); Ctrl+T, Ann, Enter"
press shift+Tab 2 0 Tab 3
press alt+s 3 Down Return
hears "^\(307\) Benediction: mana 12, "
record_bus track-again
press ctrl+t
hears "^Track a Cast dialog"
told_window_alone
press A n n Return
hears "Tracking \(307\) Benediction for Ann: recast 1 of 2 in 19 minutes 20 seconds; \(307\) Benediction for Ann: all casts end in 58 minutes\."

step "Ctrl+Shift+T: the Timers window, its list, the ended timers first"
record_bus timers
press ctrl+shift+t
hears "^Velmora Timers frame\.$" "^List with 4 items\.$" "\(1619\) Faith Shield: recast now \(1 of 1\)"
told_window_alone
step "the list down to Ann's recast, in words"
press Down Down
hears "\(307\) Benediction for Ann: recast 1 of 2 in 1[89] minutes( [0-9]+ seconds?)?"

step "five seconds of ticks: nothing said"
sleep 5
[ -z "$(heard_since "$mark")" ] || { said >&2; fail "Orca spoke while the times left counted down"; }

step "Ctrl+Shift+L says the time left of each running timer"
press ctrl+shift+l
hears "\(307\) Benediction for Ann: recast 1 of 2 in 1[89] minutes.*; \(307\) Benediction for Ann: all casts end in 5[67] minutes"

step "Home, Delete: the ended recast of (1619) dismissed"
press Home
hears "\(1619\) Faith Shield: recast now \(1 of 1\)"
press Delete
hears "Dismissed: \(1619\) Faith Shield"

# A timer coming due changes the list under the row the user is on. Qt tells the
# row made current again as a focus, even when the list has not the focus: Orca
# then reads the row again after the alert, or leaves the button the user is on.
step "Ctrl+R restarts the end of (1619), Down to Ann's recast"
press ctrl+r
hears "^Restarted: \(1619\) Faith Shield: all casts end in [3-6] seconds\.?$"
press Down
hears "^\(307\) Benediction for Ann: recast 1 of 2 in 1[89] minutes"
step "the end comes due in the list: said once, Ann's row not read again; where am I reads it"
hears "\(1619\) Faith Shield: all casts ended\.?$"
never_said "Benediction for Ann"
heard_by_one_voice_once "\(1619\) Faith Shield: all casts ended\.?$"
press KP_Enter
hears "^\(307\) Benediction for Ann: recast 1 of 2 in 1[89] minutes"

step "Up, Ctrl+R again, Down, Tab to Cancel Timer before the end comes due"
press Up
hears "^\(1619\) Faith Shield: all casts ended"
press ctrl+r
hears "^Restarted: \(1619\) Faith Shield: all casts end in [3-6] seconds\.?$"
press Down Tab
hears "^\(307\) Benediction for Ann: recast 1 of 2 in 1[89] minutes" "^Cancel Timer push button\.$"
step "the end comes due on the button: said once, Orca stays on the button"
hears "\(1619\) Faith Shield: all casts ended\.?$"
never_said "Benediction for Ann|^Timers\.$|^List with"
heard_by_one_voice_once "\(1619\) Faith Shield: all casts ended\.?$"

step "Esc closes the Timers window"
press Escape
hears "^Velmora frame\.$"

step "Ctrl+Shift+T opens it again, on the row left chosen"
record_bus timers-again
press ctrl+shift+t
hears "^Velmora Timers frame\.$" "^List with 3 items\.$"
told_window_alone
press Escape
hears "^Velmora frame\.$"

# Two timers run: the file holds them, each named by its spell's index.
/usr/bin/python3 - "$state_home/velmora/timers.json" <<'PY' || fail "the state file does not hold the running timers"
import json, sys
timers = json.load(open(sys.argv[1]))["timers"]
running = [t for t in timers if t["state"] == "running"]
assert [(t["spell"], t["label"], t["kind"], t["period"]) for t in running] == [
    (11, "Ann", "recast", 1160), (11, "Ann", "all-casts", 3480)], running
PY
note "Orca said everything wanted about the timers"
echo "PASS: timers through the screen reader"
