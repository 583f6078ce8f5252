#!/usr/bin/env bash
# Benchmarks of LUMOplay.exe and LUMOedit.exe against a floor program of raw
# Win32 calls (bench/win32/baseline_window.cpp), run side by side under Wine.
#
#   bash bench/run.sh            20 runs of each, table written into bench/README.md
#   bash bench/run.sh --short    3 runs of each, same
#   options: --smoke (1 run; needs --out), --out FILE (write the table there
#            instead), --build-dir DIR (default build/win32), --wine-env DIR (use
#            the Wine environment made by tests/e2e/wine-env.sh start DIR)
#
# Exit status 0 when the table was produced with every figure measured (a
# figure may miss its target: the table says so); 1 when a figure could not be
# measured although its program is built, 2 on a usage or build error.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=20
out=
build=$root/build/win32
wine_env=

while [ $# -gt 0 ]; do
  case "$1" in
    --short) runs=3 ;;
    --smoke) runs=1 ;;
    --out) out=$2; shift ;;
    --build-dir) build=$2; shift ;;
    --wine-env) wine_env=$2; shift ;;
    *) echo "usage: bash bench/run.sh [--short|--smoke] [--out FILE] [--build-dir DIR] [--wine-env DIR]" >&2
       exit 2 ;;
  esac
  shift
done
if [ "$runs" -eq 1 ] && [ -z "$out" ]; then
  echo "--smoke writes no README table: give --out FILE" >&2
  exit 2
fi

bash "$root/tools/setup.sh" || exit 2
mkdir -p "$build"
build=$(cd "$build" && pwd)

# ---- build -------------------------------------------------------------------
if [ ! -f "$build/CMakeCache.txt" ]; then
  (cd "$root" && cmake --preset win32 -B "$build" >/dev/null) || exit 2
fi
targets=(lumo_bench)
known=$(cmake --build "$build" --target help 2>/dev/null)
for t in LUMOplay LUMOedit lumo; do
  grep -qE "^\.\.\. $t\$" <<<"$known" && targets+=("$t")
done
cmake --build "$build" --target "${targets[@]}" >/dev/null || exit 2
exe_of() { [ -f "$build/$1" ] && echo "$build/$1"; }
player=$(exe_of player/win32/LUMOplay.exe)
designer=$(exe_of designer/win32/LUMOedit.exe)
disc_tool=$(exe_of disc/win32/lumo.exe)

# ---- the menu folders ----------------------------------------------------------
work=$build/bench-work
rm -rf "$work"
mkdir -p "$work/play" "$work/edit" "$work/png" "$work/styled" "$work/fit" "$work/variants" "$work/problems"
cp "$build/bench/win32/baseline_window.exe" "$work/play/"
cp "$build/bench/win32/baseline_window.exe" "$work/png/"
[ -n "$player" ] && cp "$player" "$work/play/" && cp "$player" "$work/png/" && cp "$player" "$work/styled/"
[ -n "$player" ] && cp "$player" "$work/fit/"
[ -n "$designer" ] && cp "$designer" "$work/edit/" && cp "$designer" "$work/problems/"
convert -size 640x480 gradient:'#204060-#80a0c0' -type TrueColor BMP3:"$work/play/alpha.bmp"
convert -size 640x480 gradient:'#604020-#c0a080' -type TrueColor BMP3:"$work/play/beta.bmp"
cp "$work/play/alpha.bmp" "$work/edit/"
cp "$work/play/alpha.bmp" "$work/styled/"
# Artwork of a photo's kind: a fractal, so that it compresses as a photo does.
convert -seed 7 -size 1920x1080 plasma:'#204060-#c0a080' -type TrueColor PNG24:"$work/png/wide.png"
# Larger than a 1920x1080 screen at 144 dpi: fitted to 134.
convert -size 1024x768 gradient:'#204060-#c0a080' -type TrueColor BMP3:"$work/fit/large.bmp"

