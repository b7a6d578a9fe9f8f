#!/usr/bin/env bash
# About minimised through a real window manager (openbox on Xvfb, which offers a
# minimise button on About whatever the program asks): the program must not vanish.
# About has no task bar entry and the main window is hidden while it is open, so a
# minimised About would leave nothing to come back through. Minimising it closes it
# and brings the main window back, visible and active; About opens again after it,
# and Esc still closes it.
#
# The minimise request goes to the window manager as a user's click does: an ICCCM
# WM_CHANGE_STATE message to the root window (xdotool windowminimize), which openbox
# carries out by iconifying the window.
#
# Usage: about_minimise_test.sh PATH-TO-VELMORA
set -euo pipefail
velmora=${1:?usage: $0 PATH-TO-VELMORA}
source "$(dirname "$0")/x_session.sh"

require_commands Xvfb xauth mcookie openbox wmctrl xdotool xprop xwininfo
[ -x "$velmora" ] || fail "no program at $velmora"
begin_session 60
start_display 1024 768
start_openbox

is_viewable() {
  xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'
}

is_iconic() {
  xprop -id "$1" WM_STATE 2>/dev/null | grep -q 'window state: Iconic'
}

is_active() {
  [ "$(xprop -root _NET_ACTIVE_WINDOW | awk '/window id/ {print $NF + 0}')" = "$(($1))" ]
}

about_gone() {
  [ -z "$(windows_of "$velmora_pid" "About Velmora")" ]
}

open_about() {
  xdotool windowactivate --sync "$main"
  xdotool key --clearmodifiers alt+a
  wait_until 10 "the About window is shown" windows_of "$velmora_pid" "About Velmora"
  about=$(windows_of "$velmora_pid" "About Velmora")
  wait_until 10 "the main window is hidden while About is open" sh -c "! xwininfo -id $main | grep -q IsViewable"
  wait_until 10 "openbox has framed the About window" sh -c "xprop -id $about _NET_FRAME_EXTENTS | grep -q ="
}

start_program velmora env -u AT_SPI_BUS_ADDRESS QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 "$velmora"
velmora_pid=$program_pid
wait_until 20 "Velmora shows its main window" windows_of "$velmora_pid" Velmora
main=$(windows_of "$velmora_pid" Velmora)

for round in 1 2; do
  note "round $round: Alt+A opens About, then About is minimised through openbox"
  open_about
  xdotool windowminimize "$about"
  # The main window comes back; About is not left iconic, out of every task bar.
  if ! poll_until 10 is_viewable "$main"; then
    state="About: $(xprop -id "$about" WM_STATE _NET_WM_STATE 2>&1 | tr '\n' ' ')"
    fail "after minimising About the main window is not shown: no window to return through ($state)"
  fi
  if is_iconic "$about" 2>/dev/null; then
    fail "About is left minimised, without a task bar entry"
  fi
  wait_until 10 "the About window is gone" about_gone
  wait_until 10 "the main window is the active window" is_active "$main"
  kill -0 "$velmora_pid" 2>/dev/null || fail "Velmora ended when About was minimised"
  # It stays: nothing hides it again a moment later.
  sleep 0.5
  is_viewable "$main" || fail "the main window was hidden again after About was minimised"
  note "round $round: the main window is back and active"
done

note "About opens again and Esc closes it"
open_about
xdotool windowactivate --sync "$about"
xdotool key --clearmodifiers Escape
wait_until 10 "the About window is gone after Esc" about_gone
wait_until 10 "the main window is shown after Esc" is_viewable "$main"

close_through_wm "$velmora_pid" "$main"
[ "$exit_status" -eq 0 ] || fail "Velmora ended with status $exit_status"
echo "PASS: About minimised brings the main window back"
