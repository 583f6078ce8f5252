# The Debian package of the Linux programs, made by `cpack -G DEB` (or
# `cpack --preset linux`): the programs in /usr/bin, their desktop entries,
# hicolor icons drawn from the Windows icons, manual pages, the AppStream
# metainfo, the copyright file and the changelog; its dependencies come
# from dpkg-shlibdeps.
include(GNUInstallDirs)
set(LUMO_DEB_DIR ${CMAKE_CURRENT_LIST_DIR})
set(LUMO_DEB_BUILD ${CMAKE_CURRENT_BINARY_DIR}/deb)
file(MAKE_DIRECTORY ${LUMO_DEB_BUILD})
# The project's own values, used by the package's fields, the metainfo,
# the copyright file and the changelog.
set(LUMO_MAINTAINER "LUMOmenu developers <lumomenu@lumomenu.org>")
set(LUMO_APPSTREAM_ID org.lumomenu.LUMOmenu)
set_property(GLOBAL PROPERTY LUMO_DEB_LAUNCHABLES "")
set_property(GLOBAL PROPERTY LUMO_DEB_BINARIES "")

add_custom_target(lumo_deb_files ALL)
add_dependencies(lumo_linux lumo_deb_files)

# Writes an icon file at each size the desktops' icon themes ask for.
add_executable(lumo_icon_png ${LUMO_DEB_DIR}/icon_png.cpp)
target_link_libraries(lumo_icon_png PRIVATE lumo_desktop_gtk)

# gzip -9n: the compressed manual pages and changelog Debian asks for.
function(lumo_deb_gzip source out)
  add_custom_command(OUTPUT ${out}
    COMMAND gzip -9nc ${source} > ${out}
    DEPENDS ${source} VERBATIM)
endfunction()

