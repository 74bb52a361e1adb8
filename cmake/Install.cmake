# SPDX-FileCopyrightText: 2026 The Cindervault developers
# SPDX-License-Identifier: MIT
# What `cmake --install` puts where: the game and the simulator, the desktop
# menu entry with its icons, the software centre's description, the manual
# pages and the documents a Debian system expects beside every package. The
# data files live in packaging/; the icons are the art in assets/icons/.
include(GNUInstallDirs)

set(CINDERVAULT_APP_ID org.cindervault.Cindervault)
set(CINDERVAULT_ICON_SIZES 16 22 24 32 48 64 128 256 512)
set(packaging_dir ${PROJECT_SOURCE_DIR}/packaging)
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/cindervault)
# Every folder made by the install, whatever the umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

install(TARGETS cindervault cindervault-sim RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES ${packaging_dir}/${CINDERVAULT_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${packaging_dir}/${CINDERVAULT_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size IN LISTS CINDERVAULT_ICON_SIZES)
  install(FILES ${PROJECT_SOURCE_DIR}/assets/icons/${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${CINDERVAULT_APP_ID}.png)
endforeach()
install(FILES ${packaging_dir}/cindervault.6 ${packaging_dir}/cindervault-sim.6
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The copyright file in Debian's machine-readable form. The licence texts
# come from LICENSE and assets/FONT-LICENSE, so they never drift from the
# files the source tree ships; each line is indented one space and blank
# lines become " .", as the format wants.
function(cindervault_licence_body file out_var)
  file(READ ${file} body)
  string(REGEX REPLACE "\n+$" "" body "${body}")
  string(REPLACE "\n" "\n " body " ${body}")
  # Twice, for two blank lines in a row.
  string(REPLACE "\n \n" "\n .\n" body "${body}")
  string(REPLACE "\n \n" "\n .\n" body "${body}")
  set(${out_var} "${body}" PARENT_SCOPE)
endfunction()
cindervault_licence_body(${PROJECT_SOURCE_DIR}/LICENSE MIT_TEXT)
cindervault_licence_body(${PROJECT_SOURCE_DIR}/assets/FONT-LICENSE FONT_LICENSE_TEXT)
set(copyright_file ${CMAKE_CURRENT_BINARY_DIR}/packaging/copyright)
configure_file(${packaging_dir}/copyright.in ${copyright_file} @ONLY)

# The changelog, compressed as Debian wants it, without a time stamp in the
# gzip header so that two builds give the same bytes.
set(changelog_gz ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog.gz)
add_custom_command(
  OUTPUT ${changelog_gz}
  COMMAND gzip -9 -n -c ${packaging_dir}/changelog > ${changelog_gz}
  DEPENDS ${packaging_dir}/changelog
  COMMENT "Compressing the changelog")
add_custom_target(cindervault_changelog ALL DEPENDS ${changelog_gz})

install(FILES
          ${PROJECT_SOURCE_DIR}/README.md
          ${PROJECT_SOURCE_DIR}/LICENSE
          ${PROJECT_SOURCE_DIR}/assets/FONT-LICENSE
          ${copyright_file}
          ${changelog_gz}
        DESTINATION ${doc_dir})
