# korvane_embed(<target> <list-variable-name> FILES <files...>)
# Compiles the given files into <target> as byte arrays, reachable through
# embeddedFiles() (game/resources/embedded.h) by their file names.
function(korvane_embed target)
  cmake_parse_arguments(ARG "" "" "FILES" ${ARGN})
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_embedded.cpp)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DOUT=${out} "-DFILES=${ARG_FILES}"
            -P ${PROJECT_SOURCE_DIR}/cmake/EmbedScript.cmake
    DEPENDS ${ARG_FILES} ${PROJECT_SOURCE_DIR}/cmake/EmbedScript.cmake
    COMMENT "Embedding resources into ${target}"
    VERBATIM)
  target_sources(${target} PRIVATE ${out})
endfunction()

# korvane_package(<executable> FOLDER <folder> FILES <files...>)
# For a program built with Emscripten: the same files, under the same names,
# go into a data package (<executable>.data) that the program's script fetches
# and unpacks into <folder> of its file system before main() runs, rather than
# into the WebAssembly module; embeddedFiles() then reads them from there. The
# program's own definition of embeddedFiles() keeps the library's embedded
# table (and its bytes) out of the link.
function(korvane_package target)
  cmake_parse_arguments(ARG "" "FOLDER" "FILES" ${ARGN})
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_packaged.cpp)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DOUT=${out} "-DFILES=${ARG_FILES}" -DFOLDER=${ARG_FOLDER}
            -P ${PROJECT_SOURCE_DIR}/cmake/EmbedScript.cmake
    DEPENDS ${PROJECT_SOURCE_DIR}/cmake/EmbedScript.cmake
    COMMENT "Listing the packaged resources of ${target}"
    VERBATIM)
  target_sources(${target} PRIVATE ${out})
  foreach(f IN LISTS ARG_FILES)
    korvane_embedded_name(name ${f})
    target_link_options(${target} PRIVATE "SHELL:--preload-file ${f}@${ARG_FOLDER}/${name}")
  endforeach()
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${ARG_FILES})
endfunction()

# The name a file is found by: its file name, with the folder of its language
# ("en/102-play-panel.bmp") for a language's version.
function(korvane_embedded_name var file)
  get_filename_component(name ${file} NAME)
  get_filename_component(folder ${file} DIRECTORY)
  get_filename_component(folder ${folder} NAME)
  if(folder STREQUAL "en")
    set(name "en/${name}")
  endif()
  set(${var} ${name} PARENT_SCOPE)
endfunction()
