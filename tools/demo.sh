#!/usr/bin/env bash
# Builds LUMOplay.exe and starts it on the bundled demo menu (demo/).
# With a display it opens the real window under Wine and returns when the
# menu closes; with none it runs on a virtual display, saves a screenshot of
# the menu as a PNG and prints where.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash tools/setup.sh

cmake --preset win32 >/dev/null
cmake --build --preset win32 --target LUMOplay >/dev/null

# The player reads the menu of its own folder: run a copy of the demo folder
# with the program beside it, so the repository stays untouched.
run="$root/build/demo"
rm -rf "$run"
mkdir -p "$run"
cp -r demo/. "$run/"
cp build/win32/player/win32/LUMOplay.exe "$run/"

export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree=d;mshtml=d"

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  cd "$run"
  exec wine ./LUMOplay.exe
fi

# No display: a private Xvfb and Wine prefix, shared with the tests' script.
env_dir="$root/build/demo-wine"
bash tests/e2e/wine-env.sh start "$env_dir" >/dev/null
trap 'bash "$root/tests/e2e/wine-env.sh" stop "$env_dir" >/dev/null' EXIT
# shellcheck disable=SC1091
. "$env_dir/env"

(cd "$run" && wine ./LUMOplay.exe >/dev/null 2>&1 &)
shot="$root/build/demo-screenshot.png"
# Polls until the command succeeds; gives up after a minute (a busy machine
# can take that long to start Wine), never a bare sleep.
wait_for() {
  local end=$((SECONDS + 60))
  until "$@"; do
    [ "$SECONDS" -lt "$end" ] || return 1
    sleep 0.2
  done
}
window_id() { xwininfo -root -tree 2>/dev/null | awk 'tolower($0) ~ /"lumoplay.exe"/ { print $1; exit }'; }
shown() { [ -n "$(window_id)" ]; }
# Painted: the window shows its picture (more than a handful of colours), and
# two looks in a row agree (nothing is still being drawn).
last=
painted() {
  import -display "$DISPLAY" -window "$(window_id)" "$shot" 2>/dev/null || return 1
  local now colours
  now=$(md5sum <"$shot")
  colours=$(convert "$shot" -format %k info: 2>/dev/null || echo 0)
  [ "$now" = "$last" ] && [ "$colours" -gt 16 ] && return 0
  last=$now
  return 1
}
if ! wait_for shown; then
  echo "the player's window did not appear" >&2
  exit 1
fi
wait_for painted || echo "the player's window did not settle; the screenshot shows it as it was" >&2
import -display "$DISPLAY" -window root "$shot"
echo "LUMOplay is showing the demo menu; screenshot saved to $shot"
