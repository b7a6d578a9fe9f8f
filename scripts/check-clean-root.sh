#!/usr/bin/env bash
# The Debian package as a user gets it: installed with apt into a clean Debian 12
# root (debootstrap's minbase and nothing else, so the package's Depends must bring
# everything), the installed program started there on an X display of its own
# (Xvfb and openbox on this machine, the program inside the root through chroot),
# checked to paint its window, and closed through the window manager, after which
# it must end with status 0. Every other program the package installs runs there
# too: velmora-calc --version and a calculation.
#
# Needs root (debootstrap, chroot, mount). The root is made once and kept under
# /var/cache/velmora (see scripts/clean_root.sh).
#
# Usage: scripts/check-clean-root.sh [PACKAGE.deb]   (default: build/package/velmora_*.deb)
set -euo pipefail
cd "$(dirname "$0")/.."
source tests/desktop/x_session.sh

source scripts/clean_root.sh

step() { echo "== $*"; }

[ "$(id -u)" = 0 ] || skip "needs root for debootstrap, chroot and mount"
require_commands debootstrap chroot mount tar Xvfb xauth mcookie openbox wmctrl xdotool xprop import identify
deb=${1:-$(ls build/package/velmora_*.deb 2>/dev/null | head -n 1 || true)}
[ -f "$deb" ] || fail "no package ${deb:-build/package/velmora_*.deb} (scripts/check-package.sh builds it)"

make_root_tarball
share_host_archives
begin_session 600
trap 'status=$?; remove_root; (exit $status); stop_session' EXIT

step "Unpack the clean root"
unpack_root
mount_in_root proc -t proc proc
bind_in_root /dev dev
bind_in_root "$root_archives" var/cache/apt/archives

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
bind_in_root /tmp/.X11-unix tmp/.X11-unix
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
