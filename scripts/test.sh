#!/usr/bin/env bash
# Installs what is missing, builds everything with the default preset and runs every
# test: the core, the windows (offscreen) and the desktop tests (under Xvfb).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --workflow --preset default
