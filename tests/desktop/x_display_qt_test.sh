#!/usr/bin/env bash
# Runs cases of a window test (Qt Test) on a real X display under openbox instead of
# the offscreen platform, for what only a real window system has: the X primary
# selection, say.
#
# Usage: x_display_qt_test.sh PATH-TO-TEST CASE...
set -euo pipefail
test_program=${1:?usage: $0 PATH-TO-TEST CASE...}
shift
source "$(dirname "$0")/x_session.sh"

require_commands Xvfb xauth mcookie openbox xprop
[ -x "$test_program" ] || fail "no test program at $test_program"
begin_session 60
start_display 1024 768
start_openbox

# In the background, so that the session's deadline can stop it.
QT_QPA_PLATFORM=xcb "$test_program" "$@" >"$session_dir/qt-test.out" 2>&1 &
test_pid=$!
session_pids+=("$test_pid")
status=0
wait "$test_pid" || status=$?
cat "$session_dir/qt-test.out"
# These cases run here because only a real display has what they need; a case that
# skips here did not run, and under CI that fails the test like any other skip.
if [ "$status" -eq 0 ] && grep -q '^SKIP   :' "$session_dir/qt-test.out"; then
  grep '^SKIP   :' "$session_dir/qt-test.out" >&2
  [ -z "${CI:-}" ] || fail "a case skipped on the X display, and CI is set"
fi
exit "$status"
