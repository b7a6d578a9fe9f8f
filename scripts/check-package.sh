#!/usr/bin/env bash
# Checks Velmora as a distribution would see it: builds the package preset with
# Debian's hardening flags, installs into a staging tree and checks what lands where,
# validates the desktop entry and the AppStream metainfo, builds the Debian package
# and checks its control data and contents, runs hardening-check on its programs and
# lintian on it, and builds it a second time from nothing to show that the two
# packages are the same to the byte. Exits non-zero at the first failure; safe to
# run again (the build trees, the staging tree and the packages are made anew).
#
# Debian's way of building: the compiler and linker flags are dpkg-buildflags' with
# every hardening feature (stack protector, _FORTIFY_SOURCE, RELRO, BIND_NOW, PIE),
# and SOURCE_DATE_EPOCH is the time of the latest packaging/changelog entry, which
# CPack and rcc write for every time stamp. The package is build/package/velmora_*.deb.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/package
stage="$build/package-check/stage"
app_id=io.github.velmora.Velmora

fail() { echo "check-package: FAIL: $*" >&2; exit 1; }
step() { echo "== $*"; }

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l packaging/changelog -S Timestamp)
export SOURCE_DATE_EPOCH
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)

# build_package DIR: configures and builds the package preset from nothing in DIR.
# The build directory's own path is mapped away as dpkg-buildflags maps the source
# directory's, so that no path reaches the debugging data, and through it the build
# ID, which the stripped program keeps.
build_package() {
  local dir=$1
  rm -rf "$dir"
  mkdir -p "$dir"
  cmake --preset package -B "$dir" \
    -DCMAKE_CXX_FLAGS="$cxxflags -ffile-prefix-map=$(realpath "$dir")=build" \
    -DCMAKE_EXE_LINKER_FLAGS="$ldflags" -DCMAKE_SHARED_LINKER_FLAGS="$ldflags" >/dev/null
  cmake --build "$dir"
}

# make_deb DIR: the Debian package of the build in DIR; prints its path.
make_deb() {
  local dir=$1
  rm -f "$dir"/velmora_*.deb
  (cd "$dir" && cpack -G DEB >/dev/null)
  ls "$dir"/velmora_*.deb
}

step "Build (package preset, SOURCE_DATE_EPOCH $SOURCE_DATE_EPOCH)"
echo "CXXFLAGS: $cxxflags"
echo "LDFLAGS:  $ldflags"
build_package "$build"

version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
[ -n "$version" ] || fail "no CPACK_PACKAGE_VERSION in $build/CPackConfig.cmake"
echo "version $version"

# What the install rules must put under the prefix, relative to it.
expected=(
  bin/velmora
  bin/velmora-calc
  "share/applications/$app_id.desktop"
  "share/metainfo/$app_id.metainfo.xml"
  "share/icons/hicolor/scalable/apps/$app_id.svg"
  share/man/man1/velmora.1.gz
  share/man/man1/velmora-calc.1.gz
  share/doc/velmora/copyright
  share/doc/velmora/changelog.gz
  share/lintian/overrides/velmora
  share/man/de/man1/velmora.1.gz
)
# The page's static site (web/build_site.py writes it).
for f in index.html velmora.css velmora-core.wasm manifest.webmanifest service-worker.js \
    about.svg icons/velmora-32.png icons/velmora-256.png icons/velmora.svg; do
  expected+=("share/velmora/web/$f")