# The program and its manual page (linux/<program>.1).
function(lumo_deb_program program)
  add_dependencies(lumo_linux ${program})
  install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  set_property(GLOBAL APPEND PROPERTY LUMO_DEB_BINARIES "    <binary>${program}</binary>")
  configure_file(${LUMO_DEB_DIR}/${program}.1 ${LUMO_DEB_BUILD}/${program}.1 @ONLY)
  set(man ${LUMO_DEB_BUILD}/${program}.1.gz)
  lumo_deb_gzip(${LUMO_DEB_BUILD}/${program}.1 ${man})
  add_custom_target(lumo_deb_man_${program} DEPENDS ${man})
  add_dependencies(lumo_deb_files lumo_deb_man_${program})
  install(FILES ${man} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()

# The program's desktop entry (linux/<program>.desktop), also named in the
# metainfo as one of the package's launchables.
function(lumo_deb_desktop_entry program)
  install(FILES ${LUMO_DEB_DIR}/${program}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  set_property(GLOBAL APPEND PROPERTY LUMO_DEB_LAUNCHABLES
    "    <launchable type=\"desktop-id\">${program}.desktop</launchable>")
endfunction()

# The program's icon in the hicolor theme at 32 to 256 pixels, from its
# Windows icon (the same art), each drawn pixel a square of pixels.
function(lumo_deb_icon program ico)
  set(pngs "")
  foreach(size 32 64 128 256)
    set(png ${LUMO_DEB_BUILD}/icons/${size}/${program}.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${LUMO_DEB_BUILD}/icons/${size}
      COMMAND lumo_icon_png ${ico} ${size} ${png}
      DEPENDS lumo_icon_png ${ico} VERBATIM)
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
    list(APPEND pngs ${png})
  endforeach()
  add_custom_target(lumo_deb_icon_${program} DEPENDS ${pngs})
  add_dependencies(lumo_deb_files lumo_deb_icon_${program})
endfunction()

# The authors' guide and the kit's README, which the manual pages name,
# with the screenshots the README shows, under /usr/share/doc/lumomenu. Not
# compressed: "View Readme File" and the desktop's text viewer open them as
# they are.
function(lumo_deb_guide guide readme screenshots)
  set(doc ${CMAKE_INSTALL_DATADIR}/doc/lumomenu)
  configure_file(${guide} ${LUMO_DEB_BUILD}/lumoread.txt @ONLY NEWLINE_STYLE UNIX)
  install(FILES ${LUMO_DEB_BUILD}/lumoread.txt ${readme} DESTINATION ${doc})
  install(DIRECTORY ${screenshots}/ DESTINATION ${doc}/docs/screenshots FILES_MATCHING PATTERN "*.png")
endfunction()

# What the whole package holds once: metainfo, copyright, changelog, and
# the package's fields.
function(lumo_deb_finish)
  get_property(launchables GLOBAL PROPERTY LUMO_DEB_LAUNCHABLES)
  list(JOIN launchables "\n" LUMO_DEB_LAUNCHABLE_LINES)
  get_property(binaries GLOBAL PROPERTY LUMO_DEB_BINARIES)
  list(JOIN binaries "\n" LUMO_DEB_BINARY_LINES)
  set(metainfo ${LUMO_DEB_BUILD}/${LUMO_APPSTREAM_ID}.metainfo.xml)
  configure_file(${LUMO_DEB_DIR}/lumomenu.metainfo.xml.in ${metainfo} @ONLY)
  install(FILES ${metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

  set(doc ${CMAKE_INSTALL_DATADIR}/doc/lumomenu)
  configure_file(${LUMO_DEB_DIR}/copyright ${LUMO_DEB_BUILD}/copyright @ONLY)
  install(FILES ${LUMO_DEB_BUILD}/copyright DESTINATION ${doc})
  configure_file(${LUMO_DEB_DIR}/changelog ${LUMO_DEB_BUILD}/changelog @ONLY)
  set(changelog ${LUMO_DEB_BUILD}/changelog.gz)
  lumo_deb_gzip(${LUMO_DEB_BUILD}/changelog ${changelog})
  add_custom_target(lumo_deb_changelog DEPENDS ${changelog})
  add_dependencies(lumo_deb_files lumo_deb_changelog)
  install(FILES ${changelog} DESTINATION ${doc})

  set(CPACK_GENERATOR DEB PARENT_SCOPE)
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr PARENT_SCOPE)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT PARENT_SCOPE)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON PARENT_SCOPE)
  set(CPACK_DEBIAN_PACKAGE_SECTION utils PARENT_SCOPE)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional PARENT_SCOPE)
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${LUMO_MAINTAINER}" PARENT_SCOPE)
  # Loaded when present: sounds (libcanberra) and WMF pictures.
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libcanberra0" PARENT_SCOPE)
  set(CPACK_DEBIAN_PACKAGE_SUGGESTS "libwmf-0.2-7-gtk, wine" PARENT_SCOPE)
  string(CONCAT description
      "LUMOmenu builds the start-up menu of a disc, a stick or any folder of\n"
      "documents: a small always-on-top window showing a background picture with\n"
      "up to 20 buttons that open documents, programs or internet addresses, load\n"
      "another menu or close it. The menu is one plain-text file, lumoplay.ini,\n"
      "which the Windows and the Linux players show alike.\n"
      ".\n"
      "lumoplay is the Linux player: it shows the menu of the folder or menu file\n"
      "it is given, and copied onto a disc next to LUMOplay.exe the menu beside it.\n"
      "lumoedit, LUMOmenu Programmer in the applications menu, is the designer: it\n"
      "sets the picture and the buttons of a menu and writes lumoplay.ini. lumo is\n"
      "the disc tool: it checks a menu folder before the disc is burned, writes\n"
      "autorun.inf and autorun.sh, builds the disc image and a browser copy.\n"
      ".\n"
      "The authors' guide is /usr/share/doc/lumomenu/lumoread.txt.")
  set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "${description}"
      PARENT_SCOPE)
endfunction()
