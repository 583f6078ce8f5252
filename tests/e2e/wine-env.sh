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
    WINEPREFIX="$WINEPREFIX" timeout 60 wineserver -w >/dev/null 2>&1
  fi
  if [ -f "$dir/xvfb.pid" ]; then
    local pid
    pid=$(cat "$dir/xvfb.pid")
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
      kill "$pid" 2>/dev/null
      wait_until 600 sh -c "! kill -0 $pid" || kill -9 "$pid" 2>/dev/null
    fi
    rm -f "$dir/xvfb.pid"
  fi
  rm -rf "$dir/prefix" "$dir/env"
}

# Xvfb picks a free display number itself and writes it once it accepts
# clients (-displayfd), so two runs on one machine never share a display.
start_xvfb() {
  local fifo="$dir/xvfb.fifo" n=
  rm -f "$fifo"
  mkfifo "$fifo" || return 1
  Xvfb -displayfd 3 -screen 0 "${LUMO_XVFB_SCREEN:-1024x768x24}" -nolisten tcp -noreset 3>"$fifo" \
    >>"$log" 2>&1 </dev/null &
  local pid=$!
  # Ends at the number, or at once when the server dies (the pipe closes);
  # the bound is for a server that hangs before it is ready.
  read -r -t 60 n <"$fifo"
  rm -f "$fifo"
  if [ -z "$n" ] || ! kill -0 "$pid" 2>/dev/null; then
    kill "$pid" 2>/dev/null
    return 1
  fi
  echo "$pid" >"$dir/xvfb.pid"
  echo ":$n"
}

case "$cmd" in
  start)
    stop_env
    : >"$log"
    display=$(start_xvfb) || { echo "Xvfb did not start; see $log" >&2; exit 1; }
    export DISPLAY=$display
    # Wine maps file names and texts through the Unix locale: the tests' names
    # in several scripts need UTF-8, whatever the caller's environment (none
    # at all on a fresh machine's CI) says, and Wine's own texts stay English.
    export LC_ALL=C.UTF-8 LANG=C.UTF-8
    unset LANGUAGE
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
      echo "export LC_ALL=C.UTF-8 LANG=C.UTF-8"
      echo "unset LANGUAGE"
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
