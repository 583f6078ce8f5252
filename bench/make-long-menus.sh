#!/usr/bin/env bash
# The player folders of the reading-cost figures, made at run time (never
# committed), each with the demo's files and the given player:
#   <folder>/demo     the demo as it is
#   <folder>/caption  the demo with a first caption of 60 MB
#   <folder>/lines    the demo with ten million lines after its closing lines (30 MB)
#
#   bash bench/make-long-menus.sh <folder> [<player>]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$1
player=${2:-}
for kind in demo caption lines; do
  mkdir -p "$dir/$kind"
  cp -r "$root/demo/." "$dir/$kind/"
  [ -n "$player" ] && cp "$player" "$dir/$kind/"
done
{
  sed -n '1,11p' "$root/demo/lumoplay.ini"
  head -c $((60 * 1024 * 1024)) /dev/zero | tr '\0' 'M'
  printf '\r\n'
  sed -n '13,$p' "$root/demo/lumoplay.ini"
} >"$dir/caption/lumoplay.ini"
{
  cat "$root/demo/lumoplay.ini"
  awk 'BEGIN { for (i = 0; i < 10000000; i++) printf "x\r\n" }'
} >"$dir/lines/lumoplay.ini"
