#!/usr/bin/env bash
# The Debian package of the linux preset: made by cpack from the build,
# validated as Debian and the desktops validate it, and installable here;
# and the player in it one file needing only the system's GTK 3 stack.
#   package_test.sh <build dir> <work dir>
set -uo pipefail
build=$1
work=$2
rm -rf "$work" && mkdir -p "$work"
fail=0
check() {  # check <what> <command...>
  local what=$1
  shift
  if "$@" >"$work/out.txt" 2>&1; then
    echo "ok: $what"
  else
    echo "FAILED: $what"
    sed 's/^/    /' "$work/out.txt"
    fail=1
  fi
}

check "cpack makes the .deb" cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work"
deb=$(ls "$work"/lumomenu_*_amd64.deb 2>/dev/null | head -1)
if [ -z "$deb" ]; then
  echo "FAILED: no lumomenu_<version>_amd64.deb"
  exit 1
fi
echo "package: $(basename "$deb")"
dpkg-deb -c "$deb" | awk '{print $6}' >"$work/contents.txt"
for program in lumoplay lumoedit; do
  for path in ./usr/bin/$program ./usr/share/applications/$program.desktop \
              ./usr/share/icons/hicolor/64x64/apps/$program.png ./usr/share/man/man1/$program.1.gz; do
    check "the package holds $path" grep -qx "$path" "$work/contents.txt"
  done
done
for path in ./usr/share/metainfo/io.github.lumomenu.lumomenu.metainfo.xml \
            ./usr/share/doc/lumomenu/copyright; do
  check "the package holds $path" grep -qx "$path" "$work/contents.txt"
done
check "its dependencies come from dpkg-shlibdeps" \
  sh -c "dpkg-deb -f '$deb' Depends | grep -q 'libgtk-3-0 (>='"
# lintian: no error (E:) and no warning (W:).
lintian --tag-display-limit 0 "$deb" >"$work/lintian.txt" 2>&1
check "lintian reports no error or warning" sh -c "! grep -E '^(E|W):' '$work/lintian.txt'"
dpkg-deb -x "$deb" "$work/root"
for program in lumoplay lumoedit; do
  check "desktop-file-validate passes on $program.desktop" \
    desktop-file-validate "$work/root/usr/share/applications/$program.desktop"
done
check "the metainfo names both programs" sh -c "grep -q '<binary>lumoedit</binary>' \
'$work/root/usr/share/metainfo/io.github.lumomenu.lumomenu.metainfo.xml' && \
grep -q 'lumoedit.desktop</launchable>' \
'$work/root/usr/share/metainfo/io.github.lumomenu.lumomenu.metainfo.xml'"
check "appstreamcli validate passes" appstreamcli validate --no-net \
  "$work/root/usr/share/metainfo/io.github.lumomenu.lumomenu.metainfo.xml"
if [ "$(id -u)" -eq 0 ]; then
  check "it would install here" dpkg --dry-run -i "$deb"
fi
# One file: no library of the project's own, nothing beyond GTK 3's stack
# and the C and C++ runtimes.
readelf -d "$work/root/usr/bin/lumoplay" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' >"$work/needed.txt"
check "the player needs only GTK 3 and the runtimes" sh -c "! grep -vE \
'^lib(gtk-3|gdk-3|gdk_pixbuf-2\.0|gio-2\.0|gobject-2\.0|glib-2\.0|cairo|stdc\+\+|gcc_s|c|m)\.so' \
'$work/needed.txt'"
# The designer also asks the window manager for its frame through Xlib,
# which GTK 3 itself brings.
readelf -d "$work/root/usr/bin/lumoedit" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' >"$work/needed-edit.txt"
check "the designer needs only GTK 3, Xlib and the runtimes" sh -c "! grep -vE \
'^lib(gtk-3|gdk-3|gdk_pixbuf-2\.0|gio-2\.0|gobject-2\.0|glib-2\.0|cairo|pango-1\.0|pangocairo-1\.0|X11|stdc\+\+|gcc_s|c|m)\.so' \
'$work/needed-edit.txt'"
exit $fail
