#!/usr/bin/env bash
# The tintin format read by the real TinTin++ (Debian's tt++ 2.02) in a session as a
# player has one: tt++ in a pty, connected to a local game server, its keyboard
# typed at, its clock moved on by libfaketime (tintin_session.py says what is
# checked). TinTin++ runs no named delay in its startup session, which is why a
# server is needed at all.
#     tintin_test.sh TT++ LIBFAKETIME [EMULATOR...] VELMORA_CALC TINTIN_TEXTS
set -euo pipefail
tt=$1
faketime=$2
shift 2
texts_program=${!#}
calc=("${@:1:$#-1}")
here=$(cd "$(dirname "$0")" && pwd)

for tool in "$tt" "$faketime"; do
  if [ ! -e "$tool" ]; then
    # Under CI a missing tool fails, so that a green run means the test ran.
    if [ -n "${CI:-}" ]; then
      echo "FAIL: tt++ or libfaketime is missing and CI is set (run scripts/setup.sh)"
      exit 1
    fi
    echo "SKIP: tt++ or libfaketime is missing (run scripts/setup.sh)"
    exit 77
  fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The aliases call velmora-calc by name, as the README writes them.
mkdir "$work/bin"
last=${calc[-1]}
calc[-1]=$(cd "$(dirname "$last")" && pwd)/$(basename "$last")
# tt++'s moved clock is its own: velmora-calc (and Wine) run without libfaketime.
{
  echo '#!/usr/bin/env bash'
  printf 'exec env -u LD_PRELOAD'
  printf ' %q' "${calc[@]}"
  echo ' "$@"'
} >"$work/bin/velmora-calc"
chmod +x "$work/bin/velmora-calc"

# Descriptions that TinTin++ reads specially, each given a delay and a note.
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

session() {
  /usr/bin/python3 "$here/tintin_session.py" "$tt" "$faketime" "$work" "$work/texts" "$work/texts.tin" \
    "$here/../../README.md"
}
# A session whose TinTin++ stopped answering (status 3, seen once on a machine with a
# load of 27, not since) runs once more; a check that fails, fails.
status=0
session || status=$?
if [ "$status" -eq 3 ]; then
  echo "TinTin++ stopped answering: the session runs once more"
  status=0
  session || status=$?
fi
exit "$status"
