#!/usr/bin/env bash
# The page as a screen-reader user hears it: Debian's Chromium or Firefox ESR (not
# headless) shows the page on a private desktop (Xvfb, openbox, the session and accessibility buses;
# tests/desktop/screen_reader.sh) with the real Orca, and key presses alone
# (xdotool) type the entries and choose a spell through the menus, then make a
# choice fail. What Orca says is read from its debug log.
#
# Usage: orca_page_test.sh SITE_DIR [chromium|firefox]
set -euo pipefail
site=${1:?usage: $0 SITE_DIR [chromium|firefox]}
engine=${2:-chromium}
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

hears "Circle Level"
step "Type 20, Tab, 3; Alt+S, 3, Down, Enter chooses (307) Benediction"
press 2 0 Tab 3 alt+s 3 Down Return
hears "^\(307\) Benediction: mana 12, 19 minutes a cast, 12 casts in 4 hours, 58 minutes in all$"
speech_settles
each_said_once matching "58 minutes in all"

step "The same spell again: the sentence once more"
press alt+s 3 Down Return
hears "^\(307\) Benediction: mana 12, 19 minutes a cast, 12 casts in 4 hours, 58 minutes in all$"

step "x3 into Casts: the failure dialog is read with its explanation and advice"
press shift+Tab Tab x 3 alt+s 3 Down Return
hears "The number of casts \"x3\" is not a number"
hears "Type a number, such as 3, into Casts, then choose the spell again"
step "Enter closes it: back in Casts, its text selected"
press Return
hears "^Casts entry x3 selected\.$"
if spoken | grep -q "▸"; then
  spoken >&2
  fail "Orca read a submenu's arrow, which is drawn, not said"
fi
note "Orca read the page's choice, its repeat and its failure in $engine"
