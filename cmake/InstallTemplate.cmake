# Every folder an installation makes can be read by all, whatever the umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
    GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# korvane_install_template(<template> <destination> <name>)
# Installs the file made from <template> as <destination>/<name> (relative to
# the prefix). It is made at install time, when the prefix is known; see
# MakeTemplate.cmake for what the template may name.
function(korvane_install_template template destination name)
  install(CODE "
    set(TEMPLATE \"${template}\")
    set(OUTPUT \"${CMAKE_CURRENT_BINARY_DIR}/${name}\")
    set(BIN_DIR \"\${CMAKE_INSTALL_PREFIX}/${KORVANE_BIN_DIR}\")
    set(DATA_DIR \"\${CMAKE_INSTALL_PREFIX}/${KORVANE_DATA_DIR}\")
    set(BIN_FROM_DATA \"${KORVANE_BIN_FROM_DATA}\")
    include(\"${PROJECT_SOURCE_DIR}/cmake/MakeTemplate.cmake\")
    file(INSTALL \"\${OUTPUT}\" DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${destination}\")
  ")
endfunction()

# korvane_install_manual(<page.6>...): installs manual pages of section 6,
# compressed as the manual's readers expect them.
function(korvane_install_manual)
  set(compressed)
  foreach(page IN LISTS ARGN)
    get_filename_component(name ${page} NAME)
    set(out ${PROJECT_BINARY_DIR}/man/${name}.gz)
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/man
      COMMAND gzip -9nc ${page} > ${out}
      DEPENDS ${page} VERBATIM)
    list(APPEND compressed ${out})
  endforeach()
  list(GET ARGN 0 first)
  get_filename_component(first ${first} NAME_WE)
  add_custom_target(manual-${first} ALL DEPENDS ${compressed})
  install(FILES ${compressed} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
endfunction()
