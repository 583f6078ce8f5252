#!/usr/bin/env bash
# A write that fails halfway (the disk is full) leaves the old file exactly
# as it was and no temporary file behind; a write that fits replaces it.
# Runs the desktop probe under the run's Wine on a 128 KB tmpfs; skips (77)
# where no tmpfs can be mounted.
#   full_disk_test.sh <wine-env-dir> <work-dir> <desktop_probe.exe>
set -u
env_dir=$1 work=$2 probe=$3
here=$(cd "$(dirname "$0")/.." && pwd)
disk="$work/disk"
mkdir -p "$disk"
if ! mount -t tmpfs -o size=128k lumo-full-disk "$disk" 2>/dev/null; then
  echo "skipped: cannot mount a small tmpfs here"
  exit 77
fi
trap 'umount "$disk"' EXIT

winpath() { printf 'Z:%s' "$1" | tr '/' '\\'; }
failed=0
check() {  # check <name> <expected> <actual>
  if [ "$2" = "$3" ]; then echo "ok: $1"; else echo "FAILED: $1: expected [$2], got [$3]"; failed=1; fi
}
probe_write_kb() {  # probe_write_kb <kilobytes> -> prints the probe's result
  rm -f "$work/result"
  LUMO_PROBE_RESULT=$(winpath "$work/result") \
    "$here/wine-run.sh" "$env_dir" "$probe" write-kb "$(winpath "$disk/lumoplay.ini")" "$1" \
    >/dev/null 2>&1
  cat "$work/result" 2>/dev/null
}

old=$'logo.bmp\r\n0\r\n5\r\n100\r\n25\r\n0\r\n0\r\n0\r\n0\r\n\r\n\r\nE&xit\r\n\r\n\r\n\r\n'
printf '%s' "$old" >"$disk/lumoplay.ini"

check "a write larger than the free space fails" 0 "$(probe_write_kb 512)"
check "the old file is untouched" "$(printf '%s' "$old" | md5sum)" "$(md5sum <"$disk/lumoplay.ini")"
check "no temporary file is left" "lumoplay.ini" "$(ls -A "$disk")"

check "a write that fits succeeds" 1 "$(probe_write_kb 16)"
check "the file holds the new text" 16384 "$(stat -c %s "$disk/lumoplay.ini")"
check "no temporary file is left after success" "lumoplay.ini" "$(ls -A "$disk")"

# A copy that does not fit fails the same way.
head -c 524288 /dev/zero >"$work/big.bin"
rm -f "$work/result"
LUMO_PROBE_RESULT=$(winpath "$work/result") \
  "$here/wine-run.sh" "$env_dir" "$probe" copy "$(winpath "$work/big.bin")" \
  "$(winpath "$disk/lumoplay.ini")" >/dev/null 2>&1
check "a copy larger than the free space fails" 0 "$(cat "$work/result" 2>/dev/null)"
check "the old file is untouched by the copy" 16384 "$(stat -c %s "$disk/lumoplay.ini")"
check "no temporary file is left by the copy" "lumoplay.ini" "$(ls -A "$disk")"

if [ $failed -eq 0 ]; then echo "9 passed, 0 failed"; else echo "some checks failed"; fi
exit $failed
