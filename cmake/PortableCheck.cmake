# The portable code knows no platform: a platform header included anywhere
# outside a front-end folder (win32/, gtk/) stops the configure step, for
# every preset. Header names are matched without regard to case, as the
# Windows file system finds them.
function(lumo_check_portable)
  set(platform_headers
      "windows|winuser|winbase|wingdi|windef|winnls|shellapi|shlobj|shlwapi|mmsystem|commctrl|commdlg|wincodec|objbase|ole2|unknwn|psapi"
      "gtk/[A-Za-z0-9_/]+|gdk/[A-Za-z0-9_/]+|gdk-pixbuf/[A-Za-z0-9_/-]+|glib|glib-object|gio/[A-Za-z0-9_/]+|canberra|X11/[A-Za-z0-9_]+|unistd|sys/[a-z]+|dlfcn")
  list(JOIN platform_headers "|" alternatives)
  set(bad "")
  foreach(dir ${ARGN})
    file(GLOB_RECURSE files ${PROJECT_SOURCE_DIR}/${dir}/*.h ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
    foreach(f ${files})
      if(f MATCHES "/(win32|gtk|linux)/")
        continue()
      endif()
      file(STRINGS ${f} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
      foreach(line ${includes})
        string(TOLOWER "${line}" lower)
        string(TOLOWER "${alternatives}" lower_alternatives)
        if(lower MATCHES "^[ \t]*#[ \t]*include[ \t]*[<\"](${lower_alternatives})\\.h[>\"]")
          list(APPEND bad "${f}: ${line}")
        endif()
      endforeach()
    endforeach()
  endforeach()
  if(bad)
    list(JOIN bad "\n  " shown)
    message(FATAL_ERROR "Platform headers in portable code:\n  ${shown}")
  endif()
endfunction()
