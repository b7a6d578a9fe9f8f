#!/usr/bin/env bash
# The sources under the project's .clang-format and .clang-tidy (clang-format and
# clang-tidy 14), as CI checks them. Covers every C++ file git tracks (a fresh clone
# has no others), so a file added later is checked without this script changing:
# - clang-format --dry-run --Werror over every tracked .cpp and .h;
# - clang-tidy, every diagnostic an error, over every tracked .cpp that the default
#   preset compiles (its compile_commands.json; the headers through HeaderFilterRegex).
#   A tracked .cpp the default build does not compile is named, not checked.
# Exits non-zero when a file is not clean. Usage: scripts/lint.sh [JOBS]
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${1:-4}
build=build/default

mapfile -t sources < <(git ls-files -- '*.cpp' '*.h')
[ ${#sources[@]} -gt 0 ] || { echo "lint: no sources found" >&2; exit 1; }

echo "== clang-format --dry-run --Werror: ${#sources[@]} files"
clang-format-14 --dry-run --Werror "${sources[@]}"

[ -f "$build/compile_commands.json" ] || cmake --preset default >/dev/null
# Generated headers (version.h, the moc output) must exist before clang-tidy reads
# the sources that include them.
cmake --build --preset default

mapfile -t compiled < <(python3 - "$build/compile_commands.json" "${sources[@]}" <<'PY'
import json, os, sys
database, tracked = sys.argv[1], sys.argv[2:]
files = {os.path.realpath(entry["file"]) for entry in json.load(open(database))}
for source in tracked:
    if source.endswith(".cpp"):
        if os.path.realpath(source) in files:
            print(source)
        else:
            print(f"lint: {source} is not in {database}, not checked by clang-tidy", file=sys.stderr)
PY
)
echo "== clang-tidy (every diagnostic an error): ${#compiled[@]} files, $jobs at a time"
printf '%s\0' "${compiled[@]}" |
  xargs -0 -n 1 -P "$jobs" clang-tidy-14 -p "$build" --quiet --warnings-as-errors='*'
echo "lint: clean"
