#!/usr/bin/env bash
# The mudlet format read by a real Lua 5.1 (Mudlet's Lua), with Mudlet's timer calls
# as Mudlet runs them (mudlet_emulation.lua: the interval a time of day that wraps at
# 24 hours, one-shot timers, killTimer, echo), on a clock of its own. Checked by what
# each case shows, and when:
# - every spell's line sets its timer, which fires once at its printed seconds;
# - long timers fire at their time: 126000 s, a day exactly, three million seconds
#   (a single tempTimer of those would fire after 11 hours, at once, or overflow);
# - the same spell and label again replaces its timers, warning included; labels
#   keep theirs apart; a call with no timer stops them;
# - --warn, --recast, notes and failures show;
# - the README's script runs velmora-calc through io.popen and loadstring, and
#   hostile labels through it run nothing and show exactly or are refused aloud.
#     mudlet_lua_test.sh LUA [EMULATOR...] VELMORA_CALC
set -euo pipefail
lua=$1
shift
calc=("$@")
last=${calc[-1]}
calc[-1]=$(cd "$(dirname "$last")" && pwd)/$(basename "$last")
here=$(cd "$(dirname "$0")" && pwd)
readme="$here/../../README.md"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
{
  echo '#!/usr/bin/env bash'
  printf 'exec'
  printf ' %q' "${calc[@]}"
  echo ' "$@"'
} >"$work/bin/velmora-calc"
chmod +x "$work/bin/velmora-calc"

failed=0
passed=0
check() {
  local name=$1 expected=$2 got=$3
  if [ "$got" = "$expected" ]; then
    echo "ok: $name"
    passed=$((passed + 1))
  else
    echo "FAIL: $name"
    diff <(echo "$expected") <(echo "$got") || true
    failed=$((failed + 1))
  fi
}

# A scenario: lines "SECONDS: ARGUMENTS..." run velmora-calc with those arguments and
# load its output when the clock reaches that time; the clock then runs on to the end.
scenario() {
  local n=0 at arguments
  {
    echo "dofile([[$here/mudlet_emulation.lua]])"
    while read -r at arguments; do
      n=$((n + 1))
      eval "args=($arguments)"
      "${calc[@]}" "${args[@]}" >"$work/out$n.lua" 2>/dev/null || true
      echo "mudlet.run(${at%:})"
      echo "mudlet.load(io.open([[$work/out$n.lua]]):read('*a'))"
    done
    echo "mudlet.run(1e13)"
    echo "mudlet.report()"
  } >"$work/scenario.lua"
  "$lua" "$work/scenario.lua" 2>&1
}

# 1. Every spell at circle 20 and 3 casts: one end each, at the seconds the tintin
# format gives too.
indices=()
for i in $(seq 0 47); do indices+=("#$i"); done
got=$(scenario <<<"0: --circle 20 --casts 3 --format mudlet $(printf "'%s' " "${indices[@]}")")
expected=$("${calc[@]}" --circle 20 --casts 3 --format tintin "${indices[@]}" |
  sed -n 's/^#class {[^}]*} {assign} {#delay {[^}]*} {#showme {\(.*\)}} {\([0-9]*\)}}$/\2: \1/p' | sort -n -s -t: -k1,1)
[ "$(wc -l <<<"$expected")" -eq 48 ] || { echo "FAIL: not 48 tintin delays"; exit 1; }
check "every spell's timer fires once, at its seconds" "$expected" "$(sort -n -s -t: -k1,1 <<<"$got")"

# 2. Long timers. (101) lasts 70 minutes a cast at circle 50, 40 minutes at circle 20.
check "126000 s fire at 126000 s, not after 11 hours" \
  "126000: (101) Spirit Warding I: the total time is up" \
  "$(scenario <<<"0: --circle 50 --casts 30 --format mudlet 101")"
check "a day exactly fires after a day, not at once" \
  "86400: (101) Spirit Warding I: the total time is up" \
  "$(scenario <<<"0: --circle 20 --casts 36 --format mudlet 101")"
