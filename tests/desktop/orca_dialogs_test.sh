#!/usr/bin/env bash
# Track a Cast, the Timers window, the menus and the alerts as a blind user hears
# them with the real screen reader (see screen_reader.sh), by keys only: Ctrl+T
# offers no cast for entries no longer in the fields, every control is said by
# its name and once, every action of the Timers window is confirmed once with the
# timer it touched, a closing submenu says the item now chosen, the Menu key and
# Shift+F10 open an entry field's context menu and it is spoken, each alert is
# heard in one voice on time, and sentences due at once (timers that ran out
# while Velmora was closed, with the news that they were kept) are all heard.
#
# With --german, Velmora and Orca are in German. With --no-server the session bus
# has no notification service and can start none; otherwise Debian's
# notification-daemon serves it, and the end of a timer that comes while another
# notification of Velmora's is on screen is timed from Orca's log.
#
# Usage: orca_dialogs_test.sh PATH-TO-VELMORA [--german] [--no-server]
set -euo pipefail
velmora=${1:?usage: $0 PATH-TO-VELMORA [--german] [--no-server]}
shift
german=no
server=yes
for option; do
  case $option in
    --german) german=yes ;;
    --no-server) server=no ;;
    *) echo "usage: $0 PATH-TO-VELMORA [--german] [--no-server]" >&2; exit 2 ;;
  esac
done
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/desktop/x_session.sh
source "$here/x_session.sh"
# shellcheck source=tests/desktop/screen_reader.sh
source "$here/screen_reader.sh"

require_screen_reader
require_commands wmctrl
[ -x "$velmora" ] || fail "no program at $velmora"
if [ "$german" = yes ]; then
  locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$' || skip "no de_DE.UTF-8 locale (scripts/setup.sh makes it)"
  export LANGUAGE=de LC_ALL=de_DE.UTF-8
  spells_key=alt+z recast_key=alt+r warn_end_key=alt+g cancel_key=alt+b
  frame='Velmora Rahmen\.'
  changed='^Die Eingaben haben sich seit der letzten Wahl geändert\. Wählen Sie erneut einen Zauber, um ihr Ergebnis zu erhalten\.$'
  track_dialog='^Zauber verfolgen .*\(307\) Benediction'
  label_name='^Bezeichnung, ein Ziel oder eine Figur \(freiwillig\) Text\.$'
  label_caption='Bezeichnung \(Ziel oder Figur\):'
  warn_end='^Warnung vor dem Ende 1 Min\. vorher '
  no_warning='Keine Warnung' one_minute='1 Min. vorher'
  recast_box='^Am Ende jedes Zaubers erneut zaubern '
  selected='ausgewählt' unselected='nicht ausgewählt'
  timers_frame='^Velmora-Timer Rahmen\.$'
  empty_hint='^Keine Timer\. Wählen Sie im Hauptfenster einen Zauber und drücken Sie Strg\+T, um ihn zu verfolgen\.$'
  cancelled='^Abgebrochen: \(307\) Benediction für Ann, der Timer zum erneuten Zaubern\.$'
  cancelled_row='^\(307\) Benediction für Ann: abgebrochen'
  not_running='^\(307\) Benediction für Ann, der Timer zum erneuten Zaubern läuft nicht: es gibt nichts abzubrechen\.$'
  dismissed='^Entfernt: \(307\) Benediction für Ann, der Timer zum erneuten Zaubern\.$'
  notification_word=Benachrichtigung
  recast_now='(1619) Faith Shield: jetzt erneut zaubern'
  all_ended='(1619) Faith Shield: alle Zauber abgelaufen'
  kept='[0-9]+ Timer vom letzten Mal behalten\.'
  late=' zu spät'
