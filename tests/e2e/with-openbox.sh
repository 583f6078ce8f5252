#!/usr/bin/env bash
# Runs a command with openbox managing the X display of the Wine environment
# <dir> (see wine-env.sh), then ends openbox again:
#   with-openbox.sh <dir> <command> args...
# The windows that Wine leaves unmanaged on that display stay as they are;
# a test started this way asks Wine to manage its program's windows itself
# (the tests' driver, e2e::ManagedWindows). Such a test runs alone.
set -uo pipefail

dir=${1:-}
if [ -z "$dir" ] || [ $# -lt 2 ]; then
  echo "usage: $0 <dir> <command> args..." >&2
  exit 2
fi
shift
# shellcheck disable=SC1091
. "$dir/env" || exit 1
if ! command -v openbox >/dev/null 2>&1; then
  echo "openbox is not installed" >&2
  exit 77
fi

openbox --sm-disable >>"$dir/openbox.log" 2>&1 </dev/null &
wm=$!
stop_wm() {
  kill "$wm" 2>/dev/null
  wait "$wm" 2>/dev/null
}
trap stop_wm EXIT

# Managing once the window it names as its check window is its own: a
# property left by an earlier run names a window that is gone.
managing() {
  local check
  check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*window id # //p')
  [ -n "$check" ] && xprop -id "$check" _NET_WM_NAME 2>/dev/null | grep -q Openbox &&
    kill -0 "$wm" 2>/dev/null
}
tries=600  # 60 s
until managing; do
  tries=$((tries - 1))
  if [ "$tries" -le 0 ] || ! kill -0 "$wm" 2>/dev/null; then
    echo "openbox did not start on $DISPLAY; see $dir/openbox.log" >&2
    exit 1
  fi
  sleep 0.1
done

"$@"
