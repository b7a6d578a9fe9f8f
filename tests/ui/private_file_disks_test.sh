#!/usr/bin/env bash
# Runs test_private_file's full-disk and read-only cases on real file systems of
# their own: in a private mount namespace (as root, or in a user namespace where the
# kernel allows one), a 64 KiB tmpfs that the test fills, and a tmpfs made read-only.
#
# Usage: private_file_disks_test.sh PATH-TO-TEST_PRIVATE_FILE
set -euo pipefail
test=${1:?usage: $0 PATH-TO-TEST_PRIVATE_FILE}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/full" "$work/read-only"
namespace=(unshare --mount)
[ "$(id -u)" = 0 ] || namespace=(unshare --map-root-user --mount)
if ! "${namespace[@]}" true 2>/dev/null; then
  echo "private_file_disks_test: no mount namespace may be made here" >&2
  exit 1
fi
exec "${namespace[@]}" bash -euo pipefail -c '
  work=$1 test=$2
  mount --make-rprivate /
  mount -t tmpfs -o size=64k,mode=700 tmpfs "$work/full"
  mount -t tmpfs -o size=64k,mode=700 tmpfs "$work/read-only"
  mkdir -p -m 700 "$work/read-only/velmora" "$work/read-only/state"
  echo "kept" > "$work/read-only/velmora/timers.json"
  chmod 600 "$work/read-only/velmora/timers.json"
  mount -o remount,ro "$work/read-only"
  VELMORA_TEST_FULL_DISK=$work/full VELMORA_TEST_READ_ONLY=$work/read-only "$test" fullDisk readOnlyDisk
' bash "$work" "$test"