# menu <file> <bitmap> <left> <caption prefix> <link> [<line 10>]: 20 buttons
# in a column.
menu() {
  local file=$1 bitmap=$2 left=$3 prefix=$4 link=$5 line10=${6:-benchmark menu} i
  {
    printf '%s\r\n' "$bitmap" 0 3 100 20 10 "$left" 0 0 "$line10" ""
    for i in $(seq 0 19); do printf '%s &%d\r\n%s\r\n' "$prefix" "$i" "$link"; done
    printf '\r\n\r\n'
  } >"$file"
}
menu "$work/play/lumoplay.ini" alpha.bmp 30 Alpha lumo2.ini
menu "$work/play/lumo2.ini" beta.bmp 30 Beta lumoplay.ini
menu "$work/edit/lumoplay.ini" alpha.bmp 150 Alpha '%readme.txt'
menu "$work/png/lumoplay.ini" wide.png 30 Alpha '%readme.txt'
menu "$work/fit/lumoplay.ini" large.bmp 30 Alpha '%readme.txt'
# The hover colour is the one bench_timer waits for on the screen.
menu "$work/styled/lumoplay.ini" alpha.bmp 30 Alpha lumo2.ini \
  'lumo-style: face=#1E2A44; text=#FFFFFF; hover=#2E4A7A; pressed=#FFCC66; border=#FFFFFF; radius=6; font=Tahoma; size=10; bold=1'
printf 'benchmark\r\n' >"$work/edit/LUMOedit.ini"
# The problems line's folder: 1,000 files beside the menu, each button's
# link one of them, so the check finds every one and reports nothing.
cp "$work/play/alpha.bmp" "$work/problems/"
printf 'benchmark\r\n' >"$work/problems/LUMOedit.ini"
for i in $(seq -w 0 999); do printf 'file %s\r\n' "$i" >"$work/problems/doc$i.txt"; done
{
  printf '%s\r\n' alpha.bmp 0 3 100 20 10 150 0 0 "benchmark menu" ""
  keys=ABCDEFGHIJKLMNOPQRST
  for i in $(seq 0 19); do printf 'Alpha &%s\r\n%%doc%03d.txt\r\n' "${keys:i:1}" $((i * 50)); done
  printf '\r\n\r\n'
} >"$work/problems/lumoplay.ini"
# The play folder with three translations of each menu, in languages the
# benchmark's user (Wine's English) does not speak.
cp "$work/play/"*.ini "$work/play/"*.bmp "$work/variants/"
[ -n "$player" ] && cp "$player" "$work/variants/"
for tag in de fr el; do
  cp "$work/play/lumoplay.ini" "$work/variants/lumoplay-$tag.ini"
  cp "$work/play/lumo2.ini" "$work/variants/lumo2-$tag.ini"
done
bash "$root/bench/make-long-menus.sh" "$work/long" "$player" || exit 2

# ---- run the timer under Wine ----------------------------------------------------
own_env=
if [ -z "$wine_env" ]; then
  own_env=$(mktemp -d /tmp/lumo-bench-wine.XXXXXX)
  wine_env=$own_env
  bash "$root/tests/e2e/wine-env.sh" start "$wine_env" >/dev/null || exit 2