done
for size in 16 32 48 64 128 256; do
  expected+=("share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done

step "Install into a staging tree"
rm -rf "$stage"
DESTDIR="$PWD/$stage" cmake --install "$build" --prefix /usr
root="$stage/usr"

for f in "${expected[@]}"; do
  [ -f "$root/$f" ] || fail "not installed: /usr/$f"
done
actual=$(cd "$root" && find . -type f | sed 's|^\./||' | sort)
wanted=$(printf '%s\n' "${expected[@]}" | sort)
[ "$actual" = "$wanted" ] || fail "installed files differ from the expected list:
$(diff <(echo "$wanted") <(echo "$actual") || true)"
[ -x "$root/bin/velmora" ] || fail "/usr/bin/velmora is not executable"
writable=$(find "$root" -perm /022)
[ -z "$writable" ] || fail "group- or world-writable files: $writable"
for size in 16 32 48 64 128 256; do
  png="$root/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
  file -b "$png" | grep -q "PNG image data, $size x $size," || fail "$png is not a $size x $size PNG: $(file -b "$png")"
done
grep -q "<release version=\"$version\"" "$root/share/metainfo/$app_id.metainfo.xml" ||
  fail "the metainfo has no release $version"
changelog_version=$(dpkg-parsechangelog -l packaging/changelog -S Version)
[ "$changelog_version" = "$version" ] ||
  fail "packaging/changelog's latest entry is $changelog_version, the project is $version"
echo "staging tree as expected: ${#expected[@]} files"

step "desktop-file-validate"
# Exits non-zero on errors; warnings and hints are printed.
desktop-file-validate "$root/share/applications/$app_id.desktop" || fail "desktop-file-validate"
grep -qx "Icon=$app_id" "$root/share/applications/$app_id.desktop" || fail "the desktop entry's Icon is not $app_id"
# The launcher shows the entry in the desktop's language.
for key in Name GenericName Comment Keywords; do
  grep -q "^$key\[de\]=." "$root/share/applications/$app_id.desktop" || fail "the desktop entry has no $key[de]"
done
echo "desktop entry valid"

step "appstreamcli validate --pedantic --no-net"
# Exits non-zero on errors and on warnings; here every note, down to the pedantic
# ones, counts. One is kept on purpose: the component ID has capitals
# (io.github.velmora.Velmora), as the desktop entry's and the icons' names, which
# launchers and installed systems know Velmora by, have had from the start.
appstreamcli validate --pedantic --no-net "$root/share/metainfo/$app_id.metainfo.xml" \
  >"$build/appstream.txt" 2>&1 || { cat "$build/appstream.txt" >&2; fail "appstreamcli validate"; }
notes=$(grep -E '^[EWIP]: ' "$build/appstream.txt" | grep -vxF "P: $app_id:4: cid-contains-uppercase-letter $app_id" || true)
[ -z "$notes" ] || { cat "$build/appstream.txt" >&2; fail "appstreamcli validate --pedantic has notes"; }
appstreamcli validate-tree --no-net "$stage" || fail "appstreamcli validate-tree"
grep -q '<summary xml:lang="de">' "$root/share/metainfo/$app_id.metainfo.xml" || fail "the metainfo has no German summary"

step "Debian package (cpack)"
make_deb "$build" >/dev/null
arch=$(dpkg --print-architecture)
deb="$build/velmora_${version}_${arch}.deb"
[ -f "$deb" ] || fail "cpack made no $deb"

step "Control data"
dpkg-deb -I "$deb"
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = velmora ] || fail "Package is $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version is $(field Version)"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture is $(field Architecture)"
depends=$(field Depends)
echo "Depends: $depends"
# dpkg-shlibdeps computes the libraries from what the program links; the fonts are
# listed by hand.
depends_names=$(sed 's/ *([^)]*)//g; s/ *[,|] */\n/g' <<<"$depends")
for package in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 libc6 fonts-dejavu-core fonts-dejavu-extra; do
  grep -qxF "$package" <<<"$depends_names" || fail "Depends lacks $package: $depends"
done
for f in Maintainer Section Priority Description Installed-Size; do
  [ -n "$(field "$f")" ] || fail "no $f field"
done

step "Contents"
dpkg-deb -c "$deb"
listing=$(dpkg-deb -c "$deb")
in_deb=$(awk '$1 !~ /^d/ {print $6}' <<<"$listing" | sed 's|^\./usr/||' | sort)
[ "$in_deb" = "$wanted" ] || fail "the package's files differ from the expected list:
$(diff <(echo "$wanted") <(echo "$in_deb") || true)"
awk '$2 != "root/root" {bad=1} END {exit !bad}' <<<"$listing" && fail "files not owned by root/root"
awk '$1 ~ /^d/ && $1 != "drwxr-xr-x" {bad=1} END {exit !bad}' <<<"$listing" &&
  fail "directories that are not 755"
awk '$1 !~ /^d/ && $6 !~ /^\.\/usr\/bin\// && $1 != "-rw-r--r--" {bad=1} END {exit !bad}' <<<"$listing" &&
  fail "data files that are not 644"
for program in velmora velmora-calc; do
  grep -q -- "-rwxr-xr-x .* \./usr/bin/$program\$" <<<"$listing" || fail "/usr/bin/$program is not 755"
done

# The unpacked program must find every library it links, and carry no symbols.
unpacked="$build/package-check/unpacked"
rm -rf "$unpacked"
dpkg-deb -x "$deb" "$unpacked"
for program in velmora velmora-calc; do
  libraries=$(ldd "$unpacked/usr/bin/$program")
  ! grep 'not found' <<<"$libraries" || fail "unresolved libraries of $program"
  file -b "$unpacked/usr/bin/$program" | grep -q ', stripped' || fail "/usr/bin/$program is not stripped"
