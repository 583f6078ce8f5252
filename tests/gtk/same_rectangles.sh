#!/usr/bin/env bash
# The same menu folders in LUMOplay.exe (under Wine) and in lumoplay (on
# Xvfb): the same window size and place, and every button at the same
# rectangle with the same caption. With a fifth argument, also the folder
# whose menu lumoedit wrote in the designer's round trip (which shows it in
# lumoplay where its preview showed it). A folder of menus in several
# languages is shown to an Austrian German user on both (Wine in the locale
# de_AT.UTF-8, lumoplay with LANGUAGE), the chained menu followed.
#   same_rectangles.sh <source dir> <linux build> <win32 build> <work dir> [designed menu]
# Skipped (exit 77) when the win32 build, with LUMOplay.exe and its
# e2e_button_rects tool, is not there: tools/test.sh builds it first.
set -uo pipefail
source_dir=$1
linux_build=$2
win32_build=$3
work=$4
designed=${5:-}
exe=$win32_build/player/win32/LUMOplay.exe
tool=$win32_build/tests/e2e/rects/e2e_button_rects.exe
gtk_tool=$linux_build/tests/gtk/gtk_button_rects
lumoplay=$linux_build/player/gtk/lumoplay
if [ ! -f "$exe" ] || [ ! -f "$tool" ]; then
  echo "skipped: no win32 build with LUMOplay.exe and e2e_button_rects.exe in $win32_build" \
       "(cmake --preset win32 && cmake --build --preset win32 first)"
  exit 77
fi
rm -rf "$work" && mkdir -p "$work"
# The Linux tool's runtime folder (lumoplay's one-copy lock among it) is
# this test's own, not /tmp's, which every run on the machine shares.
export LUMO_WORK=$work/gtk

# menu <folder> <picture> <position> <gap> <width> <height> <top> <left> <orientation> <caption>...
menu() {
  local folder=$1 picture=$2 position=$3 gap=$4 width=$5 height=$6 top=$7 left=$8 orientation=$9
  shift 9
  mkdir -p "$folder"
  {
    printf '%s\r\n' "$picture" "$position" "$gap" "$width" "$height" "$top" "$left" \
      "$orientation" 0 "" ""
    local caption
    for caption in "$@"; do printf '%s\r\n\r\n' "$caption"; done
    printf '\r\n\r\n'
  } >"$folder/lumoplay.ini"
}
bmp() { convert -size "$2" "xc:$3" -type TrueColor "BMP3:$1"; }

folders=()
cp -r "$source_dir/demo" "$work/demo" && folders+=(demo)
row=()
for i in $(seq 0 19); do row+=("&$((i % 10))"); done
menu "$work/row" logo.bmp 2 12 20 15 50 5 1 "${row[@]}" && bmp "$work/row/logo.bmp" 640x120 '#336699' \
  && folders+=(row)
menu "$work/corner" pic.bmp 4 3 120 22 66.66666 12.5 0 "&One" "A caption far too long for its button" \
  "R&&D" "_under_" "E&xit" && bmp "$work/corner/pic.bmp" 300x250 '#804020' && folders+=(corner)
# A picture that cannot be read: the window holds the buttons instead.
menu "$work/unreadable" broken.bmp 1 5 100 25 40 30 0 "&A" "&B" "&C" \
  && printf 'BM junk' >"$work/unreadable/broken.bmp" && folders+=(unreadable)

# Menus in German, English and Greek: the Austrian German user gets the
# German start menu (another picture, wider buttons) and the German chained
# menu, back and forth.
lang=$work/languages
menu "$lang" logo.bmp 0 5 100 25 40 30 0 "&Manual" "E&xit" && bmp "$lang/logo.bmp" 300x200 '#336699'
menu "$lang" logo-de.bmp 4 8 160 28 30 20 0 "&Handbuch" "&Weiter" "&Beenden" \
  && mv "$lang/lumoplay.ini" "$lang/LUMOPLAY-DE.INI" && bmp "$lang/logo-de.bmp" 360x220 '#804020'