else
  export LC_ALL=C.UTF-8
  spells_key=alt+s recast_key=alt+r warn_end_key=alt+g cancel_key=alt+c
  frame='Velmora frame\.'
  changed='^The entries have changed since the last choice\. Choose a spell again for their result\.$'
  track_dialog='^Track a Cast dialog \(307\) Benediction'
  label_name='^Label, a target or character \(optional\) text\.$'
  label_caption='Label \(target or character\):'
  warn_end='^Warning before the end 1 min before spin button\.$'
  no_warning='No warning' one_minute='1 min before'
  recast_box='^Recast at the end of each cast check box '
  selected='selected' unselected='unselected'
  timers_frame='^Velmora Timers frame\.$'
  empty_hint='^No timers\. Choose a spell in the main window, then press Ctrl\+T to track it\.$'
  cancelled='^Cancelled: \(307\) Benediction for Ann, the recast timer\.$'
  cancelled_row='^\(307\) Benediction for Ann: cancelled'
  not_running='^\(307\) Benediction for Ann, the recast timer is not running: there is nothing to cancel\.$'
  dismissed='^Dismissed: \(307\) Benediction for Ann, the recast timer\.$'
  notification_word=Notification
  recast_now='(1619) Faith Shield: recast now'
  all_ended='(1619) Faith Shield: all casts ended'
  kept='[0-9]+ timers kept from the last run\.'
  late=' late'
fi

begin_session 280
start_display 1024 768
start_openbox
# The session bus starts no service: with --no-server nobody serves notifications.
start_session_bus
start_accessibility_bus
start_orca
[ -z "${KEEP_SESSION_DIR:-}" ] || note "session folder $session_dir (kept)"
mkdir -m 700 "$session_dir/state"
export XDG_STATE_HOME="$session_dir/state"
[ "$server" = no ] || start_notification_daemon

hears() {
  hears_in_order 12 matching "$@"
}
hears_once() {
  hears_each_once 12 matching "$@"
}

start_velmora() {
  mark=$(speech_mark)
  start_program velmora env -u AT_SPI_BUS_ADDRESS QT_QPA_PLATFORM=xcb "$velmora"
  velmora_pid=$program_pid
}

start_velmora
hears "^$frame\$"

step "the empty Timers window says its title, its role and its hint"
press ctrl+shift+t
hears_once "$timers_frame" "$empty_hint"
press Escape
hears "^$frame\$"

step "circle 20, casts 3, (307); then casts 4: Ctrl+T offers nothing, and says why"
press 2 0 Tab 3 "$spells_key" 3 Down Return
hears "^\(307\) Benediction: "
press BackSpace 4 ctrl+t
hears_once "$changed"
never_said "$track_dialog"

step "casts 3 again and (307) chosen for them: Ctrl+T, the label field by its name"
press BackSpace 3 "$spells_key" 3 Down Return
hears "^\(307\) Benediction: "
press ctrl+t
hears_once "$track_dialog" "$label_name"
never_said "$label_caption"

step "the warning before the end, Down and Up: read whole at each step"
press A n n "$warn_end_key"
hears_once "$warn_end"
press Down
hears_in_order 8 exactly "$no_warning"
press Up
hears_in_order 8 exactly "$one_minute"
never_said "^($selected|$unselected)\.?\$|^o warning|^eine Warnung| min befo\$"

step "back to the label by the recast box's access key and Shift+Tab: the label said once"
press "$recast_key"
hears_once "$recast_box"
never_said "^(checked|aktiviert)\.?\$"
press "$recast_key" shift+Tab
hears_once "$label_name" "^Ann $selected\.\$"
never_said "^Ann\$"

step "Enter tracks; the Timers window; Alt+C cancels the recast timer, said once"
press Return
hears "Ann"
press ctrl+shift+t
hears "$timers_frame"
press Down Up "$cancel_key"
hears_once "$cancelled"
never_said "$cancelled_row"
step "Alt+C again: the cancelled timer cannot be cancelled, and Orca is told why"
press "$cancel_key"
hears_once "$not_running"
step "Delete dismisses it, said once with which timer went"
press Delete
hears_once "$dismissed"
press Escape
hears "^$frame\$"

step "Alt+S, Right: a submenu open"
press "$spells_key" Right
hears "^\(101\) Spirit Warding I"
step "Esc closes the submenu: its item in the Spells menu is said"
press Escape
hears_once "^Minor Spirit \(100's\)"
step "where am I reads the item shown, not the closed submenu's"
press KP_Enter
hears "^Minor Spirit \(100's\)"
never_said "Spirit Warding"
press Right
hears "^\(101\) Spirit Warding I"
step "Left closes the submenu: the same"
press Left
hears_once "^Minor Spirit \(100's\)"
press Escape Escape

