#!/usr/bin/env bash
# The win32 preset's zip: made by cpack, holding the player, the designer
# and the disc tool, the authors' guide with CR LF line ends beside them, and
# the demo menu.
#   zip_test.sh <build dir> <work dir>
set -uo pipefail
build=$1
work=$2
rm -rf "$work" && mkdir -p "$work"
cpack --config "$build/CPackConfig.cmake" -G ZIP -B "$work" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; exit 1; }
zip=$(ls "$work"/LUMOmenu-*-win32.zip 2>/dev/null | head -1)
[ -n "$zip" ] || { echo "FAILED: no LUMOmenu-<version>-win32.zip"; exit 1; }
unzip -Z1 "$zip" | sort >"$work/contents.txt"
fail=0
for f in LUMOplay.exe LUMOedit.exe lumo.exe lumoread.txt demo/lumoplay.ini demo/lumo2.ini demo/logo.bmp \
         demo/logo2.bmp demo/docs/readme.txt; do
  if grep -qx "$f" "$work/contents.txt"; then echo "ok: $f"; else echo "FAILED: $f missing"; fail=1; fi
done
unzip -p "$zip" lumoread.txt >"$work/lumoread.txt"
lines=$(wc -l <"$work/lumoread.txt")
crlf=$(grep -c $'\r$' "$work/lumoread.txt")
if [ "$lines" -gt 100 ] && [ "$lines" -eq "$crlf" ]; then
  echo "ok: lumoread.txt, $lines lines, every one ending in CR LF"
else
  echo "FAILED: lumoread.txt has $lines lines, $crlf with CR LF"
  fail=1
fi
# The one guide of both packages, only its line ends changed.
guide=$(dirname "$0")/../lumoread.txt
if tr -d '\r' <"$work/lumoread.txt" | cmp -s - "$guide"; then
  echo "ok: lumoread.txt is packaging/lumoread.txt"
else
  echo "FAILED: lumoread.txt differs from packaging/lumoread.txt"
  fail=1
fi
exit $fail
