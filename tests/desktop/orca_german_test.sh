#!/usr/bin/env bash
# Velmora in German as a German screen-reader user hears it: Orca and Velmora both
# run under LANGUAGE=de LC_ALL=de_DE.UTF-8 in a private desktop session (Xvfb,
# openbox, the session and accessibility buses; see screen_reader.sh), and key
# presses alone (xdotool) drive Velmora through a choice, a failure and the About
# window. After each step it waits for what Orca said, read from Orca's debug log.
#
# Usage: orca_german_test.sh PATH-TO-VELMORA VERSION
set -euo pipefail
velmora=${1:?usage: $0 PATH-TO-VELMORA VERSION}
version=${2:?usage: $0 PATH-TO-VELMORA VERSION}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/desktop/x_session.sh
source "$here/x_session.sh"
# shellcheck source=tests/desktop/screen_reader.sh
source "$here/screen_reader.sh"

require_screen_reader
locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$' || skip "no de_DE.UTF-8 locale (scripts/setup.sh makes it)"
[ -x "$velmora" ] || fail "no program at $velmora"
# Orca speaks its own words (roles, states) in German too.
export LANGUAGE=de LC_ALL=de_DE.UTF-8
start_orca_session 150

# hears PATTERN...: waits up to 10 s until, since the step began, Orca has said an
# utterance matching each extended regular expression, in that order, and then,
# once Orca has fallen quiet, checks that it said only one utterance matching each.
hears() {
  hears_each_once 10 matching "$@"
}

mark=$(speech_mark)
note "starting $velmora in German"
start_program velmora env -u AT_SPI_BUS_ADDRESS QT_QPA_PLATFORM=xcb "$velmora"
hears "^Velmora Rahmen\.$" "^Zirkelstufe Text\.$" "^0 ausgewählt\.$"

step "Tab to Casts: Orca names it by its full name, Anzahl der Zauber"
press Tab
hears "^Anzahl der Zauber Text\.$" "^0 ausgewählt\.$"
never_said "^Anzahl: "
step "Shift+Tab back to Circle Level"
press shift+Tab
hears "^Zirkelstufe Text\.$" "^0 ausgewählt\.$"

# choose_benediction: Alt+Z opens the Zauber menu, 3 the 300s, Down, Enter.
choose_benediction() {
  press alt+z
  hears "^Minor Spirit \(100's\)"
  press 3
  hears "^\(303\) Prayer Of Protection"
  press Down
  hears "^\(307\) Benediction"
  press Return
}

step "type 20, choose (307) through the Zauber menu: the spell names stay the game's"
press 2 0
choose_benediction
hears "^\(307\) Benediction: 12 Mana, 19 Minuten je Zauber, 12 Zauber in 4 Stunden, 0 Minuten insgesamt\.$"
step "Ctrl+R repeats it, without the role word"
press ctrl+r
hears "^\(307\) Benediction: 12 Mana, 19 Minuten je Zauber, 12 Zauber in 4 Stunden, 0 Minuten insgesamt\.$"
never_said "Benachrichtigung"

step "20.5 in Circle Level, (307) again: a German failure message naming the comma in words"
press ctrl+a 2 0 period 5
choose_benediction
hears "^Alarm Velmora\.$" \
  "^Die Zirkelstufe „20\.5“ ist keine Zahl\. .*Dezimalzahlen werden hier mit Komma geschrieben, etwa 20,5\.$" \
  "^OK Druckknopf\.$"
step "Enter closes the message: back in Circle Level with its text selected"
press Return
hears "^Zirkelstufe Text\.$" "^20\.5 ausgewählt\.$"

step "Alt+B opens Über Velmora"
press alt+b
hears "^Über Velmora Dialog Velmora, Version ${version//./\\.}\. Berechnet, wie lange Zauber wirken\.$" \
  "^OK Druckknopf\.$"
step "Enter closes it"
press Return
hears "^Velmora Rahmen\.$" "^Zirkelstufe Text\.$"

note "Orca said everything wanted, in German"
echo "PASS: what Orca says in German"
