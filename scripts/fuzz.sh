#!/usr/bin/env bash
# Builds the libFuzzer targets (the fuzz preset, clang) and runs each over its seed
# corpus for a bounded time: about a minute in all, or the seconds given as the
# first argument. New inputs go to a scratch corpus under build/, never into the
# committed seeds. Exits non-zero when a target crashes or breaks an invariant; the
# input that did it is left under build/fuzz/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."

total_seconds=${1:-60}
targets=(numeric_text cycle)
seconds=$(( total_seconds / ${#targets[@]} ))
seconds=$(( seconds > 0 ? seconds : 1 ))

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

work=build/fuzz/corpus-work
artifacts=build/fuzz/artifacts
mkdir -p "$artifacts"
for target in "${targets[@]}"; do
  mkdir -p "$work/$target"
  echo "== Fuzzing $target for ${seconds}s"
  # The first corpus directory receives the new inputs; the seeds are only read.
  "build/fuzz/fuzz/velmora_fuzz_$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=256 \
    -dict=fuzz/numeric_text.dict -artifact_prefix="$artifacts/$target-" -print_final_stats=1 \
    "$work/$target" "fuzz/corpus/$target"
done