step "Menu and Shift+F10 in an entry field open its context menu, and its first item is said"
press Menu
hears_once "(Ctrl|Strg)\+"
never_said "$frame"
press Escape
step "Shift+F10 in the entry field: the same"
press shift+F10
hears_once "(Ctrl|Strg)\+"
never_said "$frame"
press Escape

# The cast of (1619) at circle -8, 2 casts: 3 s a cast, 6 s in all, tracked at once.
track_faith_shield() {
  press ctrl+a 2 shift+Tab ctrl+a minus 8 Tab "$spells_key" Up Right Up Return
  hears "^\(1619\) Faith Shield: "
  press ctrl+t
  hears "$label_name"
  press Return
}

# said_at UTTERANCE: the time of day (seconds) Orca said it, from its debug log.
said_at() {
  grep -aF " - SPEECH OUTPUT: '$1" "$speech_log" | tail -n 1 | cut -d' ' -f1 |
    awk -F: '{ printf "%.3f\n", $1 * 3600 + $2 * 60 + $3 }'
}

step "(1619) tracked in the main window: each alert heard once, in one voice, the end on time"
track_faith_shield
tracked=$(date +%s.%N)
tracked_at=$(date -d "@$tracked" +%H:%M:%S.%N | awk -F: '{ printf "%.3f\n", $1 * 3600 + $2 * 60 + $3 }')
if [ "$server" = yes ]; then
  # The recast is a new notification, which Orca reads; the end comes while the
  # recast's notification is still on screen, so Velmora says it.
  hears_in_order 12 matching "^$notification_word ${recast_now//[()]/\\&}\$" "^${all_ended//[()]/\\&}\\.\$"
  speech_settles
  each_said_once matching "${recast_now//[()]/\\&}" "${all_ended//[()]/\\&}"
  end_at=$(said_at "${all_ended}")
else
  hears_in_order 12 matching "^${recast_now//[()]/\\&}\\." "^${all_ended//[()]/\\&}\\.\$"
  speech_settles
  each_said_once matching "${recast_now//[()]/\\&}" "${all_ended//[()]/\\&}"
  end_at=$(said_at "${all_ended}")
fi
# How soon after its time the end is heard is a figure for the benchmarks, which a
# loaded machine moves; what is checked here is that it is not early and not held
# back behind the recast's bubble, which showed it some 2 s late.
awk -v t="$tracked_at" -v e="$end_at" 'BEGIN {
  printf "-- the end heard %.3f s after Enter (due after 6 s)\n", e - t
  exit !(e - t >= 5.9 && e - t <= 7.5)
}' || fail "the end of all casts was heard early, or held back behind the recast's notification"

step "a cast tracked, Velmora closed, its timers run out, Velmora started: every sentence heard"
track_faith_shield
hears "Faith Shield"
close_through_wm "$velmora_pid" "$(windows_of "$velmora_pid" Velmora | head -n 1)"
sleep 7
start_velmora
# heard_in_turn PATTERN...: the step's utterances, one after the other, hold each
# PATTERN once, and, where Velmora says them all, in that order (sentences due at
# once may come as one). Where the server's notifications are read, they and
# Velmora's own sentence come in the order Orca gets to them, but the alerts (all
# but the first PATTERN), due at once, are one notification in their order.
heard_in_turn() {
  local all pattern joined="" alerts=""
  all=$(heard_since "$mark" | tr '\n' ' ')
  for pattern; do
    [ "$(grep -oE -- "$pattern" <<<"$all" | wc -l)" -eq 1 ] || return 1
    joined="$joined${joined:+.*}$pattern"
    [ "$pattern" = "$1" ] || alerts="$alerts${alerts:+.*}$pattern"
  done
  grep -qE -- "$alerts" <<<"$all" || return 1
  [ "$server" = yes ] || grep -qE -- "$joined" <<<"$all"
}
wanted=("$kept" "${recast_now//[()]/\\&}, [^.]*$late" "${all_ended//[()]/\\&}, [^.]*$late")
poll_until 15 heard_in_turn "${wanted[@]}" || true
speech_settles
heard_in_turn "${wanted[@]}" || { printf '     /%s/\n' "${wanted[@]}" >&2; said >&2; fail "Orca did not say each of these once, in order"; }

note "Orca said everything wanted in Track a Cast, the Timers window, the menus and the alerts"
echo "PASS: dialogs, menus and alerts through the screen reader"
