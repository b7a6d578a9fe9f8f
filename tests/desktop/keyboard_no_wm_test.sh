#!/usr/bin/env bash
# Velmora on a bare X display, with no window manager to give its windows the
# keyboard: the program takes it itself. The main window has the X input focus
# when it first shows, About has it while open, and the main window has it again
# when About closes. The pointer is kept in a corner, away from the windows, so
# that no key reaches a window only by being under the pointer. Every step is
# driven from the keyboard alone (Alt+A, Esc).
#
# Usage: keyboard_no_wm_test.sh PATH-TO-VELMORA
set -euo pipefail
velmora=${1:?usage: $0 PATH-TO-VELMORA}
source "$(dirname "$0")/x_session.sh"

require_commands Xvfb xauth mcookie xdotool xprop xwininfo
[ -x "$velmora" ] || fail "no program at $velmora"
begin_session 60
start_display 1024 768
xdotool mousemove 0 0

# The window that has the X input focus, as a number.
focus_window() {
  xdotool getwindowfocus 2>/dev/null | awk '{print $1 + 0}'
}

has_focus() {
  [ "$(focus_window)" = "$(($1))" ]
}

note "starting $velmora"
start_program velmora env -u AT_SPI_BUS_ADDRESS QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 "$velmora"
velmora_pid=$program_pid

wait_until 20 "Velmora shows its main window" windows_of "$velmora_pid" Velmora
main=$(windows_of "$velmora_pid" Velmora)
[ "$(wc -w <<<"$main")" -eq 1 ] || fail "more than one visible window titled Velmora: $main"
poll_until 10 has_focus "$main" || fail "the main window did not take the keyboard when shown: the focus is on $(focus_window)"
note "main window $main has the keyboard"

note "Alt+A opens About"
xdotool key --clearmodifiers alt+a
wait_until 10 "the About window is shown" windows_of "$velmora_pid" "About Velmora"
about=$(windows_of "$velmora_pid" "About Velmora")
poll_until 10 has_focus "$about" || fail "the About window did not take the keyboard: the focus is on $(focus_window)"
note "About $about has the keyboard"

note "Esc closes About"
xdotool key --clearmodifiers Escape
wait_until 10 "the About window is gone" sh -c "! xdotool search --all --onlyvisible --pid $velmora_pid --name '^About Velmora\$'"
wait_until 10 "the main window is shown again" sh -c "xwininfo -id $main | grep -q IsViewable"
poll_until 10 has_focus "$main" \
  || fail "the main window did not take the keyboard when shown again after About: the focus is on $(focus_window)"
note "main window has the keyboard again"

# The keyboard reaches it: About opens a second time.
xdotool key --clearmodifiers alt+a
wait_until 10 "About opens again from the keyboard" windows_of "$velmora_pid" "About Velmora"
kill -0 "$velmora_pid" 2>/dev/null || fail "Velmora ended"
echo "PASS: keyboard without a window manager"
