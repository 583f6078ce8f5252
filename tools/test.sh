#!/usr/bin/env bash
# Builds both presets and runs every test (unit, fuzz, end to end under Wine).
set -uo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh || exit 1

status=0
cmake --preset native >/dev/null && cmake --build --preset native && ctest --preset native || status=1
cmake --preset win32 >/dev/null && cmake --build --preset win32 && ctest --preset win32 || status=1
exit $status
