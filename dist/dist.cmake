# What a desktop and a package expect beside the game: its manual page, its
# AppStream description, its copyright and changelog, filled in with the
# version and release date set at the top of the project.
execute_process(COMMAND date -u -R -d "${MORVANE_RELEASE_DATE}"
  OUTPUT_VARIABLE MORVANE_RELEASE_DATE_RFC OUTPUT_STRIP_TRAILING_WHITESPACE)
set(VERSION ${PROJECT_VERSION})
set(DIST_OUT ${CMAKE_BINARY_DIR}/dist)
configure_file(${CMAKE_CURRENT_LIST_DIR}/morvane.6 ${DIST_OUT}/morvane.6 @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.in ${DIST_OUT}/changelog @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/org.morvane.Morvane.metainfo.xml.in
  ${DIST_OUT}/org.morvane.Morvane.metainfo.xml @ONLY)

# Compressed without a name or time inside, so every build writes the same bytes.
set(DIST_GZ)
foreach(name morvane.6 changelog)
  add_custom_command(OUTPUT ${DIST_OUT}/${name}.gz
    COMMAND gzip -9nkf ${DIST_OUT}/${name}
    DEPENDS ${DIST_OUT}/${name}
    COMMENT "Compressing ${name}")
  list(APPEND DIST_GZ ${DIST_OUT}/${name}.gz)
endforeach()
add_custom_target(dist_files ALL DEPENDS ${DIST_GZ})

install(FILES ${DIST_OUT}/morvane.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${DIST_OUT}/org.morvane.Morvane.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright ${DIST_OUT}/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DOCDIR})
