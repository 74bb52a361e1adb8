# SPDX-FileCopyrightText: 2026 The Cindervault developers
# SPDX-License-Identifier: MIT
# The Debian package: `cmake --build <build> --target package` (or cpack in
# the build folder) makes cindervault_<version>_<arch>.deb from the install
# rules of cmake/Install.cmake. scripts/package builds it in Release.
if(NOT TARGET cindervault)
  return()
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME cindervault)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Cindervault developers")
set(CPACK_PACKAGE_CONTACT "The Cindervault developers <maintainers@cindervault.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CPACK_PACKAGE_CONTACT})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The dependencies are read off the binaries' shared libraries.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The first line is the synopsis; the rest is the long description.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[turn-based dungeon crawler with a dragon at the bottom
Cindervault is a small, single-player dungeon crawler that moves one turn
per key press. Step through rooms joined by doors, bump into skeletons and
zombies to fight them, pick up items that change the rules of combat while
you hold them, and jump down the hole to the next level. On level 4 the
dragon waits, charging at you or breathing fire that is marked on the map
three turns ahead.

The game is played with the keyboard in a desktop window (X11 or Wayland,
OpenGL 2.1). It reads no files: the art and the font are built in.

The package also holds cindervault-sim, which plays the same rules without
a window from a seed and prints the world as JSON, for replays and bots.]=])

# Debian's layout: the programs in /usr/games, compressed manual pages.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/DebianLayout.cmake)

include(CPack)
