#!/usr/bin/env bash
# The page as a screen-reader user hears it: Debian's Chromium or Firefox ESR (not
# headless) shows the page on a private desktop (Xvfb, openbox, the session and accessibility buses;
# tests/desktop/screen_reader.sh) with the real Orca, and key presses alone
# (xdotool) type the entries and choose a spell through the menus, make a choice
# fail, open About, make a character with a spell-up and have its round said. What
# Orca says is read from its debug log; each utterance wanted must come once, in
# order. The round's sentence wanted is velmora-calc's for the same character.
#
# Usage: orca_page_test.sh SITE_DIR chromium|firefox VELMORA_CALC_COMMAND...
set -euo pipefail
usage="usage: $0 SITE_DIR chromium|firefox VELMORA_CALC_COMMAND..."
site=${1:?$usage}
engine=${2:?$usage}
shift 2
[ $# -gt 0 ] || { echo "$usage" >&2; exit 2; }
calc=("$@")
here=$(cd "$(dirname "$0")" && pwd)
desktop="$here/../../tests/desktop"
# shellcheck source=tests/desktop/x_session.sh
source "$desktop/x_session.sh"
# shellcheck source=tests/desktop/screen_reader.sh
source "$desktop/screen_reader.sh"

require_screen_reader
case $engine in
  chromium) require_commands chromium ;;
  firefox) require_commands firefox-esr ;;
  *) fail "no engine $engine: chromium or firefox" ;;
esac
[ -f "$site/index.html" ] || fail "no site at $site"
start_orca_session 200

port_file="$session_dir/port"
/usr/bin/python3 -c '
import functools, http.server, sys
server = http.server.ThreadingHTTPServer(("127.0.0.1", 0),
    functools.partial(http.server.SimpleHTTPRequestHandler, directory=sys.argv[1]))
open(sys.argv[2], "w").write(str(server.server_address[1]))
server.serve_forever()' "$site" "$port_file" >"$session_dir/server.log" 2>&1 &
session_pids+=($!)
wait_until 20 "the site is served" test -s "$port_file"
url="http://127.0.0.1:$(cat "$port_file")/"

mark=$(speech_mark)
note "starting $engine on $url"
if [ "$engine" = chromium ]; then
  sandbox=()
  [ "$(id -u)" -ne 0 ] || sandbox=(--no-sandbox)
  start_program chromium chromium "${sandbox[@]}" --force-renderer-accessibility --no-first-run \
    --no-default-browser-check --disable-gpu --disable-dev-shm-usage --password-store=basic \
    --user-data-dir="$session_dir/chromium" --lang=en-US --window-size=900,600 --app="$url"
else
  # A profile of its own with English pages and no first-run pages or questions;
  # Firefox turns its accessibility on for the screen reader the bus announces. Its
  # home is the session's, so that nothing of the user's is read or written.
  profile="$session_dir/firefox"
  mkdir -p "$profile"
  cat >"$profile/user.js" <<'PREFS'
user_pref("intl.accept_languages", "en-US, en");
user_pref("browser.shell.checkDefaultBrowser", false);
user_pref("browser.startup.homepage_override.mstone", "ignore");
user_pref("browser.aboutwelcome.enabled", false);
user_pref("datareporting.policy.dataSubmissionEnabled", false);
user_pref("toolkit.telemetry.reportingpolicy.firstRun", false);
user_pref("browser.tabs.warnOnClose", false);
PREFS
  start_program firefox env HOME="$session_dir" firefox-esr --new-instance --no-remote \
    --profile "$profile" --kiosk "$url"
fi

# hears PATTERN: waits up to 20 s for an utterance of the current step that matches.
hears() {
  hears_within 20 "$1"
}

