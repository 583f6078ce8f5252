# The Win32 programs' build, included by desktop/win32/CMakeLists.txt (it
# links the program with lumo_desktop_win32 and its terminate handler).

# lumo_win32_program(target NAME name SOURCES ... LIBS ...): a 32-bit GUI
# program with its icon and manifest compiled in, stripped in a release build.
function(lumo_win32_program target)
  cmake_parse_arguments(P "" "NAME;ICON;MANIFEST" "SOURCES;LIBS" ${ARGN})
  enable_language(RC)
  add_executable(${target} WIN32 ${P_SOURCES} $<TARGET_OBJECTS:lumo_terminate_win32>)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME ${P_NAME})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PRIVATE ${P_LIBS} lumo_desktop_win32 comctl32 gdi32 user32)
  # The icon and the manifest are compiled in: rebuild when they change.
  foreach(source ${P_SOURCES})
    if(source MATCHES "\\.rc$")
      set_source_files_properties(${source} PROPERTIES OBJECT_DEPENDS
        "${CMAKE_CURRENT_SOURCE_DIR}/${P_ICON};${CMAKE_CURRENT_SOURCE_DIR}/${P_MANIFEST}")
    endif()
  endforeach()
  target_link_options(${target} PRIVATE $<$<CONFIG:MinSizeRel,Release>:-s>)
endfunction()
