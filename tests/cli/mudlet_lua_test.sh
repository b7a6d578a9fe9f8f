#!/usr/bin/env bash
# The mudlet format read by a real Lua 5.1 (Mudlet's Lua): every spell's line parses
# and, with tempTimer and echo standing in for Mudlet's, sets a timer of the printed
# seconds whose message names the spell.
#     mudlet_lua_test.sh LUA [EMULATOR...] VELMORA_CALC
set -euo pipefail
lua=$1
shift
calc=("$@")
indices=()
for i in $(seq 0 47); do indices+=("#$i"); done

script=$(mktemp)
trap 'rm -f "$script"' EXIT
{
  echo 'timers = {}'
  echo 'function tempTimer(seconds, f) timers[#timers + 1] = seconds; f() end'
  echo 'function echo(text) io.write(text) end'
  "${calc[@]}" --circle 20 --casts 3 --format mudlet "${indices[@]}"
  echo 'io.write(#timers, " timers\n")'
  # #11 is (307) Benediction: 3 x 19.3333333333333 minutes.
  echo 'io.write("(307) after ", timers[12], " seconds\n")'
} >"$script"

out=$("$lua" "$script")
echo "$out"
[ "$(grep -c ': the total time is up$' <<<"$out")" -eq 48 ] || { echo "FAIL: not every spell's timer ran"; exit 1; }
grep -qx '48 timers' <<<"$out" || { echo "FAIL: not 48 timers"; exit 1; }
grep -qx '(307) after 3480 seconds' <<<"$out" || { echo "FAIL: (307)'s timer is not 3480 seconds"; exit 1; }
echo "1 passed, 0 failed"
