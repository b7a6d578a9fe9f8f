#!/usr/bin/env bash
# Velmora as a screen reader sees it. Starts a private desktop session (Xvfb,
# openbox, a session bus and the AT-SPI accessibility bus of at-spi2-core), turns
# the screen-reader flag on the way a screen reader does, starts the client
# atspi_walk.py and then Velmora, and has the client drive Velmora through the
# accessibility tree alone. Then closes the main window through the window manager
# and checks that Velmora ends with status 0.
#
# Usage: atspi_e2e_test.sh PATH-TO-VELMORA VERSION [CLIENT [VARIABLE=VALUE...]]
# CLIENT is the walk to run (atspi_walk.py unless given), the assignments Velmora's
# locale (LC_ALL=C.UTF-8 unless given).
set -euo pipefail
velmora=${1:?usage: $0 PATH-TO-VELMORA VERSION [CLIENT [VARIABLE=VALUE...]]}
version=${2:?usage: $0 PATH-TO-VELMORA VERSION [CLIENT [VARIABLE=VALUE...]]}
here=$(cd "$(dirname "$0")" && pwd)
client=${3:-atspi_walk.py}
locale=("${@:4}")
[ "${#locale[@]}" -gt 0 ] || locale=(LC_ALL=C.UTF-8)
source "$here/x_session.sh"

readonly bus_launcher=/usr/libexec/at-spi-bus-launcher
readonly python=/usr/bin/python3  # Debian's, where python3-pyatspi lives

require_commands Xvfb xauth mcookie openbox wmctrl xdotool xprop dbus-daemon dbus-send
[ -x "$bus_launcher" ] || skip "no $bus_launcher (at-spi2-core)"
if ! [ -x "$python" ] || ! "$python" -c 'import pyatspi' 2>/dev/null; then
  skip "$python cannot import pyatspi (python3-pyatspi)"
fi
[ -x "$velmora" ] || fail "no program at $velmora"
begin_session 150
start_display 1024 768
start_openbox
start_session_bus

a11y() {
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus "$@"
}

# The launcher owns org.a11y.Bus on the session bus and starts the accessibility
# bus, on which the registry daemon is started on demand. Its settings stay in
# memory, so turning the flag on below writes nothing to a dconf database.
GSETTINGS_BACKEND=memory "$bus_launcher" --launch-immediately >"$session_dir/at-spi.log" 2>&1 &
session_pids+=($!)
# Asking org.a11y.Bus before the launcher owns it would have D-Bus start a second
# launcher, so wait for the name first.
a11y_bus_named() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus | grep -q 'boolean true'
}
wait_until 20 "the accessibility bus launcher is on the session bus" a11y_bus_named
wait_until 20 "the accessibility bus is up" a11y org.a11y.Bus.GetAddress
# What a screen reader does when it starts: toolkits that watch this flag, Qt's
# among them, then put their applications on the accessibility bus.
a11y org.freedesktop.DBus.Properties.Set string:org.a11y.Status \
  string:ScreenReaderEnabled variant:boolean:true >/dev/null
note "accessibility bus $(a11y org.a11y.Bus.GetAddress | sed -n 's/.*string "\(.*\)"/\1/p')"

# Like a screen reader, the client listens before the application starts.
"$python" "$here/$client" "$session_dir/walker-ready" "$session_dir/velmora.pid" "$version" &
walker=$!
session_pids+=("$walker")
wait_until 20 "the accessibility client is listening" test -s "$session_dir/walker-ready"

# Velmora must find the accessibility bus through the session bus: with
# AT_SPI_BUS_ADDRESS set, Qt 6.4 connects to it but never registers its application.
note "starting $velmora"
start_program velmora env -u AT_SPI_BUS_ADDRESS QT_QPA_PLATFORM=xcb "${locale[@]}" "$velmora"
velmora_pid=$program_pid
echo "$velmora_pid" >"$session_dir/velmora.pid"

walk_status=0
wait "$walker" || walk_status=$?
[ "$walk_status" -eq 0 ] || fail "the accessibility walk failed (status $walk_status)"

main=$(windows_of "$velmora_pid" Velmora)
[ "$(wc -w <<<"$main")" -eq 1 ] || fail "not one visible main window: '$main'"
note "closing the main window through the window manager"
close_through_wm "$velmora_pid" "$main"
[ "$exit_status" -eq 0 ] || fail "Velmora ended with status $exit_status"
note "Velmora ended with status 0"
echo "PASS: end-to-end through the accessibility bus"
