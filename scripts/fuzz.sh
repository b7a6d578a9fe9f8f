#!/usr/bin/env bash
# Builds the libFuzzer targets (the fuzz preset, clang) and runs each over its seed
# corpus for a bounded time: about a minute in all, or the seconds given as the
# first argument. Each target spends three quarters of its time on inputs of up to
# 256 bytes, where every field text lies, and the last quarter on inputs of up to
# 8 KiB, at once (-len_control=0), for the long digit strings and exponents that
# only a long text holds. New inputs go to a scratch corpus under build/, never into
# the committed seeds. Exits non-zero when a target crashes or breaks an invariant;
# the input that did it is left under build/fuzz/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."

total_seconds=${1:-60}
targets=(numeric_text cycle entry_text velmora_calc)
seconds=$(( total_seconds / ${#targets[@]} ))
seconds=$(( seconds > 0 ? seconds : 1 ))

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

# The velmora_calc target reads command lines, entry_text hostile texts, the others number texts.
dictionary() { case $1 in velmora_calc | entry_text) echo "$1.dict" ;; *) echo numeric_text.dict ;; esac; }

work=build/fuzz/corpus-work
artifacts=build/fuzz/artifacts
mkdir -p "$artifacts"
short_seconds=$(( seconds * 3 / 4 > 0 ? seconds * 3 / 4 : 1 ))
long_seconds=$(( seconds - short_seconds > 0 ? seconds - short_seconds : 1 ))
for target in "${targets[@]}"; do
  mkdir -p "$work/$target"
  for phase in "$short_seconds 256 100" "$long_seconds 8192 0"; do
    read -r phase_seconds max_len len_control <<<"$phase"
    echo "== Fuzzing $target for ${phase_seconds}s, inputs of up to $max_len bytes"
    # The first corpus directory receives the new inputs; the seeds are only read.
    "build/fuzz/fuzz/velmora_fuzz_$target" \
      -max_total_time="$phase_seconds" -timeout=10 -rss_limit_mb=2048 \
      -max_len="$max_len" -len_control="$len_control" \
      -dict="fuzz/$(dictionary "$target")" -artifact_prefix="$artifacts/$target-" -print_final_stats=1 \
      "$work/$target" "fuzz/corpus/$target"
  done
done
