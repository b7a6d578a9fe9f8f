#!/usr/bin/env bash
# The tintin format read by the real TinTin++ (Debian's tt++ 2.02), in a session as a
# player has one: TinTin++ runs no named delay in its startup session. Checked
# through what TinTin++ itself prints:
# - the README's alias route: #script runs velmora-calc, the delay is listed with the
#   printed name, text and seconds (rounded, not cut), and when it ends its line shows;
#   giving the spell again replaces it; a total of 0 or less is a #nop, taken silently;
# - every spell's line is taken as printed, and shows exactly its description;
# - descriptions the catalogue does not have (braces, ";", "$v", "<088>"...) are shown
#   exactly, and their #nop notes stay silent.
#     tintin_test.sh TT++ [EMULATOR...] VELMORA_CALC TINTIN_TEXTS
set -euo pipefail
tt=$1
shift
texts_program=${!#}
calc=("${@:1:$#-1}")

if [ ! -x "$tt" ]; then
  # Under CI a missing tool fails, so that a green run means the test ran.
  if [ -n "${CI:-}" ]; then
    echo "FAIL: tt++ is missing and CI is set (run scripts/setup.sh)"
    exit 1
  fi
  echo "SKIP: tt++ is missing (run scripts/setup.sh)"
  exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The alias calls velmora-calc by name, as the README writes it.
mkdir "$work/bin"
{
  echo '#!/usr/bin/env bash'
  printf 'exec'
  printf ' %q' "${calc[@]}"
  echo ' "$@"'
} >"$work/bin/velmora-calc"
chmod +x "$work/bin/velmora-calc"

# tt++ -H (nohup mode) needs no terminal and reads no keyboard; -G leaves out the
# greeting. What it shows, a line each, without its terminal codes, blank lines and
# session messages, and not wrapped at its 80 columns. The session runs sleep in a
# pty, standing in for a game.
tintin() {
  printf '%s\n' '#run {game} {sleep 60}' '#config {wordwrap} {off}' >"$work/run.tin"
  cat >>"$work/run.tin"
  HOME=$work PATH="$work/bin:$PATH" timeout 30 "$tt" -H -G "$work/run.tin" </dev/null 2>&1 |
    sed -e 's/\x1b\[[0-?]*[ -/]*[@-~]//g' -e 's/\x1b\][^\x07]*\x07//g' -e 's/\x1b[=>]//g' -e 's/\r//g' |
    { grep -v -e '^$' -e '^#TRYING TO LAUNCH ' -e "^#SESSION '[^']*' " || true; }
}

failed=0
check() {
  local name=$1 expected=$2 got=$3
  if [ "$got" = "$expected" ]; then
    echo "ok: $name"
  else
    echo "FAIL: $name"
    diff <(echo "$expected") <(echo "$got") || true
    failed=1
  fi
}

# 1. The alias (entries whose total is 0.06 minutes, 3.6 seconds, so that it ends
# soon), given twice; before it, two notes for totals of 0 and of less.
for entries in "--circle 0 --casts 0" "--circle 20 --casts -1"; do
  # shellcheck disable=SC2086 # the entries are words
  line=$("${calc[@]}" $entries --format tintin 101)
  [[ $line == "#nop {"* ]] || { echo "FAIL: $entries gives no #nop: $line"; exit 1; }
done
got=$(tintin <<'EOF'
#script {velmora-calc --circle 0 --casts 0 --format tintin 101}
#script {velmora-calc --circle 20 --casts -1 --format tintin 101}
#alias {bene} {#script {velmora-calc --circle -20 --casts 0.01 --format tintin 307}}
bene
bene
#ticker
#delay {zzz} {#end {\}} {6}
EOF
)
check "the alias sets one delay of 4 seconds, which shows its line; #nop is silent" \
  "$(printf '%s\n' \
    '################################### TICKERS ####################################' \
    '#TICKER {velmora 307} {#showme {(307) Benediction: the total time is up}} {4}' \
    '(307) Benediction: the total time is up')" "$got"

# 2. Every spell: TinTin++ lists each line as printed; the same lines due in a second
# instead show their texts.
indices=()
for i in $(seq 0 47); do indices+=("#$i"); done
lines=$("${calc[@]}" --circle 20 --casts 3 --format tintin "${indices[@]}")
[ "$(grep -c '^#delay ' <<<"$lines")" -eq 48 ] || { echo "FAIL: not 48 delays:"; echo "$lines"; exit 1; }
sed -E 's/\{[0-9]+\}$/{1}/' <<<"$lines" >"$work/soon.tin"
got=$(tintin <<EOF
#script {velmora-calc --circle 20 --casts 3 --format tintin$(printf " '%s'" "${indices[@]}")}
#ticker
#showme {== shown}
#script {cat $work/soon.tin}
#delay {zzz} {#end {\\}} {3}
EOF
)
listed=$(sed -e '/^== shown$/,$d' -e '/^#* TICKERS #*$/d' <<<"$got" | sort)
shown=$(sed '1,/^== shown$/d' <<<"$got" | sort)
check "every spell's line is listed as printed" "$(sort <<<"${lines//#delay /#TICKER }")" "$listed"
check "every spell's line shows its description" \
  "$("${calc[@]}" --circle 20 --casts 3 --format tsv "${indices[@]}" | cut -f2 | sed '1d; s/$/: the total time is up/' | sort)" \
  "$shown"

# 3. Texts that TinTin++ reads specially, each a description with its delay and note.
cat >"$work/texts" <<'EOF'
a}b{c
}}} unbalanced {{
x;#end
x}; #end; #showme {injected
$v @f{x} %1 %0 &v *v &&1 $$v
back\slash \x7B \n \ at the end\
say "hi" 'it's' `pwd`
<088>red<099> <F00f> a < b > c
#showme injected
EOF
"${calc[@]:0:${#calc[@]}-1}" "$texts_program" <"$work/texts" >"$work/texts.tin"
got=$(tintin <<EOF
#variable {v} {VAR}
#function {f} {#return FUN}
#script {cat $work/texts.tin}
#delay {zzz} {#end {\\}} {3}
EOF
)
check "descriptions with special characters are shown exactly; their notes are silent" \
  "$(sed 's/$/: the total time is up/' "$work/texts" | sort)" "$(sort <<<"$got")"

[ "$failed" -eq 0 ] || exit 1
echo "4 passed, 0 failed"
