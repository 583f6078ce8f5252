#!/usr/bin/env bash
# Builds every preset and runs every test (unit, fuzz, end to end under Wine
# and on Xvfb). The win32 build comes before the linux one: the linux
# preset's same-rectangles test runs its LUMOplay.exe.
set -uo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh || exit 1

status=0
cmake --preset native >/dev/null && cmake --build --preset native && ctest --preset native || status=1
cmake --preset win32 >/dev/null && cmake --build --preset win32 && ctest --preset win32 || status=1
cmake --preset linux >/dev/null && cmake --build --preset linux && ctest --preset linux || status=1
exit $status