check "three million seconds fire then, with a warning and reminders on the way" \
  "$(for k in $(seq 1 999); do echo "$((k * 2400)): (101) Spirit Warding I: recast now, cast $((k + 1)) of 1000"; done
     echo "2399940: (101) Spirit Warding I: the total time is up in 1 minute"
     echo "2400000: (101) Spirit Warding I: the total time is up"
     echo "2999940: (101) Spirit Warding I for Ann: the total time is up in 1 minute"
     echo "3000000: (101) Spirit Warding I for Ann: the total time is up")" \
  "$(scenario <<'EOF'
0: --circle 20 --casts 1000 --warn 1 --recast --format mudlet 101
0: --circle 20 --casts 1250 --warn 1 --format mudlet --label Ann 101
EOF
)"
check "1002 casts: no reminders (at most 1000), said at once" \
  "0: (101) Spirit Warding I: no recast reminders for 1002 casts: at most 1000 are set
2404800: (101) Spirit Warding I: the total time is up" \
  "$(scenario <<<"0: --circle 20 --casts 1002 --recast --format mudlet 101")"

# 3. Recasting: the same spell and label again replaces all its timers; another label
# keeps its own; a call that sets no timer stops them.
check "a recast replaces the warning and the end; labels keep theirs apart" \
  "3420: (307) Benediction for Bob: the total time is up in 1 minute
3480: (307) Benediction for Bob: the total time is up
4420: (307) Benediction for Ann: the total time is up in 1 minute
4480: (307) Benediction for Ann: the total time is up
4480: (307) Benediction: the total time is up" \
  "$(scenario <<'EOF'
0: --circle 20 --casts 3 --format mudlet --warn 1 --label Ann 307
0: --circle 20 --casts 3 --format mudlet --warn 1 --label Bob 307
0: --circle 20 --casts 3 --format mudlet 307
1000: --circle 20 --casts 3 --format mudlet --warn 1 --label Ann 307
1000: --circle 20 --casts 3 --format mudlet 307
EOF
)"
check "a recast without --warn drops the old warning; no timer stops the reminders" \
  "1160: (307) Benediction: recast now, cast 2 of 3
1200: (307) Benediction: no timer for a total time of 0 minutes
4000: (307) Benediction for Ann: the total time is up" \
  "$(scenario <<'EOF'
0: --circle 20 --casts 3 --format mudlet --recast 307
0: --circle 20 --casts 3 --format mudlet --warn 1 --label Ann 307
520: --circle 20 --casts 3 --format mudlet --label Ann 307
1200: --circle 20 --casts 0 --format mudlet 307
EOF
)"

# 4. Notes and failures are shown; the exit status still says a spell failed.
check "failures and notes are echoed" \
  "0: velmora-calc: (613) Self Control: no casts per 4 hours at circle level \"8\": the length per cast is 0 minutes; give another circle level
0: (307) Benediction: no warning 60 minutes before the end: the total time is 46 minutes
2760: (307) Benediction: the total time is up" \
  "$(scenario <<<"0: --circle 8 --casts 3 --warn 60 --format mudlet 613 307")"
status=0
"${calc[@]}" --circle 8 --casts 3 --format mudlet 613 >/dev/null 2>&1 || status=$?
check "a failure still exits with 1" 1 "$status"

# 5. The README's script, as Mudlet runs it: its alias and trigger call velmoraBene
# with the first capture, from what was typed or from game text. Through the real
# io.popen (/bin/sh), hostile labels run nothing (no canary file appears), every
# label velmora-calc takes is shown exactly, and every one it refuses is echoed.
alias_code=$(sed -n '/^```lua$/,/^```$/p' "$readme" | sed '1d;$d')
[ -n "$alias_code" ] || { echo "FAIL: no lua block in the README"; exit 1; }
grep -q 'io.popen' <<<"$alias_code" && grep -q 'loadstring' <<<"$alias_code" ||
  { echo "FAIL: the README's script does not use io.popen and loadstring"; exit 1; }
