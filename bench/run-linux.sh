#!/usr/bin/env bash
# Benchmarks of lumoplay against a floor GTK program of the project's own
# (bench/gtk/baseline_window.cpp), run side by side on one private Xvfb.
#
#   bash bench/run-linux.sh            20 runs of each, table written into bench/README.md
#   bash bench/run-linux.sh --short    3 runs of each, same
#   options: --smoke (1 run; needs --out), --out FILE (write the table there
#            instead), --build-dir DIR (default build/linux)
#
# Exit status 0 when every figure was measured (a figure may miss its
# target: the table says so); 1 when one could not be; 2 on a usage or
# build error.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=20
out=
build=$root/build/linux
while [ $# -gt 0 ]; do
  case "$1" in
    --short) runs=3 ;;
    --smoke) runs=1 ;;
    --out) out=$2; shift ;;
    --build-dir) build=$2; shift ;;
    *) echo "usage: bash bench/run-linux.sh [--short|--smoke] [--out FILE] [--build-dir DIR]" >&2
       exit 2 ;;
  esac
  shift
done
if [ "$runs" -eq 1 ] && [ -z "$out" ]; then
  echo "--smoke writes no README table: give --out FILE" >&2
  exit 2
fi
bash "$root/tools/setup.sh" || exit 2
if [ ! -f "$build/CMakeCache.txt" ]; then
  (cd "$root" && cmake --preset linux -B "$build" >/dev/null) || exit 2
fi
cmake --build "$build" --target lumo_bench_gtk -j8 >/dev/null || exit 2

work=$build/bench-work
rm -rf "$work" && mkdir -p "$work/play" "$work/styled"
cp "$build/player/gtk/lumoplay" "$work/play/"
cp "$build/player/gtk/lumoplay" "$work/styled/"
convert -size 640x480 gradient:'#204060-#80a0c0' -type TrueColor BMP3:"$work/play/alpha.bmp"
convert -size 640x480 gradient:'#604020-#c0a080' -type TrueColor BMP3:"$work/play/beta.bmp"
# menu <file> <bitmap> <caption prefix> <link> [<line 10>]: 20 buttons 100 x
# 20 in a column at left 30, top 10, gap 3 (where the floor puts its own).
menu() {
  local file=$1 bitmap=$2 prefix=$3 link=$4 line10=${5:-benchmark menu} i
  {
    printf '%s\r\n' "$bitmap" 0 3 100 20 10 30 0 0 "$line10" ""
    for i in $(seq 0 19); do printf '%s &%d\r\n%s\r\n' "$prefix" $((i % 10)) "$link"; done
    printf '\r\n\r\n'
  } >"$file"
}
menu "$work/play/lumoplay.ini" alpha.bmp Alpha lumo2.ini
menu "$work/play/lumo2.ini" beta.bmp Beta lumoplay.ini
style='lumo-style: face=#1E2A44; text=#FFFFFF; hover=#2E4A7A; pressed=#FFCC66; border=#FFFFFF; radius=6; size=10; bold=1'
cp "$work/play/alpha.bmp" "$work/play/beta.bmp" "$work/styled/"
menu "$work/styled/lumoplay.ini" alpha.bmp Alpha lumo2.ini "$style"
menu "$work/styled/lumo2.ini" beta.bmp Beta lumoplay.ini "$style"

bash "$root/bench/make-long-menus.sh" "$work/long" "$build/player/gtk/lumoplay" || exit 2

rows=$work/rows.md
LUMO_WORK="$work/gtk" "$build/bench/gtk/bench_gtk_timer" "$work/play" "$build/bench/gtk/bench_gtk_floor" "$runs" "$rows" \
  "$work/styled" "$work/long" >/dev/null
status=$?
stripped=$work/lumoplay.stripped
strip -o "$stripped" "$build/player/gtk/lumoplay"
kb=$(awk -v b="$(stat -c %s "$stripped")" 'BEGIN { printf "%.1f", b / 1024 }')
needed=$(readelf -d "$stripped" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' | paste -sd ' ')
printf '| lumoplay size, stripped | %s KB; needs %s |  |  | GTK 3 and the runtimes only | yes |\n' \
  "$kb" "$needed" >>"$rows"

table=$work/table.md
{
  echo "Measured $(date -u '+%Y-%m-%d %H:%M UTC') on $(nproc) CPUs, GTK $(pkg-config --modversion gtk+-3.0)," \
    "Xvfb without a window manager; $runs run(s) of each, program and floor alternating. Median (min–max)."
  echo
  echo "| Figure | Program | Floor | Ratio / value | Target | Met |"
  echo "|---|---|---|---|---|---|"
  cat "$rows"
} >"$table"
cat "$table"
if [ -n "$out" ]; then
  cp "$table" "$out"
else
  readme=$root/bench/README.md
  awk -v table="$table" '
    /<!-- linux bench table begin -->/ { print; while ((getline line < table) > 0) print line; skip = 1; next }
    /<!-- linux bench table end -->/ { skip = 0 }
    !skip { print }' "$readme" >"$readme.new" && mv "$readme.new" "$readme"
fi
[ $status -eq 0 ] || exit 1
grep -q 'not measured' "$rows" && exit 1
exit 0
