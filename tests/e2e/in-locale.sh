#!/usr/bin/env bash
# Runs a command in a Unix locale of its own, compiled from Debian's locale
# sources into a folder of the run (the machine's locales stay as they are):
# Wine takes the user's languages from the locale of the wine process, and
# every program a test starts keeps it.
#   in-locale.sh <locales dir> <locale, e.g. de_AT.UTF-8> <command> [args...]
# wine-run.sh puts LUMO_LOCALE in force after the environment's own locale.
set -u
dir=${1:?usage: in-locale.sh <locales dir> <locale> <command> [args...]}
locale=${2:?usage: in-locale.sh <locales dir> <locale> <command> [args...]}
shift 2
if [ ! -d "/usr/share/i18n/locales" ]; then
  echo "skipped: no locale sources (Debian's package locales)" >&2
  exit 77
fi
mkdir -p "$dir"
# One compiler at a time: tests in several locales start together.
(
  flock 9
  if [ ! -f "$dir/$locale/LC_CTYPE" ]; then
    name=${locale%%.*}
    charset=${locale#*.}
    [ "$charset" = "$locale" ] && charset=UTF-8
    localedef -i "$name" -f "$charset" "$dir/$locale" >"$dir/$locale.log" 2>&1 ||
      [ -f "$dir/$locale/LC_CTYPE" ] || { cat "$dir/$locale.log" >&2; exit 1; }
  fi
) 9>"$dir/.lock" || exit 1
export LOCPATH=$dir LUMO_LOCALE=$locale
exec "$@"
