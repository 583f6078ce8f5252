#!/usr/bin/env bash
# Installs what the build and the tests need, from Debian's packages only.
# Idempotent: does nothing when everything is already there.
set -euo pipefail

need=()
have() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }

for p in cmake g++ make libgtest-dev libgmock-dev libbenchmark-dev \
         g++-mingw-w64-i686 mingw-w64-i686-dev \
         wine wine64 fonts-wine fonts-liberation fonts-noto-core fonts-noto-cjk xvfb xauth x11-utils x11-apps imagemagick clang libclang-rt-14-dev \
         libgtk-3-dev libcanberra-dev libcanberra0 libwmf-0.2-7-gtk shared-mime-info xdotool openbox \
         dpkg-dev lintian appstream desktop-file-utils; do
  have "$p" || need+=("$p")
done
have wine32:i386 || need+=("wine32:i386")
# The disc tool: libisofs for its images, and the consumers its tests open them with.
for p in pkg-config libisofs-dev genisoimage tidy chromium; do have "$p" || need+=("$p"); done
# The locales' sources, from which the tests of the user's language compile
# the locales they run in (tests/e2e/in-locale.sh).
have locales || need+=("locales")

if [ ${#need[@]} -eq 0 ]; then
  exit 0
fi

SUDO=
[ "$(id -u)" -eq 0 ] || SUDO=sudo
export DEBIAN_FRONTEND=noninteractive
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  $SUDO dpkg --add-architecture i386
fi
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${need[@]}" >/dev/null