# round_of NAME CIRCLE CASTS SPELL: velmora-calc's sentence for the round of one
# spell of a character of these entries, from a characters file of the test's own.
round_of() {
  local config="$session_dir/calc-config"
  mkdir -m 700 "$config" "$config/velmora"
  (
    umask 077
    printf '{"format": "velmora-characters", "version": 1, "characters": [{"name": "%s", "circle": "%s", "casts": "%s", "spellUp": ["%s"]}]}\n' \
      "$1" "$2" "$3" "$4" >"$config/velmora/characters.json"
  )
  XDG_CONFIG_HOME="$config" LC_ALL=C "${calc[@]}" --character "$1" --spell-up | tail -n 1
}
round=$(round_of Ann 20 3 101)

# Back in Casts from a dialog. When the dialog leaves the tree, Orca 43 in Firefox
# moves its point of regard, unsaid, to the document's caret, which may be Casts's
# caption; then it leaves the field's name out as said already.
back_in_casts='^Casts entry x3 selected\.$'
[ "$engine" = chromium ] || back_in_casts='^(Casts )?entry x3 selected\.$'

[[ $round == "Spell-up for Ann: 1 spell, "* ]] || fail "velmora-calc's round: '$round'"

hears "Circle Level"
step "Type 20, Tab, 3; Alt+S, 3, Down, Enter chooses (307) Benediction"
press 2 0 Tab 3 alt+s 3 Down Return
hears "^\(307\) Benediction: mana 12, 19 minutes a cast, 12 casts in 4 hours, 58 minutes in all$"
speech_settles
each_said_once matching "58 minutes in all"

step "The same spell again: the sentence once more"
press alt+s 3 Down Return
hears_each_once 20 exactly "(307) Benediction: mana 12, 19 minutes a cast, 12 casts in 4 hours, 58 minutes in all"

step "x3 into Casts: the failure dialog's button is read once, then its explanation and advice"
press shift+Tab Tab x 3 alt+s 3 Down Return
hears_each_once 20 matching '^OK push button\.?$' \
  '^The number of casts "x3" is not a number\. Type a number, such as 3, into Casts, then choose the spell again\.?$'
each_said_once matching 'is not a number' 'Type a number'
never_said '^alert'
step "Enter closes it: back in Casts, its text selected, the last choice not said again"
press Return
hears "$back_in_casts"
never_said "58 minutes in all"

step "Alt+A: About's button is read once, then the version and what Velmora does; Enter goes back"
press alt+a
hears_each_once 20 matching '^OK push button\.?$' '^Version [0-9]+\.[0-9]+\.[0-9]+ Helps to determine how long spells will last\.?$'
each_said_once matching 'Version' 'Helps to determine'
press Return
hears "$back_in_casts"

step "3 into Casts; Alt+C, N: a new character, Ann"
press 3 alt+c n
# The dialog's name and then its field, each once, in both browsers: a page taken
# out of Firefox's tree before the focus is in the dialog would leave both unsaid.
hears_within 20 "Name entry"
each_said_once matching "New Character" "^Name entry"
speech_settles
xdotool type --delay 100 Ann
press Return
speech_settles

step "Alt+C, S: Ann's spell-up; Space checks its first spell, and the dialog says the round"
press alt+c s
hears_within 20 "check box not checked"
each_said_once matching "^Spell-up for Ann dialog" "check box not checked"
press space
hears_each_once 20 exactly "$round"
# Tab through the other spells to OK, and Enter keeps the spell-up.
spells=$(grep -o 'data-index="[0-9]*"' "$site/index.html" | sort -u | wc -l)
speech_settles
tabs=()
for _ in $(seq "$spells"); do tabs+=(Tab); done
xdotool key --delay 50 "${tabs[@]}"
speech_settles
step "Enter on OK keeps it"
press Return
hears_within 20 "entry"

step "Alt+C, Up three times to Say the spell-up, Enter: the round said once"
press alt+c Up Up Up
hears_within 20 "Say the spell-up"
press Return
hears_each_once 20 exactly "$round"

if spoken | grep -q "▸"; then
  spoken >&2
  fail "Orca read a submenu's arrow, which is drawn, not said"
fi
note "Orca read the page's choice, its repeat, its failure, About and a character's round in $engine"