printf '%s\n' "$alias_code" >"$work/bene.lua"
cat >"$work/alias.lua" <<EOF
dofile([[$here/mudlet_emulation.lua]])
dofile([[$work/bene.lua]])
velmoraBene("Ann")
velmoraBene("")
mudlet.run(100)
velmoraBene("Ann")
velmoraBene("O'Neil \$x")
mudlet.run(1e6)
mudlet.report()
EOF
check "the README's script sets, replaces and labels timers" \
  "$(printf '%s\n' \
    "3390: (307) Benediction: the total time is up in 1 minute 30 seconds" \
    "3480: (307) Benediction: the total time is up" \
    "3490: (307) Benediction for Ann: the total time is up in 1 minute 30 seconds" \
    "3490: (307) Benediction for O'Neil \$x: the total time is up in 1 minute 30 seconds" \
    "3580: (307) Benediction for Ann: the total time is up" \
    "3580: (307) Benediction for O'Neil \$x: the total time is up")" \
  "$(cd "$work" && PATH="$work/bin:$PATH" "$lua" alias.lua 2>&1)"

# Hostile labels (what a trigger captures from a game line, or an alias from a typed
# one), each given to Lua in a long bracket, with what the client must show: for a
# label velmora-calc takes, the end of its timer; for one it refuses, its message.
hostile=(
  "x'\$(touch pwned)'" "it's" "}" "Bob}" ";" "a;touch pwned" "\`touch pwned\`" "#" "%" "%s %d" "'" "''"
  "'\\''" "\"; touch pwned; \"" "\$HOME \${x} \$((1))" "a|touch pwned" "a&&touch pwned&" "a>pwned" "<pwned"
  "\\\\" "\\" "!! !\$ ~" "]]..os.execute('touch pwned')..[[" "-x" "--help" "*" "~root"
)
lua_list=""
warnings=""
ends=""
for label in "${hostile[@]}"; do
  lua_list+="[==[$label]==], "
  warnings+="3390: (307) Benediction for $label: the total time is up in 1 minute 30 seconds"$'\n'
  ends+="3480: (307) Benediction for $label: the total time is up"$'\n'
done
expected="$warnings$ends"
cat >"$work/hostile.lua" <<EOF
dofile([[$here/mudlet_emulation.lua]])
dofile([[$work/bene.lua]])
for _, label in ipairs({$lua_list}) do velmoraBene(label) end
mudlet.run(1e6)
mudlet.now = 0
for _, label in ipairs({"a\nb", "\27[31mRed", "Ann\225\133\159", "\239\184\143", string.rep("x", 41),
                        "Ann\0; touch pwned"}) do
  velmoraBene(label)
end
mudlet.report()
EOF
refused() {
  printf "0: velmora-calc: invalid label '%s'; a label is at most 40 characters that all show as themselves: %s\n" \
    "$1" "$2"
  echo "Try 'velmora-calc --help' for more information."
}
expected+="$(refused "a<U+000A>b" "character 2 is a line break"
  refused "<U+001B>[31mRed" "character 1 is the control character U+001B"
  refused "Ann<U+115F>" "character 4 is the blank-looking character U+115F"
  refused "<U+FE0F>" "character 1 is the invisible character U+FE0F"
  refused "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx…" "it has more than 40"
  echo "0: velmora-calc: a label cannot hold a NUL character")"
check "hostile labels through io.popen: each one taken shown exactly, each one refused told" \
  "$expected" "$(cd "$work" && PATH="$work/bin:$PATH" "$lua" hostile.lua 2>&1)"
check "no hostile label ran a command" "" "$(cd "$work" && ls -d pwned* 2>/dev/null || true)"

# 6. The emulation itself: a single long tempTimer would fail these checks.
check "the emulation wraps at 24 hours and overflows past 2^31 - 1 ms" \
  "0: day
39600: long
overflow" \
  "$("$lua" -e "dofile([[$here/mudlet_emulation.lua]])
    tempTimer(126000, function() echo('long') end) tempTimer(86400, function() echo('day') end)
    mudlet.run(200000) mudlet.report()
    if not pcall(tempTimer, 3000000, function() end) then print('overflow') end" 2>&1)"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
