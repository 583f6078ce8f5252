#!/usr/bin/env bash
# Runs one Windows program in the run's Wine environment (made by
# wine-env.sh start <dir>); the program's exit code is passed through.
#   wine-run.sh <dir> <exe> [args...]
set -u
dir=${1:?usage: wine-run.sh <dir> <exe> [args...]}
exe=${2:?usage: wine-run.sh <dir> <exe> [args...]}
shift 2
if [ ! -f "$dir/env" ]; then
  echo "no Wine environment in $dir (did the wine fixture's setup fail?)" >&2
  exit 1
fi
# shellcheck disable=SC1091
. "$dir/env"
# A test in a locale of its own (in-locale.sh): the user's language there.
if [ -n "${LUMO_LOCALE:-}" ]; then
  export LC_ALL=$LUMO_LOCALE LANG=$LUMO_LOCALE
  unset LANGUAGE
fi
exec wine "$exe" "$@"
