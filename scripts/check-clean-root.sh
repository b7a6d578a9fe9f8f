#!/usr/bin/env bash
# The Debian package as a user gets it: installed with apt into a clean Debian 12
# root (debootstrap's minbase and nothing else, so the package's Depends must bring
# everything), the installed program started there on an X display of its own
# (Xvfb and openbox on this machine, the program inside the root through chroot),
# checked to paint its window, and closed through the window manager, after which
# it must end with status 0. Every other program the package installs runs there
# too: velmora-calc --version and a calculation.
#
# Needs root (debootstrap, chroot, mount). The root is made once from the Debian
# mirror this machine's apt uses and kept as a tarball under /var/cache/velmora (or
# $VELMORA_ROOT_CACHE), with the packages apt fetches into it, so a later run only
# unpacks it and installs from the cache.
#
# Usage: scripts/check-clean-root.sh [PACKAGE.deb]   (default: build/package/velmora_*.deb)
set -euo pipefail
cd "$(dirname "$0")/.."
source tests/desktop/x_session.sh

cache=${VELMORA_ROOT_CACHE:-/var/cache/velmora}
tarball="$cache/debian-12-minbase.tar"
archives="$cache/apt-archives"

step() { echo "== $*"; }

[ "$(id -u)" = 0 ] || skip "needs root for debootstrap, chroot and mount"
require_commands debootstrap chroot mount tar Xvfb xauth mcookie openbox wmctrl xdotool xprop import identify
deb=${1:-$(ls build/package/velmora_*.deb 2>/dev/null | head -n 1 || true)}
[ -f "$deb" ] || fail "no package ${deb:-build/package/velmora_*.deb} (scripts/check-package.sh builds it)"

# The first mirror this machine's apt takes Debian 12 (bookworm) from.
debian_mirror() {
  python3 - <<'PY'
import glob, re
mirrors = []
for name in ["/etc/apt/sources.list"] + sorted(glob.glob("/etc/apt/sources.list.d/*.list")):
    try:
        lines = open(name).read().splitlines()
    except OSError:
        continue
    for line in lines:
        m = re.match(r"\s*deb\s+(?:\[[^\]]*\]\s+)?(\S+)\s+bookworm\s", line + " ")
        if m:
            mirrors.append(m.group(1))
for name in sorted(glob.glob("/etc/apt/sources.list.d/*.sources")):
    for stanza in open(name).read().split("\n\n"):
        fields = {k.lower(): v.split() for k, v in re.findall(r"^([A-Za-z-]+):\s*(.*)$", stanza, re.M)}
        if "deb" in fields.get("types", []) and "bookworm" in fields.get("suites", []):
            mirrors += fields.get("uris", [])
print(mirrors[0] if mirrors else "http://deb.debian.org/debian")
PY
}

mkdir -p "$cache" "$archives/partial"
if [ ! -f "$tarball" ]; then
  mirror=$(debian_mirror)
  step "A clean Debian 12 root from $mirror, kept as $tarball"
  made=$(mktemp -d "$cache/root.XXXXXX")
  debootstrap --variant=minbase bookworm "$made" "$mirror" >"$cache/debootstrap.log" 2>&1 ||
    { tail -n 20 "$cache/debootstrap.log" >&2; rm -rf "$made"; fail "debootstrap"; }
  # The updates suite too, as on any installed Debian 12.
  echo "deb $mirror bookworm-updates main" >>"$made/etc/apt/sources.list"
  tar -C "$made" -cf "$tarball.part" .
  mv "$tarball.part" "$tarball"
  rm -rf "$made"
fi

begin_session 600
root=$(mktemp -d "${TMPDIR:-/tmp}/velmora-root.XXXXXX")
mounted=()
# Unmounts what was mounted into the root, newest first (lazily, so that a program
# still running in it cannot keep a mount), and removes the root only when nothing
# is mounted under it any more: removing it through a bind mount would remove the
# files of this machine that the mount shows.
remove_root() {
  local i
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
    umount -l "${mounted[i]}" 2>/dev/null || true
  done
  mounted=()
  if awk -v root="$root" '$2 == root || index($2, root "/") == 1 {found = 1} END {exit !found}' /proc/self/mounts; then
    echo "check-clean-root: $root still has mounts; left in place" >&2
  else
    rm -rf "$root"
  fi
}
trap 'status=$?; remove_root; (exit $status); stop_session' EXIT
bind() {
  mkdir -p "$2"
  mount --bind "$1" "$2"
  mounted+=("$2")
}

step "Unpack the clean root"
tar -C "$root" -xf "$tarball"
mount -t proc proc "$root/proc"
mounted+=("$root/proc")
bind /dev "$root/dev"
bind "$archives" "$root/var/cache/apt/archives"
cp /etc/resolv.conf "$root/etc/resolv.conf"
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"; }

step "apt-get install ./$(basename "$deb") in the root"
cp "$deb" "$root/tmp/"
in_root apt-get -q update >/dev/null
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
  "/tmp/$(basename "$deb")" >"$session_dir/apt.log" 2>&1 || { tail -n 30 "$session_dir/apt.log" >&2; fail "apt-get install"; }
echo "installed: $(in_root dpkg-query -W -f='${Package} ${Version}' velmora)," \
  "with $(in_root dpkg-query -W -f='${Package}\n' | wc -l) packages in the root"
[ -x "$root/usr/bin/velmora" ] || fail "no /usr/bin/velmora in the root"

step "The installed velmora on an X display"
start_display 1024 768
start_openbox
mkdir -p "$root/tmp/.X11-unix"
bind /tmp/.X11-unix "$root/tmp/.X11-unix"
cp "$XAUTHORITY" "$root/tmp/Xauthority"
start_program velmora chroot "$root" env -i PATH=/usr/bin:/bin HOME=/root LANG=C.UTF-8 \
  DISPLAY="$DISPLAY" XAUTHORITY=/tmp/Xauthority /usr/bin/velmora
wait_until 30 "the installed velmora shows its window" windows_of "$program_pid" Velmora
window=$(windows_of "$program_pid" Velmora | head -n 1)
shot="$session_dir/installed-velmora.png"
# A painted window has its texts, lines and menu bar: many colours. An unpainted one
# is a plain fill.
painted() {
  import -window "$window" "$shot" 2>/dev/null && [ "$(identify -format %k "$shot")" -ge 16 ]
}
wait_until 20 "the installed velmora paints its window" painted
echo "window $window painted: $(identify -format '%w x %h, %k colours' "$shot")"
[ -z "${VELMORA_SCREENSHOT:-}" ] || cp "$shot" "$VELMORA_SCREENSHOT"
close_through_wm "$program_pid" "$window"
[ "$exit_status" -eq 0 ] || fail "the installed velmora ended with status $exit_status when closed"
echo "closed through the window manager: status 0"

if [ -x "$root/usr/bin/velmora-calc" ]; then
  step "The installed velmora-calc"
  version=$(in_root velmora-calc --version) || fail "velmora-calc --version"
  echo "$version"
  grep -q '3\.5\.1' <<<"$version" || fail "velmora-calc --version does not say 3.5.1"
  result=$(in_root velmora-calc --circle 20 --casts 3 Benediction) || fail "velmora-calc --circle 20 --casts 3 Benediction"
  echo "$result"
  grep -q '(307) Benediction' <<<"$result" || fail "velmora-calc does not name (307) Benediction"
  grep -qw 58 <<<"$result" || fail "velmora-calc does not give the total 58 for (307) at circle 20, 3 casts"
fi

echo "check-clean-root: OK: $(basename "$deb") installs, starts, paints and closes with status 0 in a clean Debian 12 root"
