#!/usr/bin/env bash
# Velmora as a blind user hears it, with the real screen reader. Starts a private
# desktop session (Xvfb, openbox, a session bus and the AT-SPI accessibility bus),
# Orca with a fresh HOME and no synthesiser (see screen_reader.sh), then Velmora,
# and drives Velmora with key presses alone (xdotool): Tab, Alt+S, access keys,
# arrows, Enter, Esc and the repeat key. After each step it waits for what Orca
# said, read from Orca's debug log, and fails with everything Orca said since the
# step when an expected utterance does not come.
#
# Usage: orca_speech_test.sh PATH-TO-VELMORA VERSION
set -euo pipefail
velmora=${1:?usage: $0 PATH-TO-VELMORA VERSION}
version=${2:?usage: $0 PATH-TO-VELMORA VERSION}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/desktop/x_session.sh
source "$here/x_session.sh"
# shellcheck source=tests/desktop/screen_reader.sh
source "$here/screen_reader.sh"

require_screen_reader
[ -x "$velmora" ] || fail "no program at $velmora"
start_orca_session 270

# type_text TEXT: typed a character at a time, as press does.
type_text() {
  local i
  for ((i = 0; i < ${#1}; i++)); do
    press "${1:i:1}"
  done
}

# hears UTTERANCE...: waits up to 10 s for Orca to say them, in that order, and
# then, once Orca has fallen quiet, checks that it said each of them only once.
hears() {
  hears_each_once 10 exactly "$@"
}

# hears_only UTTERANCE...: as hears, and Orca said nothing else but the keys it
# echoes: no value or "selected" of its own before the field, nothing stale after.
hears_only() {
  hears "$@"
  if [ "$(words_since "$mark")" != "$(printf '%s\n' "$@")" ]; then
    echo "wanted exactly, keys left out:" >&2
    printf "     %s\n" "$@" >&2
    echo "Orca said:" >&2
    said >&2
    fail "Orca said more than was wanted"
  fi
}

# hears_matching PATTERN: waits up to 10 s for an utterance that matches, and checks
# that only one does.
hears_matching() {
  hears_within 10 "$1"
  speech_settles
  each_said_once matching "$1"
}

# Velmora must find the accessibility bus through the session bus: with
# AT_SPI_BUS_ADDRESS set, Qt 6.4 connects to it but never registers.
mark=$(speech_mark)
note "starting $velmora"
start_program velmora env -u AT_SPI_BUS_ADDRESS QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 "$velmora"
hears "Velmora frame." "Circle Level text." "0 selected."

type_text 20
step "Tab to Casts: its name, value and selection, once"
press Tab
hears_only "Casts text." "0 selected."

type_text 3
step "F10 opens Spells on its first entry"
press F10
hears "Minor Spirit (100's)"
step "Esc, Esc: back in Casts"
press Escape Escape
hears "Casts text."

step "Alt+S opens Spells"
press alt+s
hears "Minor Spirit (100's)"
step "3 opens the 300s on its first item"
press 3
hears "(303) Prayer Of Protection."
step "Down"
press Down
hears "(307) Benediction."
benediction="(307) Benediction: mana 12, 19 minutes a cast, 12 casts in 4 hours, 58 minutes in all."
step "Enter chooses (307), a formula row"
press Return
hears_only "Casts text." "3." "$benediction"

step "the same choice again is spoken again"
press alt+s
press 3 Down Return
hears "$benediction"

step "Ctrl+R repeats the last result, without a role word"
press ctrl+r
hears_only "$benediction"
step "Ctrl+R again repeats it again"
press ctrl+r
hears_only "$benediction"
step "Ctrl+Shift+C copies it, and says so"
press ctrl+shift+c
hears_only "Copied: $benediction"

changed="The entries have changed since the last choice. Choose a spell again for their result."
press ctrl+a
type_text 35
step "Casts now 35: where am I (KP_Enter) reads the field without the old result"
press KP_Enter
hears "Casts text." "35."
never_said "Benediction"
step "Ctrl+R and Ctrl+Shift+C say that the entries have changed"
press ctrl+r
hears "$changed"
press ctrl+shift+c
poll_until 10 eval '[ "$(heard_since "$mark" | grep -cFx -- "$changed")" -eq 2 ]' ||
  { said >&2; fail "Ctrl+Shift+C did not say that the entries have changed"; }
never_said "Benediction|Copied"
step "Alt+A, Esc: back in Casts, and the old result is not read"
press alt+a
hears_matching "^About Velmora dialog"
press Escape
hears "Velmora frame." "Casts text." "35 selected."
never_said "Benediction"
step "Casts back to 3: Ctrl+R says the result again"
type_text 3
press ctrl+r
hears "$benediction"

step "(101), a fixed-mana row: Alt+S, 1, Enter"
press alt+s
press 1
hears "(101) Spirit Warding I."
press Return
hears "(101) Spirit Warding I: mana 1, 40 minutes a cast, 6 casts in 4 hours, 120 minutes in all."

step "(103), casts per 4 hours N/A: Alt+S, 1, Down, Down, Enter"
press alt+s
press 1 Down Down
hears "(103) Spirit Defense."
press Return
hears "(103) Spirit Defense: mana 3, 55 minutes a cast, casts in 4 hours not applicable, 166 minutes in all."

step "(140), fixed texts: Alt+S, 1, Up, Enter"
press alt+s
press 1 Up
hears "(140) Wall Of Force."
press Return
hears "(140) Wall Of Force: mana 40, 1.5 minutes a cast, casts in 4 hours not applicable, 1.5 minutes in all."

step "Shift+Tab back to Circle Level: its name, value and selection, once"
press shift+Tab
hears_only "Circle Level text." "20 selected."
type_text 35
step "(1610), mana capped above circle 30: Alt+S, Up, Right, Down, Down, Enter"
press alt+s
press Up Right Down Down
hears "(1610) Higher Vision."
press Return
hears "Circle Level text." "(1610) Higher Vision: mana 20, 24 minutes a cast, 10 casts in 4 hours, 73 minutes in all."

step "type x into Circle Level, choose (307): a failure"
press ctrl+a
type_text x
press alt+s 3 Down Return
hears "alert Velmora."
hears_matching '^The circle level "x" .*Circle Level'
hears "OK push button."
step "Enter closes the message: back in Circle Level with x selected, said once"
press Return
hears_only "Velmora frame." "Circle Level text." "x selected."
step "Ctrl+R after the failure says the failure"
press ctrl+r
hears_matching '^The circle level "x" '
never_said "Higher Vision|Benediction"

step "Alt+A opens About"
press alt+a
hears_matching "^About Velmora dialog.*${version//./\\.}"
hears "OK push button."
step "Enter closes About: back in Circle Level"
press Return
hears_only "Velmora frame." "Circle Level text." "x selected."

step "About from the menu bar: Alt+S, Esc, Right, Right, Enter"
press alt+s
press Escape
hears "Spells."
press Right
hears "Character."
press Right
hears "About."
press Return
hears_matching "^About Velmora dialog.*${version//./\\.}"
step "Enter closes About: back in Circle Level, not on the menu bar"
press Return
hears_only "Velmora frame." "Circle Level text." "x selected."

step "flat review after About twice: to the top (KP_Home), then every line (KP_Page_Up)"
log_from=$(log_mark)
press KP_Up KP_Home KP_Home KP_Home KP_Home KP_Home KP_Home KP_Home KP_Home
mark=$(speech_mark)
press KP_Page_Up KP_Page_Up KP_Page_Up KP_Page_Up KP_Page_Up KP_Page_Up KP_Page_Up KP_Page_Up
hears "Spell Casts / 4 Hours Mana / Cast" "(1610) Higher Vision" "10 20" \
  "Circle Level Casts Length / Cast" "24 Minutes" "x 3" "Total Time" "73 Minutes"
# The announcements' notification and status bar are never shown; everything else
# of the main window is.
if log_since "$log_from" | grep -a 'is not showing and visible' | grep -avE '\[(notification|status bar) \|'; then
  fail "flat review took a shown control of the main window for a hidden one"
fi

step "Tab goes on to Casts"
press Tab
hears_only "Casts text." "3 selected."

step "a character by keys: Circle Level 20, then Alt+C, N, Ann, Enter names the window"
press shift+Tab
press ctrl+a
type_text 20
press alt+c
press n
hears_within 10 "^Name text"
type_text Ann
press Return
hears_matching '^Ann: circle level 20, casts 3\.?$'
step "its spell-up by keys: Alt+C, S, Down to (101), Space, Esc; Ctrl+Shift+P says the round"
press alt+c
press s
hears_within 10 "Spell-up for Ann"
press Down
press space
press Escape
speech_settles
press ctrl+shift+p
hears_matching '^Spell-up for Ann: 1 spell, mana 1 in all; first to end \(101\) Spirit Warding I in 40 minutes\.?$'

note "Orca said everything wanted, each once"
echo "PASS: what Orca says"
