#!/usr/bin/env bash
# Builds the page (the web preset) and measures its weight, its start against a
# static page with the same form, and a choice, in Chromium, Firefox ESR and WebKitGTK.
# Usage: scripts/bench-web.sh [ROUNDS]
set -euo pipefail
cd "$(dirname "$0")/.."
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
cmake --preset web >/dev/null
cmake --build --preset web --target velmora_web_site -j6 >/dev/null
# WebKit's MiniBrowser needs a display: a virtual one when there is none.
run=(/usr/bin/python3 bench/web/page_bench.py build/web/site "${1:-20}")
if [ -z "${DISPLAY:-}" ]; then exec xvfb-run -a "${run[@]}"; fi
exec "${run[@]}"
