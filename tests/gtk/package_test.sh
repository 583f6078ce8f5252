#!/usr/bin/env bash
# The Debian package of the linux preset: made by cpack from the build,
# validated as Debian and the desktops validate it, and installable here;
# the player in it one file needing only the system's GTK 3 stack; the disc
# tool and the authors' guide beside the programs; the desktop entries and
# the package's fields with the project's own values.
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
metainfo=./usr/share/metainfo/org.lumomenu.LUMOmenu.metainfo.xml
for path in ./usr/bin/lumo ./usr/share/man/man1/lumo.1.gz "$metainfo" \
            ./usr/share/doc/lumomenu/copyright ./usr/share/doc/lumomenu/changelog.gz \
            ./usr/share/doc/lumomenu/lumoread.txt ./usr/share/doc/lumomenu/README.md \
            ./usr/share/doc/lumomenu/docs/screenshots/player-linux.png; do
  check "the package holds $path" grep -qx "$path" "$work/contents.txt"
done
check "the maintainer is the project's" \
  sh -c "[ \"\$(dpkg-deb -f '$deb' Maintainer)\" = 'LUMOmenu developers <lumomenu@lumomenu.org>' ]"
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
entry() {  # entry <program> <key>: the key's value in the program's desktop entry
  sed -n "s/^$2=//p" "$work/root/usr/share/applications/$1.desktop"
}
check "the designer is in the applications menu as LUMOmenu Programmer" \
  sh -c "[ \"$(entry lumoedit Name)\" = 'LUMOmenu Programmer' ] && [ -z \"$(entry lumoedit NoDisplay)\" ]"
check "the designer's entry edits the file or folder given to it" \
  sh -c "[ \"$(entry lumoedit Exec)\" = 'lumoedit --edit %f' ]"
check "the player's entry plays the file or folder given to it" \
  sh -c "[ \"$(entry lumoplay Exec)\" = 'lumoplay %f' ]"
meta=$work/root/usr/share/metainfo/org.lumomenu.LUMOmenu.metainfo.xml
check "the metainfo has the project's id and names the programs" sh -c "\
grep -q '<id>org.lumomenu.LUMOmenu</id>' '$meta' && grep -q '<binary>lumoedit</binary>' '$meta' && \
grep -q '<binary>lumo</binary>' '$meta' && grep -q 'lumoedit.desktop</launchable>' '$meta'"
check "appstreamcli validate passes" appstreamcli validate --no-net "$meta"
# No placeholder is left in what the package says of itself.
check "no placeholder values" sh -c "! grep -rIl 'example\\.org\\|maintainers@\\|io\\.github' \
'$work/root/usr/share/doc/lumomenu/copyright' '$meta' '$work/root/usr/share/applications' && \
! zcat '$work/root/usr/share/doc/lumomenu/changelog.gz' | grep -q 'example\\.org'"
# The guide in Linux line ends, the same text as the zip's; the README with
# the pictures it shows.
check "the guide has LF lines" sh -c "! grep -q \$'\\r' '$work/root/usr/share/doc/lumomenu/lumoread.txt' && \
[ \$(wc -l <'$work/root/usr/share/doc/lumomenu/lumoread.txt') -gt 100 ]"
check "every picture the README shows is there" sh -c "cd '$work/root/usr/share/doc/lumomenu' && \
for png in \$(grep -o 'docs/screenshots/[A-Za-z0-9_-]*\\.png' README.md); do [ -f \"\$png\" ] || exit 1; done"
for program in lumoplay lumoedit lumo; do
  check "the manual page of $program reads without a warning" sh -c "\
zcat '$work/root/usr/share/man/man1/$program.1.gz' | LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l - 2>&1 >/dev/null | \
(! grep .)"
done
# The disc tool runs from the package on the demo menu.
check "the packaged lumo checks the demo without an error" \
  "$work/root/usr/bin/lumo" check "$(dirname "$0")/../../demo"
if [ "$(id -u)" -eq 0 ]; then
  check "it would install here" dpkg --dry-run -i "$deb"
fi
# One file: no library of the project's own, nothing beyond GTK 3's stack
# (Pango draws a styled button's caption) and the C and C++ runtimes.
readelf -d "$work/root/usr/bin/lumoplay" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' >"$work/needed.txt"
check "the player needs only GTK 3 and the runtimes" sh -c "! grep -vE \
'^lib(gtk-3|gdk-3|gdk_pixbuf-2\.0|gio-2\.0|gobject-2\.0|glib-2\.0|cairo|pango-1\.0|pangocairo-1\.0|stdc\+\+|gcc_s|c|m)\.so' \
'$work/needed.txt'"
# The designer also asks the window manager for its frame through Xlib, and
# names the style dialog's colour buttons for screen readers through ATK:
# both come with GTK 3 itself.
readelf -d "$work/root/usr/bin/lumoedit" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' >"$work/needed-edit.txt"
check "the designer needs only GTK 3, Xlib, ATK and the runtimes" sh -c "! grep -vE \
'^lib(gtk-3|gdk-3|gdk_pixbuf-2\.0|gio-2\.0|gobject-2\.0|glib-2\.0|cairo|pango-1\.0|pangocairo-1\.0|atk-1\.0|X11|stdc\+\+|gcc_s|c|m)\.so' \
'$work/needed-edit.txt'"
# The disc tool needs libisofs for its images, and the runtimes.
readelf -d "$work/root/usr/bin/lumo" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' >"$work/needed-lumo.txt"
check "the disc tool needs only libisofs and the runtimes" sh -c "! grep -vE \
'^lib(isofs|stdc\\+\\+|gcc_s|c|m)\\.so' '$work/needed-lumo.txt'"
exit $fail
