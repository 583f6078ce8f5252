#!/usr/bin/env bash
# The same metafiles in LUMOplay.exe (under Wine, GDI drawing them) and in
# lumoplay (on Xvfb, the project's own player drawing them with cairo): the
# quadrants, the shapes and the text of tests/support, and a metafile that
# GDI itself recorded, each at a scale of 1 (96 dpi, no desktop scale) and 2
# (192 dpi, GDK_SCALE=2). The pictures must be the same size and differ in
# few pixels: fewer than the fixture's share below, a pixel counting when a
# channel differs by more than a tenth. Text is compared in blocks of 8 x 8
# pixels at each scale, each block's average colour: the fonts' own shapes
# differ between Wine and the desktop, but a run of text missing or out of
# place changes a fifth of the blocks. Each comparison's difference is kept
# as <work>/<fixture>-<scale>.diff.png.
#   same_pictures.sh <source dir> <linux build> <win32 build> <work dir>
# Skipped (exit 77) when the win32 build, with LUMOplay.exe and its
# e2e_menu_pixels tool, is not there: tools/test.sh builds it first.
set -uo pipefail
source_dir=$1
linux_build=$2
win32_build=$3
work=$4
exe=$win32_build/player/win32/LUMOplay.exe
tool=$win32_build/tests/e2e/rects/e2e_menu_pixels.exe
gtk_tool=$linux_build/tests/gtk/gtk_menu_pixels
lumoplay=$linux_build/player/gtk/lumoplay
if [ ! -f "$exe" ] || [ ! -f "$tool" ]; then
  echo "skipped: no win32 build with LUMOplay.exe and e2e_menu_pixels.exe in $win32_build" \
       "(cmake --preset win32 && cmake --build --preset win32 first)"
  exit 77
fi
rm -rf "$work" && mkdir -p "$work/fixtures"
# The Linux tool's runtime folder (lumoplay's one-copy lock among it) is
# this test's own: another test's lumoplay running meanwhile is no second
# copy of this one.
export LUMO_WORK=$work/gtk

# The share of pixels (of blocks for text), in thousandths, that may
# differ: edges that fall a pixel apart (libwmf, which draws WMF on Linux,
# puts some a pixel off), thick lines drawn with Wine's own steps.
declare -A allowed=([quadrants.emf]=5 [quadrants.wmf]=40 [shapes.emf]=30 [gdi-drawing.emf]=30
                    [text.emf]=100)
declare -A block=([text.emf]=8)

wine_env=$work/wine
bash "$source_dir/tests/e2e/wine-env.sh" start "$wine_env" >/dev/null || { echo "no Wine environment"; exit 1; }
winpath() { local p=${1//\//\\}; printf 'Z:%s' "$p"; }
wine_tool() { bash "$source_dir/tests/e2e/wine-run.sh" "$wine_env" "$tool" "$@"; }

"$gtk_tool" fixtures "$work/fixtures" || { echo "no fixtures"; exit 1; }
wine_tool "--metafiles=$(winpath "$work/fixtures")" >"$work/metafiles.log" 2>&1 \
  || { echo "GDI recorded no metafile"; cat "$work/metafiles.log"; exit 1; }

status=0
for fixture in quadrants.emf quadrants.wmf shapes.emf gdi-drawing.emf text.emf; do
  folder=$work/${fixture%.*}-${fixture##*.}
  mkdir -p "$folder"
  cp "$work/fixtures/$fixture" "$folder/picture.$fixture"
  # One button, right of the picture: the window shows the picture alone.
  printf '%s\r\n' "picture.$fixture" 0 5 100 25 10 1000 0 0 "" "" "&Exit" "" "" "" >"$folder/lumoplay.ini"
  cp "$exe" "$folder/LUMOplay.exe"
  cp "$lumoplay" "$folder/lumoplay"
  for scale in 1 2; do
    name=${fixture}-$scale
    win=$work/$name.win32.ppm
    gtk=$work/$name.linux.ppm
    wine_tool "--folder=$(winpath "$folder")" "--out=$(winpath "$win")" "--dpi=$((96 * scale))" \
      >"$work/$name.wine.log" 2>&1
    "$gtk_tool" shot "$folder" "$gtk" "$scale" >"$work/$name.gtk.log" 2>&1
    if [ ! -s "$win" ] || [ ! -s "$gtk" ]; then
      echo "DIFFERENT: $name (no pixels: see $work/$name.wine.log and .gtk.log)"
      status=1
      continue
    fi
    win_size=$(identify -format '%wx%h' "$win")
    gtk_size=$(identify -format '%wx%h' "$gtk")
    if [ "$win_size" != "$gtk_size" ]; then
      echo "DIFFERENT: $name (LUMOplay.exe $win_size, lumoplay $gtk_size)"
      status=1
      continue
    fi
    compare -metric AE -fuzz 10% "$win" "$gtk" "$work/$name.diff.png" >/dev/null 2>&1
    side=$((${block[$fixture]:-1} * scale))
    if [ "${block[$fixture]:-1}" -gt 1 ]; then
      convert "$win" -scale "$((${win_size%x*} / side))x$((${win_size#*x} / side))!" "$win.blocks.ppm"
      convert "$gtk" -scale "$((${win_size%x*} / side))x$((${win_size#*x} / side))!" "$gtk.blocks.ppm"
      win=$win.blocks.ppm
      gtk=$gtk.blocks.ppm
      win_size=$(identify -format '%wx%h' "$win")
    fi
    differ=$(compare -metric AE -fuzz 10% "$win" "$gtk" null: 2>&1)
    differ=${differ%% *}
    total=$(( ${win_size%x*} * ${win_size#*x} ))
    if [[ "$differ" =~ ^[0-9]+$ ]] && [ $((differ * 1000)) -le $((total * ${allowed[$fixture]})) ]; then
      echo "same: $name ($win_size, $differ of $total differ)"
    else
      echo "DIFFERENT: $name ($win_size, $differ of $total differ, at most" \
           "${allowed[$fixture]} in 1000 may)"
      status=1
    fi
  done
done
bash "$source_dir/tests/e2e/wine-env.sh" stop "$wine_env" >/dev/null
exit $status
