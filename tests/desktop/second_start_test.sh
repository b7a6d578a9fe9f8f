#!/usr/bin/env bash
# One Velmora per session, through a real window manager (openbox on Xvfb): with
# Velmora running and its window minimised, or behind another program's window, a
# second start ends at once with status 0 and the first Velmora's main window comes
# forward, shown and active; no second window or process is left. A Velmora with a
# state folder of its own in the same session is a Velmora of its own, and the start
# after a Velmora was killed (its socket left behind) is a first start.
#
# Usage: second_start_test.sh PATH-TO-VELMORA
set -euo pipefail
velmora=${1:?usage: $0 PATH-TO-VELMORA}
# shellcheck source=tests/desktop/x_session.sh
source "$(dirname "$0")/x_session.sh"

require_commands Xvfb xauth mcookie openbox xdotool xprop xwininfo xmessage
[ -x "$velmora" ] || fail "no program at $velmora"
begin_session 90
start_display 1024 768
start_openbox
state_home="$session_dir/state"

is_viewable() {
  xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'
}

is_active() {
  [ "$(xprop -root _NET_ACTIVE_WINDOW | awk '/window id/ {print $NF + 0}')" = "$(($1))" ]
}

# run_velmora STATE-HOME: Velmora in place of the shell that start_program makes.
run_velmora() {
  exec env -u AT_SPI_BUS_ADDRESS QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 XDG_STATE_HOME="$1" "$velmora"
}

start_program velmora run_velmora "$state_home"
first=$program_pid
wait_until 20 "Velmora shows its main window" windows_of "$first" Velmora
main=$(windows_of "$first" Velmora)

# second_start HOW: starts Velmora again and checks that the first comes forward.
second_start() {
  start_program second run_velmora "$state_home"
  local second=$program_pid
  wait_for_exit "$second" 10 || fail "$1: the second start did not end within 10 s"
  [ "$exit_status" = 0 ] || fail "$1: the second start ended with status $exit_status"
  poll_until 10 is_viewable "$main" || fail "$1: the first Velmora's window was not shown"
  poll_until 10 is_active "$main" || fail "$1: the first Velmora's window is not active" \
    "(active: $(xprop -root _NET_ACTIVE_WINDOW))"
  kill -0 "$first" || fail "$1: the first Velmora ended"
  [ "$(xdotool search --all --onlyvisible --name '^Velmora$' | wc -l)" = 1 ] \
    || fail "$1: more than one Velmora window"
  note "$1: the second start ended at once and the first window came forward"
}

xdotool windowminimize "$main"
wait_until 10 "the window is minimised" sh -c "xprop -id $main WM_STATE | grep -q 'window state: Iconic'"
second_start "minimised"

start_program other xmessage -name other -title other "another program"
wait_until 20 "another program's window is shown" sh -c "xdotool search --onlyvisible --name '^other\$'"
other=$(xdotool search --onlyvisible --name '^other$' | head -1)
xdotool windowactivate --sync "$other"
wait_until 10 "the other window is active" is_active "$other"
second_start "behind another window"

# A state folder of its own: a Velmora of its own, beside the first.
start_program own run_velmora "$session_dir/own-state"
own=$program_pid
wait_until 20 "a Velmora with its own state folder shows its window" windows_of "$own" Velmora
kill -0 "$first" || fail "the first Velmora ended"
note "a Velmora with a state folder of its own runs beside the first"

close_through_wm "$own" "$(windows_of "$own" Velmora)"
close_through_wm "$first" "$main"
[ "$exit_status" = 0 ] || fail "the first Velmora ended with status $exit_status"
sockets() { find "$XDG_RUNTIME_DIR" -maxdepth 1 -name 'velmora-*'; }
[ -z "$(sockets)" ] || fail "the socket stayed after the end"

# A Velmora killed leaves its socket behind; the next start is a first start.
start_program killed run_velmora "$state_home"
killed=$program_pid
wait_until 20 "Velmora shows its main window again" windows_of "$killed" Velmora
kill -KILL "$killed"
wait "$killed" 2>/dev/null || true
[ -n "$(sockets)" ] || fail "a killed Velmora left no socket to test with"
start_program next run_velmora "$state_home"
wait_until 20 "the start after a killed Velmora shows its window" windows_of "$program_pid" Velmora
next=$program_pid
start_program again run_velmora "$state_home"
wait_for_exit "$program_pid" 10 || fail "the socket left by the killed Velmora was not taken over"
note "the start after a killed Velmora is a first start, and serves the next"
program_pid=$next
close_through_wm "$program_pid" "$(windows_of "$program_pid" Velmora)"
echo "PASS: a second start brings the first Velmora's window forward"
