# shellcheck shell=bash
# A private X display, window manager and D-Bus session for the desktop tests.
# Sourced by the test scripts; every process started through it is stopped when the
# script exits, whether it passes, fails, is interrupted or runs out of time.
#
# Nothing here touches the user's own session: the display is a new Xvfb on a free
# number with its own cookie, and the XDG directories point into a scratch folder.

# ctest counts this exit status as a skip (SKIP_RETURN_CODE).
readonly SKIP_STATUS=77

session_pids=()
session_dir=""

# A test that cannot run here skips, except under continuous integration (the
# variable CI set, as .ci/run is run), where the machine is meant to have every tool:
# there a missing one fails the test, so that a green run means the test ran.
skip() {
  if [ -n "${CI:-}" ]; then
    echo "FAIL: cannot run, and CI is set: $*" >&2
    exit 1
  fi
  echo "SKIP: $*"
  exit "$SKIP_STATUS"
}

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

note() {
  echo "-- $*"
}

require_commands() {
  local missing=()
  local c
  for c in "$@"; do
    command -v "$c" >/dev/null 2>&1 || missing+=("$c")
  done
  [ ${#missing[@]} -eq 0 ] || skip "this machine lacks ${missing[*]} (scripts/setup.sh installs them)"
}

# Stops what was started, newest first, then removes the scratch folder.
stop_session() {
  local status=$?
  trap - EXIT INT TERM
  if [ "$status" -ne 0 ] && [ "$status" -ne "$SKIP_STATUS" ] && [ -n "$session_dir" ]; then
    show_logs
  fi
  local i pid
  for ((i = ${#session_pids[@]} - 1; i >= 0; i--)); do
    pid=${session_pids[i]}
    kill -TERM "$pid" 2>/dev/null || continue
    for _ in $(seq 50); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  if [ -n "$session_dir" ] && [ -z "${KEEP_SESSION_DIR:-}" ]; then
    rm -rf "$session_dir"
  fi
  exit "$status"
}

# begin_session SECONDS: the scratch folder, the clean-up trap and a deadline after
# which the script stops itself (well before ctest's own timeout, which would kill
# the script without its clean-up). A long step must run in the background and be
# waited for with `wait`, which a signal interrupts, so that the deadline can act.
begin_session() {
  local deadline=$1
  session_dir=$(mktemp -d "${TMPDIR:-/tmp}/velmora-desktop.XXXXXX")
  trap stop_session EXIT
  trap 'echo "FAIL: interrupted" >&2; exit 1' INT
  # shellcheck disable=SC2064 # the deadline is written into the trap now, on purpose
  trap "echo 'FAIL: no result within ${deadline} s' >&2; exit 1" TERM
  (
    trap 'kill "$sleeper" 2>/dev/null; wait "$sleeper"; exit 0' TERM
    sleep "$deadline" &
    sleeper=$!
    wait "$sleeper" && kill -TERM $$ 2>/dev/null
  ) &
  session_pids+=($!)

  mkdir -m 700 "$session_dir/runtime" "$session_dir/config" "$session_dir/cache" "$session_dir/data"
  export XDG_RUNTIME_DIR="$session_dir/runtime"
  export XDG_CONFIG_HOME="$session_dir/config"
  export XDG_CACHE_HOME="$session_dir/cache"
  export XDG_DATA_HOME="$session_dir/data"
  unset WAYLAND_DISPLAY AT_SPI_BUS_ADDRESS SESSION_MANAGER
  # Until a test starts a session bus of its own, the programs it starts find none:
  # not the user's, and not one that D-Bus would launch for the display with this
  # machine's services (and leave running after the test).
  export DBUS_SESSION_BUS_ADDRESS="unix:path=$session_dir/no-session-bus"
}

# poll_until SECONDS COMMAND...: polls COMMAND until it succeeds; false if it never does.
poll_until() {
  local tries=$(($1 * 10))
  shift
  while ((tries-- > 0)); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}

# wait_until SECONDS DESCRIPTION COMMAND...: the same, failing the test on time-out.
wait_until() {
  local seconds=$1 what=$2
  shift 2
  poll_until "$seconds" "$@" || fail "$what: not so after ${seconds} s"
}

# start_display WIDTH HEIGHT: Xvfb on the first free display number, with a cookie.
start_display() {
  local width=$1 height=$2
  local cookie
  cookie=$(mcookie)
  export XAUTHORITY="$session_dir/Xauthority"
  # The server takes every cookie in its file whatever display the entry names; the
  # client entry for the real number is added once Xvfb has told it.
  : >"$session_dir/server-auth"
  : >"$XAUTHORITY"
  xauth -q -f "$session_dir/server-auth" add "velmora-test/unix:0" MIT-MAGIC-COOKIE-1 "$cookie"
  Xvfb -displayfd 5 -auth "$session_dir/server-auth" -nolisten tcp -noreset \
    -screen 0 "${width}x${height}x24" 5>"$session_dir/display" 2>"$session_dir/xvfb.log" &
  session_pids+=($!)
  wait_until 20 "Xvfb has a display" test -s "$session_dir/display"
  DISPLAY=":$(cat "$session_dir/display")"
  export DISPLAY
  xauth -q -f "$XAUTHORITY" add "$DISPLAY" MIT-MAGIC-COOKIE-1 "$cookie"
  wait_until 10 "$DISPLAY answers" xprop -root _NET_SUPPORTED
  note "Xvfb on $DISPLAY, ${width} x ${height}"
}

wm_is_running() {
  xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'
}

# The window manager has framed the probe window: it handles requests to map.
probe_framed() {
  xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | grep -q ' = '
}

# probe_mapped WINDOW: true once the window manager has framed WINDOW; else asks
# to map it once more.
probe_mapped() {
  probe_framed "$1" && return 0
  xdotool windowmap "$1" 2>/dev/null
  sleep 0.2
  probe_framed "$1"
}

# openbox owns the screen, and says so, before it listens to its events; a window
# mapped in between is never mapped (see ui/platform/x11_window_hints.h). So a test
# waits until openbox frames a probe window of its own, asking again while it does
# not, before it starts its program.
wm_answers() {
  local probe probe_pid
  xmessage -name velmora-wm-probe -title velmora-wm-probe probe >"$session_dir/wm-probe.log" 2>&1 &
  probe_pid=$!
  session_pids+=("$probe_pid")
  probe_window() { xdotool search --name '^velmora-wm-probe$' 2>/dev/null | head -n 1; }
  wait_until 10 "the window manager's probe window exists" probe_window
  probe=$(probe_window)
  wait_until 20 "openbox frames a window it is asked to map" probe_mapped "$probe"
  kill "$probe_pid" 2>/dev/null || true
  wait "$probe_pid" 2>/dev/null || true
  # Gone: the last process of the session is openbox again, as tests expect.
  unset 'session_pids[-1]'
}

start_openbox() {
  openbox --sm-disable >"$session_dir/openbox.log" 2>&1 &
  session_pids+=($!)
  wait_until 20 "openbox manages $DISPLAY" wm_is_running
  wm_answers
  note "openbox running and framing windows"
}

# A session bus of our own, so that nothing reaches the user's, and one that can
# start no service: its only service folder is the session's own, empty one, so
# that what a test finds on it is what the test started, whatever service files
# this machine has (a notification server's, say). A test that wants a service
# starts it itself.
start_session_bus() {
  mkdir -p "$session_dir/dbus-services"
  cat >"$session_dir/session-bus.conf" <<EOF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$session_dir/runtime</listen>
  <auth>EXTERNAL</auth>
  <servicedir>$session_dir/dbus-services</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
EOF
  dbus-daemon --config-file="$session_dir/session-bus.conf" --nofork --nopidfile --print-address=6 \
    6>"$session_dir/bus-address" 2>"$session_dir/dbus.log" &
  session_pids+=($!)
  wait_until 20 "the session bus has an address" test -s "$session_dir/bus-address"
  DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$session_dir/bus-address")
  export DBUS_SESSION_BUS_ADDRESS
  note "session bus $DBUS_SESSION_BUS_ADDRESS, with no services to start"
}

notifications_served() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.freedesktop.Notifications | grep -q 'boolean true'
}

readonly notification_daemon=/usr/lib/notification-daemon/notification-daemon

# start_notification_daemon: Debian's notification-daemon on the session bus, once
# it serves org.freedesktop.Notifications. Orca reads its notifications: they are
# on the accessibility bus.
start_notification_daemon() {
  [ -x "$notification_daemon" ] || skip "no $notification_daemon (notification-daemon)"
  "$notification_daemon" >"$session_dir/notification-daemon.log" 2>&1 &
  session_pids+=($!)
  wait_until 20 "notification-daemon serves org.freedesktop.Notifications" notifications_served
  note "notification-daemon running"
}

# start_game_client: a stand-in for the game client (xmessage), mapped behind what
# comes later until a test gives it the focus; its X window is in $game_window.
# xmessage does not say its process id (_NET_WM_PID), so it is found by its title.
game_client_window() {
  xdotool search --all --onlyvisible --name '^Game client$' 2>/dev/null | head -n 1
}
start_game_client() {
  require_commands xmessage
  xmessage -name game-client -title "Game client" "The game client has the focus." \
    >"$session_dir/xmessage.log" 2>&1 &
  session_pids+=($!)
  wait_until 10 "the game client's window is up" game_client_window
  # shellcheck disable=SC2034 # read by the scripts that source this file
  game_window=$(game_client_window)
}

# The visible top-level X windows of process PID titled exactly TITLE.
windows_of() {
  local pid=$1 title=$2
  xdotool search --all --onlyvisible --pid "$pid" --name "^${title}\$" 2>/dev/null
}

# start_program NAME COMMAND...: runs COMMAND in the session; its pid is in $program_pid.
start_program() {
  local name=$1
  shift
  "$@" >"$session_dir/$name.log" 2>&1 &
  program_pid=$!
  session_pids+=("$program_pid")
}

# wait_for_exit PID SECONDS: waits for PID to end, and sets $exit_status for the
# calling script.
wait_for_exit() {
  local pid=$1 seconds=$2
  poll_until "$seconds" sh -c "! kill -0 $pid" || return 1
  # shellcheck disable=SC2034 # read by the scripts that source this file
  {
    exit_status=0
    wait "$pid" || exit_status=$?
  }
}

# close_through_wm PID WINDOW: closes WINDOW as its title bar's close button or a
# task bar's Close does: _NET_CLOSE_WINDOW asks the window manager, which sends the
# window WM_DELETE_WINDOW. Then waits for process PID to end; its status is then in
# $exit_status. (A key press such as Alt+F4 would depend on which window the window
# manager thinks has the focus at that instant.)
close_through_wm() {
  local pid=$1 window=$2
  wmctrl -i -c "$window"
  wait_for_exit "$pid" 10 && return 0
  echo "still running 10 s after _NET_CLOSE_WINDOW; window $window:" \
    "$(xwininfo -id "$window" 2>&1 | grep -E 'Map State|error' | tr -s ' ')," \
    "$(xprop -id "$window" WM_PROTOCOLS 2>&1)" >&2
  fail "process $pid did not end when its window was closed"
}

show_logs() {
  local f
  for f in "$session_dir"/*.log; do
    [ -s "$f" ] || continue
    echo "---- $(basename "$f")"
    tail -n 40 "$f"
  done
}
