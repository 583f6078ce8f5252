# The GTK programs' build, included by desktop/gtk/CMakeLists.txt (it links
# the program with lumo_desktop_gtk and adds it to the lumo_linux target).

# lumo_embed_file(target symbol file): the file's bytes built into the
# target as lumo::embedded::<symbol> and <symbol>_size.
function(lumo_embed_file target symbol file)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/embedded_${symbol}.cpp)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${file} -DOUTPUT=${out} -DSYMBOL=${symbol}
            -P ${PROJECT_SOURCE_DIR}/cmake/EmbedFile.cmake
    DEPENDS ${file} ${PROJECT_SOURCE_DIR}/cmake/EmbedFile.cmake VERBATIM)
  target_sources(${target} PRIVATE ${out})
endfunction()

# lumo_gtk_program(target SOURCES ... LIBS ... ICON file.ico): a Linux
# program with its icon built in, stripped in a release build.
function(lumo_gtk_program target)
  cmake_parse_arguments(P "" "ICON" "SOURCES;LIBS" ${ARGN})
  add_executable(${target} ${P_SOURCES})
  target_link_libraries(${target} PRIVATE ${P_LIBS} lumo_desktop_gtk)
  lumo_embed_file(${target} program_icon ${P_ICON})
  # Debian's hardening: checked string functions, read-only relocations.
  target_compile_definitions(${target} PRIVATE $<$<CONFIG:MinSizeRel,Release>:_FORTIFY_SOURCE=2>)
  target_link_options(${target} PRIVATE $<$<CONFIG:MinSizeRel,Release>:-s> -Wl,--as-needed
                      -Wl,-z,relro,-z,now)
  add_dependencies(lumo_linux ${target})
endfunction()
