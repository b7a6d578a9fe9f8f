# shellcheck shell=bash
# A clean Debian 12 root for the checks that run in one (scripts/check-clean-root.sh,
# scripts/check-readme-clean-root.sh): debootstrap's minbase from the Debian mirror
# this machine's apt uses, made once and kept as a tarball under /var/cache/velmora
# (or $VELMORA_ROOT_CACHE) together with the packages apt fetches into such roots, so
# that a later run only unpacks it and installs from the cache. Needs root.
#
# Sourced after tests/desktop/x_session.sh (for fail).

root_cache=${VELMORA_ROOT_CACHE:-/var/cache/velmora}
root_tarball="$root_cache/debian-12-minbase-updates-security.tar"
root_archives="$root_cache/apt-archives"

# debian_mirror [SUITE]: the first mirror this machine's apt takes that suite of Debian
# 12 from (bookworm unless told), or the default one.
debian_mirror() {
  python3 - "${1:-bookworm}" <<'PY'
import glob, re, sys
suite = sys.argv[1]
mirrors = []
for name in ["/etc/apt/sources.list"] + sorted(glob.glob("/etc/apt/sources.list.d/*.list")):
    try:
        lines = open(name).read().splitlines()
    except OSError:
        continue
    for line in lines:
        m = re.match(r"\s*deb\s+(?:\[[^\]]*\]\s+)?(\S+)\s+" + re.escape(suite) + r"\s", line + " ")
        if m:
            mirrors.append(m.group(1))
for name in sorted(glob.glob("/etc/apt/sources.list.d/*.sources")):
    for stanza in open(name).read().split("\n\n"):
        fields = {k.lower(): v.split() for k, v in re.findall(r"^([A-Za-z-]+):\s*(.*)$", stanza, re.M)}
        if "deb" in fields.get("types", []) and suite in fields.get("suites", []):
            mirrors += fields.get("uris", [])
default = "http://deb.debian.org/debian-security" if suite.endswith("-security") else "http://deb.debian.org/debian"
print(mirrors[0] if mirrors else default)
PY
}

# make_root_tarball: the tarball of a fresh minbase root, unless it is there already.
make_root_tarball() {
  mkdir -p "$root_cache" "$root_archives/partial"
  [ ! -f "$root_tarball" ] || return 0
  local mirror made
  mirror=$(debian_mirror)
  echo "== A clean Debian 12 root from $mirror, kept as $root_tarball"
  made=$(mktemp -d "$root_cache/root.XXXXXX")
  debootstrap --variant=minbase bookworm "$made" "$mirror" >"$root_cache/debootstrap.log" 2>&1 ||
    { tail -n 20 "$root_cache/debootstrap.log" >&2; rm -rf "$made"; fail "debootstrap"; }
  # The updates and security suites too, as on any installed Debian 12.
  echo "deb $mirror bookworm-updates main" >>"$made/etc/apt/sources.list"
  echo "deb $(debian_mirror bookworm-security) bookworm-security main" >>"$made/etc/apt/sources.list"
  tar -C "$made" -cf "$root_tarball.part" .
  mv "$root_tarball.part" "$root_tarball"
  rm -rf "$made"
}

# The packages this machine's apt has already fetched are put into the roots' cache
# too (as hard links where they can be), so that a root installs them from there
# instead of from the mirror. apt checks each against the root's own index, and
# fetches anew what does not match.
share_host_archives() {
  local deb
  for deb in /var/cache/apt/archives/*.deb; do
    [ -f "$deb" ] || continue
    [ -e "$root_archives/${deb##*/}" ] ||
      ln "$deb" "$root_archives/" 2>/dev/null || cp "$deb" "$root_archives/" 2>/dev/null || true
  done
}

root=""
root_mounts=()

# unpack_root: the clean root unpacked into a new folder, $root.
unpack_root() {
  root=$(mktemp -d "${TMPDIR:-/tmp}/velmora-root.XXXXXX")
  tar -C "$root" -xf "$root_tarball"
  # The root folder as on any machine: mktemp made it for root alone.
  chmod 755 "$root"
  cp /etc/resolv.conf "$root/etc/resolv.conf"
}

# mount_in_root TARGET MOUNT-ARGUMENTS...: a mount at $root/TARGET, undone by
# remove_root.
mount_in_root() {
  local target="$root/$1"
  shift
  mkdir -p "$target"
  mount "$@" "$target"
  root_mounts+=("$target")
}

# bind_in_root SOURCE TARGET: SOURCE shown at $root/TARGET.
bind_in_root() {
  mount_in_root "$2" --bind "$1"
}

# Unmounts what was mounted into the root, newest first (lazily, so that a program
# still running in it cannot keep a mount), and removes the root only when nothing
# is mounted under it any more: removing it through a bind mount would remove the
# files of this machine that the mount shows.
remove_root() {
  local i
  [ -n "$root" ] || return 0
  for ((i = ${#root_mounts[@]} - 1; i >= 0; i--)); do
    umount -l "${root_mounts[i]}" 2>/dev/null || true
  done
  root_mounts=()
  if awk -v root="$root" '$2 == root || index($2, root "/") == 1 {found = 1} END {exit !found}' /proc/self/mounts; then
    echo "clean root: $root still has mounts; left in place" >&2
  else
    rm -rf "$root"
  fi
}

# enter_root COMMAND...: COMMAND with the root as its whole file system: in a mount
# namespace of its own whose root the root is made (pivot_root), not merely
# chroot'ed into, so that what a program may do on a machine of its own it may do
# there too: the kernel lets no chroot'ed process make a user namespace, say, which
# tests of private mounts need. The mounts under the root come along; this
# machine's file system is unmounted from the namespace's view, and nothing done
# there reaches this machine's mounts.
enter_root() {
  unshare --mount --propagation private -- /bin/sh -ec '
    new_root=$1
    shift
    mount --rbind "$new_root" "$new_root"
    cd "$new_root"
    mkdir -p .machine-root
    pivot_root . .machine-root
    cd /
    umount -l /.machine-root
    rmdir /.machine-root
    exec "$@"' enter_root "$root" "$@"
}

# in_root COMMAND...: COMMAND in the root as its root user, with a bare environment.
in_root() {
  chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"
}
