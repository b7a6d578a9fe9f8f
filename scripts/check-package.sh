#!/usr/bin/env bash
# Checks Velmora as a distribution would see it: builds with the default preset,
# installs into a staging tree and checks what lands where, validates the desktop
# entry and the AppStream metainfo, builds the Debian package and checks its control
# data and contents, and runs lintian on it. Exits non-zero at the first failure;
# safe to run again (the staging tree and the package are made anew each time).
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/default
stage="$build/package-check/stage"
app_id=io.github.velmora.Velmora

fail() { echo "check-package: FAIL: $*" >&2; exit 1; }
step() { echo "== $*"; }

step "Build (default preset)"
cmake --preset default >/dev/null
cmake --build --preset default

version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
[ -n "$version" ] || fail "no CPACK_PACKAGE_VERSION in $build/CPackConfig.cmake"
echo "version $version"

# What the install rules must put under the prefix, relative to it.
expected=(
  bin/velmora
  "share/applications/$app_id.desktop"
  "share/metainfo/$app_id.metainfo.xml"
  "share/icons/hicolor/scalable/apps/$app_id.svg"
  share/man/man1/velmora.1.gz
  share/doc/velmora/copyright
  share/doc/velmora/changelog.gz
)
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
echo "desktop entry valid"

step "appstreamcli validate --no-net"
# Exits non-zero on errors and on warnings.
appstreamcli validate --no-net --explain "$root/share/metainfo/$app_id.metainfo.xml" ||
  fail "appstreamcli validate"
appstreamcli validate-tree --no-net "$stage" || fail "appstreamcli validate-tree"

step "Debian package (cpack)"
rm -f "$build"/velmora_*.deb
(cd "$build" && cpack -G DEB)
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
awk '$1 !~ /^d/ && $6 != "./usr/bin/velmora" && $1 != "-rw-r--r--" {bad=1} END {exit !bad}' <<<"$listing" &&
  fail "data files that are not 644"
grep -q -- '-rwxr-xr-x .* \./usr/bin/velmora$' <<<"$listing" || fail "/usr/bin/velmora is not 755"

# The unpacked program must find every library it links, and carry no symbols.
unpacked="$build/package-check/unpacked"
rm -rf "$unpacked"
dpkg-deb -x "$deb" "$unpacked"
libraries=$(ldd "$unpacked/usr/bin/velmora")
! grep 'not found' <<<"$libraries" || fail "unresolved libraries"
file -b "$unpacked/usr/bin/velmora" | grep -q ', stripped' || fail "/usr/bin/velmora is not stripped"
echo "contents as expected"

step "lintian"
# Errors fail the check; warnings and notes are printed for a reader.
lintian --fail-on error --display-info "$deb" || fail "lintian reports errors"
echo "lintian: no errors"

echo "check-package: OK: $deb"
