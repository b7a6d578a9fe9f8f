#!/usr/bin/env bash
# The README followed word for word on a fresh Debian 12 machine: in a clean root
# (debootstrap's minbase and nothing else, see scripts/clean_root.sh), a user who
# may use sudo clones the repository at the commit checked out here and runs the
# README's set-up command and its test command, scripts/setup.sh and
# scripts/test.sh, with CI set as CI sets it. Nothing this machine has installed can
# make it pass: the root sees only its own files, the kernel's /proc, /sys and
# /dev (with /dev/pts and /dev/shm), and the packages' download cache.
#
# Needs root (chroot, mount). With --as-root the same runs as the root's root user,
# who has no sudo. VELMORA_ROOT_JOBS, when set, is how many jobs the build and ctest
# in the root may use.
#
# Usage: scripts/check-readme-clean-root.sh [--as-root]
set -euo pipefail
cd "$(dirname "$0")/.."
source tests/desktop/x_session.sh
source scripts/clean_root.sh

as=user
case ${1:-} in
  --as-root) as=root ;;
  "") ;;
  *) echo "usage: $0 [--as-root]" >&2; exit 2 ;;
esac
user=newcomer

started=$(date +%s)
step() { echo "== $* (at $(( $(date +%s) - started )) s)"; }

[ "$(id -u)" = 0 ] || skip "needs root for debootstrap, chroot and mount"
require_commands debootstrap chroot mount tar git
commit=$(git rev-parse HEAD)

make_root_tarball
share_host_archives
log_dir=$(mktemp -d "${TMPDIR:-/tmp}/velmora-readme.XXXXXX")

# Every process still running in the root is ended (they are all this script's
# own, started through chroot), then the mounts are undone and the root removed.
end_root_processes() {
  local proc pid
  [ -n "$root" ] || return 0
  for proc in /proc/[0-9]*; do
    [ "$(readlink "$proc/root" 2>/dev/null)" = "$root" ] || continue
    pid=${proc#/proc/}
    kill -KILL "$pid" 2>/dev/null || true
  done
}
trap 'status=$?; end_root_processes; remove_root; exit $status' EXIT
trap 'exit 1' INT TERM

step "Unpack the clean root"
unpack_root
mount_in_root proc -t proc proc
# /dev and /sys with what is mounted under them (/dev/pts, /dev/shm), as slaves, so
# that nothing unmounted in the root is unmounted here too.
mount_in_root dev --rbind /dev
mount --make-rslave "$root/dev"
mount_in_root sys --rbind /sys
mount --make-rslave "$root/sys"
bind_in_root "$root_archives" var/cache/apt/archives

# The commit as a bundle: cloned as any repository is, and what is not committed
# here cannot reach the root.
git bundle create -q "$root/tmp/velmora.bundle" HEAD
chmod 644 "$root/tmp/velmora.bundle"

if [ "$as" = user ]; then
  step "A user, $user, who may use sudo"
  in_root apt-get -q update >/dev/null
  in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends sudo \
    >"$log_dir/sudo.log" 2>&1 || { tail -n 20 "$log_dir/sudo.log" >&2; fail "apt-get install sudo"; }
  in_root useradd --create-home --shell /bin/bash --groups sudo "$user"
  echo "$user ALL=(ALL:ALL) NOPASSWD: ALL" >"$root/etc/sudoers.d/$user"
  chmod 440 "$root/etc/sudoers.d/$user"
  get_git="sudo apt-get install -y git"
  home=/home/$user
else
  # Root has no sudo on a fresh machine; apt-get needs its package lists first.
  user=root
  get_git="apt-get update && apt-get install -y git"
  home=/root
fi

# as_newcomer SCRIPT: SCRIPT in a login shell of the user, as they would type it
# in a terminal, with CI (and the job counts, when given) passed on.
as_newcomer() {
  local keep=(CI="${CI:-true}")
  if [ -n "${VELMORA_ROOT_JOBS:-}" ]; then
    keep+=(CMAKE_BUILD_PARALLEL_LEVEL="$VELMORA_ROOT_JOBS" CTEST_PARALLEL_LEVEL="$VELMORA_ROOT_JOBS")
  fi
  local names=("${keep[@]%%=*}")
  local list
  list=$(IFS=,; echo "${names[*]}")
  enter_root /usr/bin/env -i "${keep[@]}" \
    /bin/su --login "$user" --whitelist-environment="$list" --command "$1"
}

# phase NAME SCRIPT: one of the README's commands, its output kept in a log and its
# time told.
phase() {
  local name=$1 script=$2 at status=0
  at=$(date +%s)
  step "$name: $script"
  as_newcomer "$script" >"$log_dir/$name.log" 2>&1 || status=$?
  echo "   $name took $(( $(date +%s) - at )) s, status $status"
  if [ "$status" -ne 0 ]; then
    tail -n 80 "$log_dir/$name.log" >&2
    fail "$name failed as $user in the clean root (whole log: $log_dir/$name.log)"
  fi
}

phase clone "cd ~ && $get_git && git clone /tmp/velmora.bundle velmora && git -C velmora checkout -q $commit"
phase setup "cd ~/velmora && scripts/setup.sh"
phase test "cd ~/velmora && scripts/test.sh"

summary=$(grep -E '^[0-9]+% tests passed' "$log_dir/test.log" | tail -n 1)
echo "   ctest: $summary"
echo "check-readme-clean-root: OK: as $user in $home of a clean Debian 12 root, scripts/setup.sh" \
  "and scripts/test.sh passed at $(git rev-parse --short HEAD) in $(( $(date +%s) - started )) s"
rm -rf "$log_dir"
