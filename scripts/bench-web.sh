#!/usr/bin/env bash
# Builds the page (the web preset) and measures its weight, its start against a
# static page with the same form, and a choice, in Debian's Chromium (headless).
# Usage: scripts/bench-web.sh [ROUNDS]
set -euo pipefail
cd "$(dirname "$0")/.."
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
cmake --preset web >/dev/null
cmake --build --preset web --target velmora_web_site -j6 >/dev/null
exec /usr/bin/python3 bench/web/page_bench.py build/web/site "${1:-20}"