menu "$lang" logo.bmp 0 5 100 25 40 30 0 "&Manual" "E&xit"
menu "$lang" logo.bmp 0 5 120 25 40 30 0 "&Εγχειρίδιο" "Έ&ξοδος" && mv "$lang/lumoplay.ini" "$lang/lumoplay-el.ini"
menu "$lang" logo.bmp 0 5 100 25 40 30 0 "&Manual" "E&xit"
# The links: the start menus' first button to lumo2.ini, the chained menus'
# back to lumoplay.ini.
sed -i '13s/^/lumo2.ini/' "$lang/lumoplay.ini" "$lang/LUMOPLAY-DE.INI" "$lang/lumoplay-el.ini"
mkdir -p "$lang/two" && menu "$lang/two" logo.bmp 1 3 90 22 10 10 1 "&Back" && sed -i '13s/^/lumoplay.ini/' "$lang/two/lumoplay.ini" \
  && mv "$lang/two/lumoplay.ini" "$lang/lumo2.ini"
menu "$lang/two" logo-de.bmp 2 6 140 30 60 15 0 "&Zurück" "&Nochmal" && sed -i '13s/^/lumoplay.ini/' "$lang/two/lumoplay.ini" \
  && mv "$lang/two/lumoplay.ini" "$lang/lumo2-de.ini" && rmdir "$lang/two"

status=0
if [ -n "$designed" ]; then
  if [ -f "$designed/lumoplay.ini" ]; then
    cp -r "$designed" "$work/designed" && folders+=(designed)
  else
    echo "DIFFERENT: designed (lumoedit wrote no menu into $designed)"
    status=1
  fi
fi

for f in "${folders[@]}"; do
  cp "$exe" "$work/$f/LUMOplay.exe"
  cp "$lumoplay" "$work/$f/lumoplay"
done

wine_env=$work/wine
bash "$source_dir/tests/e2e/wine-env.sh" start "$wine_env" >/dev/null || { echo "no Wine environment"; exit 1; }
winpath() { local p=${1//\//\\}; printf 'Z:%s' "$p"; }
for f in "${folders[@]}"; do
  bash "$source_dir/tests/e2e/wine-run.sh" "$wine_env" "$tool" \
    "--folder=$(winpath "$work/$f")" "--out=$(winpath "$work/$f.win32.txt")" >"$work/$f.wine.log" 2>&1
  # Its own runtime folder: lumoplay's single-instance lock lives there, and
  # another run on the machine must not hold it.
  LUMO_WORK="$work/gtk" "$gtk_tool" "$work/$f" "$work/$f.linux.txt" >"$work/$f.gtk.log" 2>&1
  # Captions as the menu writes them; Wine's text has CR LF-free lines.
  if [ -s "$work/$f.win32.txt" ] && [ -s "$work/$f.linux.txt" ] &&
     diff -u "$work/$f.win32.txt" "$work/$f.linux.txt" >"$work/$f.diff"; then
    echo "same: $f ($(grep -c '^button' "$work/$f.linux.txt") buttons, $(head -1 "$work/$f.linux.txt"))"
  else
    echo "DIFFERENT: $f"
    cat "$work/$f.diff" "$work/$f.wine.log" "$work/$f.gtk.log" 2>/dev/null | sed 's/^/    /'
    status=1
  fi
done
# The language folder, the chained menu and back again.
cp "$exe" "$lang/LUMOplay.exe"
cp "$lumoplay" "$lang/lumoplay"
LUMO_LOCALE= bash "$source_dir/tests/e2e/in-locale.sh" "$work/locales" de_AT.UTF-8 \
  bash "$source_dir/tests/e2e/wine-run.sh" "$wine_env" "$tool" \
  "--folder=$(winpath "$lang")" "--out=$(winpath "$work/languages.win32.txt")" --clicks=0,0 \
  >"$work/languages.wine.log" 2>&1
LANGUAGE=de_AT:de LC_ALL= LC_MESSAGES= LANG=C.UTF-8 LUMO_WORK="$work/gtk" \
  "$gtk_tool" "$lang" "$work/languages.linux.txt" 0,0 >"$work/languages.gtk.log" 2>&1
if [ -s "$work/languages.win32.txt" ] && [ -s "$work/languages.linux.txt" ] &&
   grep -q ' &Handbuch$' "$work/languages.linux.txt" && grep -q ' &Zurück$' "$work/languages.linux.txt" &&
   diff -u "$work/languages.win32.txt" "$work/languages.linux.txt" >"$work/languages.diff"; then
  echo "same: languages (de-AT: $(grep -c '^window' "$work/languages.linux.txt") menus shown)"
else
  echo "DIFFERENT: languages"
  cat "$work/languages.win32.txt" "$work/languages.diff" "$work/languages.wine.log" \
    "$work/languages.gtk.log" 2>/dev/null | sed 's/^/    /'
  status=1
fi
bash "$source_dir/tests/e2e/wine-env.sh" stop "$wine_env" >/dev/null
exit $status
