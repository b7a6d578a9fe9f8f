#!/usr/bin/env bash
# Builds the page (the web preset) and serves its site on this machine only, at
# http://127.0.0.1:PORT/ (PORT is the first argument, 8080 without one), until Ctrl+C.
# Usage: scripts/serve-web.sh [PORT]
set -euo pipefail
cd "$(dirname "$0")/.."
port=${1:-8080}
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}  # Emscripten's optimiser needs Debian's acorn
cmake --preset web >/dev/null
cmake --build --preset web --target velmora_web_site -j6
site=build/web/site
echo "Velmora in a browser: http://127.0.0.1:${port}/ (German: http://127.0.0.1:${port}/?lang=de)"
echo "Serving ${site}; Ctrl+C stops."
exec /usr/bin/python3 -m http.server --bind 127.0.0.1 --directory "$site" "$port"
