#!/usr/bin/env bash
# One Wine environment for a whole end-to-end run: a private X display and a
# fresh prefix, created once and shared by every test of the run.
#   wine-env.sh start <dir>   Xvfb + prefix in <dir>/prefix, drive R: -> <dir>/rdrive,
#                             settings in <dir>/env (sourced by wine-run.sh)
#   wine-env.sh stop <dir>    ends wineserver and Xvfb, removes the prefix
# The screen is 1024x768x24, or LUMO_XVFB_SCREEN (the benchmarks' larger one).
set -uo pipefail

cmd=${1:-}
dir=${2:-}
if [ -z "$cmd" ] || [ -z "$dir" ]; then
  echo "usage: $0 start|stop <dir>" >&2
  exit 2
fi
mkdir -p "$dir"
dir=$(cd "$dir" && pwd)
log="$dir/wine-env.log"

# Polls a command until it succeeds; a bounded wait, never a bare sleep.
wait_until() {
  local tries=$1
  shift
  while [ "$tries" -gt 0 ]; do
    "$@" >/dev/null 2>&1 && return 0
    tries=$((tries - 1))
    sleep 0.1
  done
  return 1
}

stop_env() {
  if [ -f "$dir/env" ]; then
    # shellcheck disable=SC1091
    . "$dir/env"
    WINEPREFIX="$WINEPREFIX" wineserver -k >/dev/null 2>&1
    WINEPREFIX="$WINEPREFIX" timeout 30 wineserver -w >/dev/null 2>&1
  fi
  if [ -f "$dir/xvfb.pid" ]; then
    local pid
    pid=$(cat "$dir/xvfb.pid")
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
      kill "$pid" 2>/dev/null
      wait_until 50 sh -c "! kill -0 $pid" || kill -9 "$pid" 2>/dev/null
    fi
    rm -f "$dir/xvfb.pid"
  fi
  rm -rf "$dir/prefix" "$dir/env"
}

start_xvfb() {
  local n
  for n in $(seq 91 120); do
    [ -e "/tmp/.X$n-lock" ] && continue
    [ -e "/tmp/.X11-unix/X$n" ] && continue
    Xvfb ":$n" -screen 0 "${LUMO_XVFB_SCREEN:-1024x768x24}" -nolisten tcp >>"$log" 2>&1 </dev/null &
    local pid=$!
    # Ours only if it is still alive: a server that lost the race for the
    # number ends, while the winner answers xdpyinfo.
    if wait_until 100 xdpyinfo -display ":$n" && kill -0 "$pid" 2>/dev/null; then
      echo "$pid" >"$dir/xvfb.pid"
      echo ":$n"
      return 0
    fi
    # Lost the display number to someone else, or the server died: next one.
    kill "$pid" 2>/dev/null
  done
  return 1
}

case "$cmd" in
  start)
    stop_env
    : >"$log"
    display=$(start_xvfb) || { echo "no free X display in :91..:120" >&2; exit 1; }
    export DISPLAY=$display
    export WINEPREFIX="$dir/prefix"
    export WINEARCH=win32
    export WINEDEBUG=-all
    export WINEDLLOVERRIDES="mscoree=d;mshtml=d"
    if ! wineboot -i >>"$log" 2>&1 </dev/null; then
      echo "wineboot failed; see $log" >&2
      stop_env
      exit 1
    fi
    wineserver -w
    # A crashing program must end with an exit code, not wait in a crash dialog.
    wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f \
      >>"$log" 2>&1 </dev/null
    # No window manager runs on the display: with managed windows Wine would
    # wait for one at every window's end (about 2 s each).
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f \
      >>"$log" 2>&1 </dev/null
    # Every layout is given for 96 dots per inch (Wine's default; made explicit).
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 96 /f \
      >>"$log" 2>&1 </dev/null
    mkdir -p "$dir/rdrive"
    ln -sfn "$dir/rdrive" "$WINEPREFIX/dosdevices/r:"
    # Keep the server up between tests (each start is then much faster), but
    # let it end by itself if the cleanup never comes.
    wineserver -p120 >>"$log" 2>&1 </dev/null
    {
      echo "export DISPLAY='$DISPLAY'"
      echo "export WINEPREFIX='$WINEPREFIX'"
      echo "export WINEARCH=win32"
      echo "export WINEDEBUG=-all"
      echo "export WINEDLLOVERRIDES='mscoree=d;mshtml=d'"
    } >"$dir/env"
    echo "wine environment ready: DISPLAY=$DISPLAY WINEPREFIX=$WINEPREFIX"
    ;;
  stop)
    stop_env
    echo "wine environment stopped"
    ;;
  *)
    echo "usage: $0 start|stop <dir>" >&2
    exit 2
    ;;
esac