fi
winpath() { local p=${1//\//\\}; printf 'Z:%s' "$p"; }
rows=$work/rows.md
bash "$root/tests/e2e/wine-run.sh" "$wine_env" "$build/bench/win32/bench_timer.exe" \
  "$(winpath "$work/play")" "$(winpath "$work/edit")" "$runs" "$(winpath "$rows")" \
  "$(winpath "$work/png")" "$(winpath "$work/styled")" "$(winpath "$work/long")" \
  "$(winpath "$work/problems")"
timer_status=$?
if [ $timer_status -eq 0 ]; then
  bash "$root/tests/e2e/wine-run.sh" "$wine_env" "$build/bench/win32/bench_timer.exe" \
    /variants "$(winpath "$work/play")" "$(winpath "$work/variants")" "$runs" "$(winpath "$rows")"
  timer_status=$?
fi
[ -n "$own_env" ] && { bash "$root/tests/e2e/wine-env.sh" stop "$own_env" >/dev/null; rm -rf "$own_env"; }
if [ $timer_status -ne 0 ] || [ ! -s "$rows" ]; then
  echo "bench_timer failed (status $timer_status)" >&2
  exit 1
fi
# The fitted menu needs a screen larger than the menu at 96 dpi: an
# environment of its own, on a 1920x1080 screen.
if [ -n "$player" ]; then
  fit_env=$(mktemp -d /tmp/lumo-bench-fit.XXXXXX)
  if LUMO_XVFB_SCREEN=1920x1080x24 bash "$root/tests/e2e/wine-env.sh" start "$fit_env" >/dev/null; then
    bash "$root/tests/e2e/wine-run.sh" "$fit_env" "$build/bench/win32/bench_timer.exe" \
      /fitted "$(winpath "$work/fit")" "$runs" "$(winpath "$rows")" || timer_status=$?
    bash "$root/tests/e2e/wine-env.sh" stop "$fit_env" >/dev/null
  else
    printf '| %s | not measured: no Wine environment on a 1920×1080 screen |  |  | ≤ 1.10 | no |\n' \
      "Start-up of a 1024×768 menu fitted at 144 dpi" >>"$rows"
  fi
  rm -rf "$fit_env"
  if [ $timer_status -ne 0 ]; then
    echo "bench_timer /fitted failed (status $timer_status)" >&2
    exit 1
  fi
fi

# ---- footprint: stripped size and import table -------------------------------------
footprint() {  # footprint <figure> <exe> <limit KB>
  local figure=$1 exe=$2 limit=$3
  if [ -z "$exe" ]; then
    printf '| %s | not measured: %s is not built |  |  | ≤ %d KB, system DLLs only | no |\n' \
      "$figure" "${figure%% *}" "$limit"
    return
  fi
  local stripped=$work/stripped.exe
  i686-w64-mingw32-strip -o "$stripped" "$exe"
  local bytes kb dlls foreign met
  bytes=$(stat -c %s "$stripped")
  kb=$(awk -v b="$bytes" 'BEGIN { printf "%.1f", b / 1024 }')
  dlls=$(i686-w64-mingw32-objdump -p "$stripped" | awk '/DLL Name:/ { print $3 }' | sort -u | paste -sd ' ')
  foreign=$(tr ' ' '\n' <<<"$dlls" | grep -iE 'libstdc|libgcc|winpthread|^lib' | paste -sd ' ')
  met=yes
  awk -v b="$bytes" -v l="$limit" 'BEGIN { exit !(b > l * 1024) }' && met=no
  [ -n "$foreign" ] && met=no
  printf '| %s | %s KB; imports %s |  | %s | ≤ %d KB, system DLLs only | %s |\n' \
    "$figure" "$kb" "$dlls" "${foreign:-no runtime DLL}" "$limit" "$met"
  rm -f "$stripped"
}
{
  footprint "LUMOplay.exe size, stripped" "$player" 256
  footprint "LUMOedit.exe size, stripped" "$designer" 384
  footprint "lumo.exe size, stripped" "$disc_tool" 400
} >>"$rows"

# ---- the table -----------------------------------------------------------------
table=$work/table.md
{
  echo "Measured $(date -u '+%Y-%m-%d %H:%M UTC') on $(nproc) CPUs, $(wine --version), Xvfb;" \
    "$runs run(s) of each, program and floor alternating. Median (min–max)."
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
    /<!-- bench table begin -->/ { print; while ((getline line < table) > 0) print line; skip = 1; next }
    /<!-- bench table end -->/ { skip = 0 }
    !skip { print }' "$readme" >"$readme.new" && mv "$readme.new" "$readme"
fi

# A figure that could not be measured although its program is built is a fault.
if grep 'not measured' "$rows" | grep -vq 'is not built'; then
  exit 1
fi
exit 0
