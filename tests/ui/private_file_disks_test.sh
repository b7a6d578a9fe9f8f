#!/usr/bin/env bash
# Runs test_private_file's full-disk and read-only cases on real file systems of
# their own: in a private mount namespace (as root, or in a user namespace where the
# kernel allows one), a 64 KiB tmpfs that the test fills, and a tmpfs made read-only.
# Run as root, it also runs the hostile files and folders as an ordinary user
# (nobody), for whom a file of mode 000 is unreadable and / is another user's.
#
# Usage: private_file_disks_test.sh PATH-TO-TEST_PRIVATE_FILE
set -euo pipefail
test=${1:?usage: $0 PATH-TO-TEST_PRIVATE_FILE}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/full" "$work/read-only"
if [ "$(id -u)" = 0 ]; then
  # A copy that nobody may run, wherever the build lies, and a temporary folder of theirs.
  mkdir -m 755 "$work/user"
  mkdir -m 700 "$work/user/tmp"
  cp "$test" "$work/user/test_private_file"
  chmod 755 "$work" "$work/user/test_private_file"
  chown 65534:65534 "$work/user/tmp"
  TMPDIR="$work/user/tmp" setpriv --reuid=65534 --regid=65534 --clear-groups \
    "$work/user/test_private_file" hostileFiles foldersNotUsed
fi
namespace=(unshare --mount)
[ "$(id -u)" = 0 ] || namespace=(unshare --map-root-user --mount)
if ! "${namespace[@]}" true 2>/dev/null; then
  # ctest counts 77 as a skip; under CI, where the machine is meant to allow it, a
  # test that cannot run fails.
  echo "private_file_disks_test: no mount namespace may be made here" >&2
  [ -n "${CI:-}" ] && exit 1
  exit 77
fi
# shellcheck disable=SC2016 # the script is for the inner bash, which is given its arguments
exec "${namespace[@]}" bash -euo pipefail -c '
  work=$1 test=$2
  mount --make-rprivate /
  mount -t tmpfs -o size=64k,mode=700 tmpfs "$work/full"
  mount -t tmpfs -o size=64k,mode=700 tmpfs "$work/read-only"
  mkdir -p -m 700 "$work/read-only/velmora" "$work/read-only/state"
  echo "kept" > "$work/read-only/velmora/timers.json"
  chmod 600 "$work/read-only/velmora/timers.json"
  # Read-only through a bind mount of it: a user namespace may not remount the
  # tmpfs itself read-only, but may its bind mount, and a write there fails alike.
  mount --bind "$work/read-only" "$work/read-only"
  mount -o remount,bind,ro "$work/read-only"
  VELMORA_TEST_FULL_DISK=$work/full VELMORA_TEST_READ_ONLY=$work/read-only "$test" fullDisk readOnlyDisk
' bash "$work" "$test"