done
# The installed velmora-calc computes as the README says.
[ "$("$unpacked/usr/bin/velmora-calc" --circle 20 --casts 3 --format tsv 307 | tail -n 1)" = \
  "$(printf '307\t(307) Benediction\t12\t19\t12\t58')" ] || fail "the packaged velmora-calc computes wrongly"
echo "contents as expected"

step "hardening-check"
# Every program the package installs, with PIE, the stack protector, fortified
# functions, RELRO and BIND_NOW. Two of hardening-check's findings are weighed here
# rather than taken as they stand:
# - Control flow integrity is left out (--nocfprotection). Debian 12's dpkg-buildflags
#   does not ask for -fcf-protection, and its C start files (Scrt1.o, crti.o) carry no
#   IBT/SHSTK property, so the linker drops the property from any program built on
#   Debian 12, whatever the compiler flags.
# - Fortify: every compile command must carry dpkg-buildflags' -D_FORTIFY_SOURCE. Its
#   checked functions then replace the C library calls whose sizes glibc's wrappers
#   see; a C++ program's copies go through std::string's and Qt's __builtin_memcpy and
#   __builtin_memmove, and the compiler clears a value-initialised object with
#   __builtin_memset, which no wrapper sees either (the size is the object's own), so
#   hardening-check may find only plain memcpy, memmove and memset and say "no".
#   The same holds for read, recv and poll on a buffer of a size the compiler knows
#   (a fixed block, one pollfd): glibc's wrapper proves the size at compile time and
#   then calls the plain function, which hardening-check counts as unprotected.
#   Those six are accepted; any other unprotected function fails the check.
mapfile -t programs < <(find "$unpacked/usr/bin" -type f -perm -u+x | sort)
[ ${#programs[@]} -gt 0 ] || fail "no programs in the package"
fortify=$(grep -o -- '-D_FORTIFY_SOURCE=[0-9]' <<<"$cxxflags" | head -n 1)
[ -n "$fortify" ] || fail "dpkg-buildflags gave no -D_FORTIFY_SOURCE"
unfortified=$(python3 - "$build/compile_commands.json" "$fortify" <<'PY'
import json, sys
for entry in json.load(open(sys.argv[1])):
    if sys.argv[2] not in entry["command"].split():
        print(entry["file"])
PY
)
[ -z "$unfortified" ] || fail "compiled without $fortify: $unfortified"
echo "every compile command has $fortify"
hardening-check --verbose "${programs[@]}" || true
hardening-check --nocfprotection --nofortify "${programs[@]}" >/dev/null ||
  fail "hardening-check: PIE, stack protector, RELRO or BIND_NOW missing"
for program in "${programs[@]}"; do
  report=$(hardening-check --verbose "$program" || true)
  if grep -q 'Fortify Source functions: no' <<<"$report"; then
    others=$(sed -n 's/^\tunprotected: //p' <<<"$report" | grep -vx -e memcpy -e memmove -e memset -e read -e recv -e poll || true)
    [ -z "$others" ] || fail "$program calls unfortified $others"
  fi
done
echo "hardening-check: PIE, stack protector, RELRO and BIND_NOW on every program; $fortify on every compile, unprotected only memcpy, memmove, memset, read, recv and poll; control flow integrity left out"

step "lintian --pedantic"
# Every tag fails the check, down to the pedantic ones and the notes; the package's
# own override (packaging/lintian-overrides) says why its one tag does not apply.
lintian --pedantic --display-info --fail-on error,warning,info,pedantic "$deb" >"$build/lintian.txt" 2>&1 ||
  { cat "$build/lintian.txt" >&2; fail "lintian reports tags"; }
tags=$(grep -E '^[EWIPXO]: ' "$build/lintian.txt" || true)
[ -z "$tags" ] || { cat "$build/lintian.txt" >&2; fail "lintian reports tags"; }
echo "lintian --pedantic: no tags"

step "Reproducible: a second build from nothing"
build_package "$build-again" >/dev/null
again=$(make_deb "$build-again")
first_sum=$(sha256sum <"$deb" | cut -d' ' -f1)
again_sum=$(sha256sum <"$again" | cut -d' ' -f1)
echo "sha256 $first_sum  $deb"
echo "sha256 $again_sum  $again"
if [ "$first_sum" != "$again_sum" ]; then
  for f in control.tar.xz control.tar.gz data.tar.xz data.tar.gz data.tar.zst; do
    diff <(ar p "$deb" "$f" 2>/dev/null | tar -tvJ 2>/dev/null || true) \
         <(ar p "$again" "$f" 2>/dev/null | tar -tvJ 2>/dev/null || true) || true
  done
  fail "two builds of the package differ"
fi
echo "the two packages are the same"

echo "check-package: OK: $deb"
