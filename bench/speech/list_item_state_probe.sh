#!/usr/bin/env bash
# Starts list_item_state_probe on a private X display with the accessibility bus up
# and prints, through list_item_states.py, the AT-SPI states of its list rows and of
# its menu item: with Qt 6.4 every row is transient (a QListView's and a custom
# interface's that reports no state at all), the menu item is not. Exits 1 when
# that is no longer so (another Qt). Not run by ctest; see README.md beside it.
#
# Usage: list_item_state_probe.sh PATH-TO-PROBE
set -euo pipefail
probe=${1:?usage: $0 PATH-TO-PROBE (build/default/bench/speech/velmora_list_item_state_probe)}
here=$(cd "$(dirname "$0")" && pwd)
desktop=$(cd "$here/../../tests/desktop" && pwd)
# shellcheck source=tests/desktop/x_session.sh
source "$desktop/x_session.sh"
# shellcheck source=tests/desktop/screen_reader.sh
source "$desktop/screen_reader.sh"

require_commands Xvfb xauth mcookie dbus-daemon dbus-send
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || fail "/usr/bin/python3 cannot import pyatspi (python3-pyatspi)"
[ -x "$probe" ] || fail "no program at $probe"
begin_session 60
start_display 640 480
start_session_bus
start_accessibility_bus
start_program probe env -u AT_SPI_BUS_ADDRESS QT_QPA_PLATFORM=xcb "$probe"
/usr/bin/python3 "$here/list_item_states.py" "$(basename "$probe")"
