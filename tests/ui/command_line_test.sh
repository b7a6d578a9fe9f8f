#!/usr/bin/env bash
# The velmora program reads none of Qt's command-line options, and Qt's environment
# variables still act. On the offscreen platform, so that no display is needed:
# - started with "-platform bogus -platformpluginpath /nonexistent -stylesheet
#   /nonexistent", options that would make Qt stop at once for want of a platform
#   plugin were they read, Velmora still runs after 3 s and says nothing about them;
# - started with QT_QPA_PLATFORM=bogus, it stops with Qt's message about the platform
#   plugin "bogus": the environment is read.
#
# Usage: command_line_test.sh PATH-TO-VELMORA
set -uo pipefail
velmora=${1:?usage: $0 PATH-TO-VELMORA}
[ -x "$velmora" ] || { echo "FAIL: no program at $velmora" >&2; exit 1; }
log=$(mktemp)
trap 'rm -f "$log"; [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null' EXIT

QT_QPA_PLATFORM=offscreen "$velmora" -platform bogus -platformpluginpath /nonexistent \
  -stylesheet /nonexistent >"$log" 2>&1 &
pid=$!
sleep 3
if ! kill -0 "$pid" 2>/dev/null; then
  wait "$pid"
  echo "FAIL: velmora ended (status $?) when given Qt's options; it read them:" >&2
  cat "$log" >&2
  exit 1
fi
kill "$pid"
wait "$pid" 2>/dev/null
pid=
if grep -Ei 'bogus|stylesheet|style sheet|nonexistent' "$log"; then
  echo "FAIL: velmora's output mentions the options it was given" >&2
  exit 1
fi
echo "ok: Qt's command-line options are not read"

status=0
QT_QPA_PLATFORM=bogus timeout 20 "$velmora" >"$log" 2>&1 || status=$?
if [ "$status" -eq 0 ] || [ "$status" -eq 124 ] || ! grep -q '"bogus"' "$log"; then
  echo "FAIL: with QT_QPA_PLATFORM=bogus velmora gave status $status without Qt's plugin message:" >&2
  cat "$log" >&2
  exit 1
fi
echo "ok: QT_QPA_PLATFORM is read (status $status: $(grep -m1 '"bogus"' "$log"))"
