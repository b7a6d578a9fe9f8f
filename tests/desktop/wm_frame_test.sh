#!/usr/bin/env bash
# Velmora under a real window manager (openbox on Xvfb), measured from outside with
# xwininfo and xprop: the main window's outer size, frame and title bar included, is
# 342 x 240, it is centred on the screen, it has its icon and a size the user
# cannot change; About hides it and opens a centred window that is kept out of the
# task bar (_NET_WM_STATE_SKIP_TASKBAR); Esc closes About and brings the main
# window back as it was, with the size it had from the moment it is mapped again
# (recorded with xev, not polled for), and active; closing the main window ends
# the program with status 0.
#
# Usage: wm_frame_test.sh PATH-TO-VELMORA
set -euo pipefail
velmora=${1:?usage: $0 PATH-TO-VELMORA}
source "$(dirname "$0")/x_session.sh"

readonly outer_width=342 outer_height=240
# An odd screen, so that centring has a half pixel to round.
readonly screen_width=1153 screen_height=865

require_commands Xvfb xauth mcookie openbox wmctrl xdotool xprop xwininfo xev stdbuf
[ -x "$velmora" ] || fail "no program at $velmora"
begin_session 90
start_display "$screen_width" "$screen_height"
start_openbox
openbox_pid=${session_pids[-1]}

# The top-level ancestor of a client window: the frame openbox reparented it into.
frame_of() {
  local window=$1 root parent
  root=$(xwininfo -root | awk '/Window id:/ {print $4}')
  while :; do
    parent=$(xwininfo -children -id "$window" | awk '/Parent window id:/ {print $4}')
    [ -n "$parent" ] || fail "no parent for window $window"
    [ "$((parent))" -eq "$((root))" ] && break
    window=$parent
  done
  echo "$window"
}

# "x y width height" of a window's outer edge, its border included.
outer_geometry() {
  xwininfo -id "$1" | awk -F: '
    /Absolute upper-left X/ {x = $2 + 0}
    /Absolute upper-left Y/ {y = $2 + 0}
    /^ *Width/ {w = $2 + 0}
    /^ *Height/ {h = $2 + 0}
    /Border width/ {b = $2 + 0}
    END {print x - b, y - b, w + 2 * b, h + 2 * b}'
}

# "left right top bottom" as the window manager announces its frame.
frame_extents() {
  xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ','
}

is_framed() {
  [ -n "$(frame_extents "$1")" ]
}

is_viewable() {
  xwininfo -id "$1" | grep -q 'Map State: IsViewable'
}

# Within a pixel of the middle: (screen - size) / 2 may have a half pixel to round.
centred() {
  local position=$1 size=$2 screen=$3
  local twice=$((2 * position - (screen - size)))
  [ "${twice#-}" -le 2 ]
}

# placed_as_designed WINDOW WIDTH HEIGHT: the frame of WINDOW has that outer size and
# is centred on the screen.
placed_as_designed() {
  local x y w h
  read -r x y w h < <(outer_geometry "$(frame_of "$1")")
  [ "$w" -eq "$2" ] && [ "$h" -eq "$3" ] && centred "$x" "$w" "$screen_width" && centred "$y" "$h" "$screen_height"
}

describe() {
  local window=$1 frame
  frame=$(frame_of "$window")
  echo "frame $(outer_geometry "$frame") (x y width height), extents $(frame_extents "$window"), client $(xwininfo -id "$window" | awk -F: '/^ *Width/ {w = $2 + 0} /^ *Height/ {h = $2 + 0} END {print w " x " h}')"
}

# "width height" of a window's client area.
client_size() {
  xwininfo -id "$1" | awk -F: '/^ *Width/ {w = $2 + 0} /^ *Height/ {h = $2 + 0} END {print w, h}'
}

# The window manager's active window, as a number.
active_window() {
  xprop -root _NET_ACTIVE_WINDOW | awk '/window id/ {print $NF + 0}'
}

is_active() {
  [ "$(active_window)" = "$(($1))" ]
}

# sizes_in_xev_log FILE: "configure WIDTH HEIGHT" and "map" lines, in order, from the
# structure events xev reported.
sizes_in_xev_log() {
  awk '/^ConfigureNotify event/ {configure = 1; next}
       /^MapNotify event/ {print "map"; next}
       configure && /width [0-9]+, height [0-9]+/ {
         match($0, /width [0-9]+, height [0-9]+/)
         split(substr($0, RSTART, RLENGTH), f, /[ ,]+/)
         print "configure", f[2], f[4]
         configure = 0
       }' "$1"
}

# The outer size measured two ways must agree: the frame window's own geometry, and
# the client's size plus the frame extents the window manager announces.
check_extents_agree() {
  local window=$1 left right top bottom cw ch x y w h
  read -r left right top bottom < <(frame_extents "$window")
  read -r cw ch < <(xwininfo -id "$window" | awk -F: '/^ *Width/ {w = $2 + 0} /^ *Height/ {h = $2 + 0} END {print w, h}')
  read -r x y w h < <(outer_geometry "$(frame_of "$window")")
  if [ "$((cw + left + right))" -ne "$w" ] || [ "$((ch + top + bottom))" -ne "$h" ]; then
    fail "frame $w x $h, but client $cw x $ch with extents $left $right $top $bottom"
  fi
}

note "starting $velmora"
start_program velmora env -u AT_SPI_BUS_ADDRESS QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 "$velmora"
velmora_pid=$program_pid

wait_until 20 "Velmora shows its main window" windows_of "$velmora_pid" Velmora
main=$(windows_of "$velmora_pid" Velmora)
[ "$(wc -w <<<"$main")" -eq 1 ] || fail "more than one visible window titled Velmora: $main"
wait_until 10 "openbox has framed the main window" is_framed "$main"

note "main window: waiting for the outer size ${outer_width} x ${outer_height}, centred"
if ! poll_until 10 placed_as_designed "$main" "$outer_width" "$outer_height"; then
  fail "main window: $(describe "$main"); wanted outer ${outer_width} x ${outer_height} centred on ${screen_width} x ${screen_height}"
fi
check_extents_agree "$main"
main_client=$(client_size "$main")
note "main window: $(describe "$main")"

# What task bars and window switchers show, and a border the user cannot drag.
xprop -id "$main" _NET_WM_ICON | grep -aq 'Icon (32 x 32)' || fail "the main window has no 32 x 32 window icon"
hints=$(xprop -id "$main" WM_NORMAL_HINTS)
minimum=$(sed -n 's/.*minimum size: //p' <<<"$hints")
maximum=$(sed -n 's/.*maximum size: //p' <<<"$hints")
if [ -z "$minimum" ] || [ "$minimum" != "$maximum" ]; then
  fail "the main window can be resized: $hints"
fi
note "main window: a 32 x 32 icon, fixed size $minimum"

note "Alt+A opens About"
xdotool windowactivate --sync "$main"
xdotool key --clearmodifiers alt+a
wait_until 10 "the About window is shown" windows_of "$velmora_pid" "About Velmora"
about=$(windows_of "$velmora_pid" "About Velmora")
wait_until 10 "the main window is hidden while About is open" sh -c "! xwininfo -id $main | grep -q IsViewable"

state=$(xprop -id "$about" _NET_WM_STATE)
transient=$(xprop -id "$about" WM_TRANSIENT_FOR)
note "About: $state"
note "About: $transient"
# Qt makes every parented dialog transient for its parent, and most task bars leave
# such a window out; the program asks for more, and only the state is certain.
grep -q _NET_WM_STATE_SKIP_TASKBAR <<<"$state" \
  || fail "the About window does not ask to be kept out of the task bar: $state"
grep -q 'window id' <<<"$transient" || fail "the About window is not transient for the main window: $transient"
owner=$(awk '{print $NF}' <<<"$transient")
[ "$((owner))" -eq "$((main))" ] || note "About is transient for $owner, not for the main window $main"

wait_until 10 "openbox has framed the About window" is_framed "$about"
read -r _ _ about_width about_height < <(outer_geometry "$(frame_of "$about")")
if ! poll_until 10 placed_as_designed "$about" "$about_width" "$about_height"; then
  fail "About window not centred: $(describe "$about") on ${screen_width} x ${screen_height}"
fi
check_extents_agree "$about"
note "About: $(describe "$about")"

note "Esc closes About and brings the main window back"
# Every size the main window's client area takes from now on, its mapping again
# included: a size that is wrong only for a moment, and corrected once the frame
# is known, shows here though a poll afterwards would miss it.
stdbuf -oL xev -id "$main" -event structure -event property >"$session_dir/xev.log" 2>&1 &
xev_pid=$!
session_pids+=("$xev_pid")
# xev says nothing until an event comes: a property of the test's own, set until
# xev reports it, tells that it is watching.
xev_watches() {
  xprop -id "$main" -f _VELMORA_TEST_PROBE 8s -set _VELMORA_TEST_PROBE ready
  grep -q '^PropertyNotify event' "$session_dir/xev.log"
}
wait_until 10 "xev watches the main window" xev_watches
xdotool windowactivate --sync "$about"
# A window manager slow to frame the window again, as under load: openbox is held
# while the program hides About and shows the main window, and reads its frame
# margins as 0 (the window not yet framed); it frames the window when it goes on.
kill -STOP "$openbox_pid"
xdotool key --clearmodifiers Escape || true
sleep 0.5
kill -CONT "$openbox_pid"
wait_until 10 "the About window is gone" sh -c "! xdotool search --all --onlyvisible --pid $velmora_pid --name '^About Velmora\$'"
wait_until 10 "the main window is shown again" is_viewable "$main"
# Late corrections come from the program's zero-time timers, well within this.
sleep 1
kill "$xev_pid" 2>/dev/null || true
sizes_in_xev_log "$session_dir/xev.log" >"$session_dir/sizes"
note "main window again, as xev saw it: $(tr '\n' ';' <"$session_dir/sizes")"
grep -q '^map$' "$session_dir/sizes" || fail "xev saw no MapNotify of the main window when About closed"
while read -r event width height; do
  [ "$event" = configure ] || continue
  if [ "$width $height" != "$main_client" ]; then
    fail "main window after About: client area $width x $height for a moment, not ${main_client/ / x } (events: $(tr '\n' ';' <"$session_dir/sizes"))"
  fi
done <"$session_dir/sizes"
[ "$(client_size "$main")" = "$main_client" ] || fail "main window after About: $(describe "$main")"
placed_as_designed "$main" "$outer_width" "$outer_height" || fail "main window after About: $(describe "$main")"
note "main window again: $(describe "$main")"
wait_until 10 "the main window is the active window again" is_active "$main"
kill -0 "$velmora_pid" 2>/dev/null || fail "Velmora ended when About closed"

note "closing the main window through the window manager"
close_through_wm "$velmora_pid" "$main"
[ "$exit_status" -eq 0 ] || fail "Velmora ended with status $exit_status"
note "Velmora ended with status 0"
echo "PASS: window manager test"
