# SPDX-FileCopyrightText: 2026 The Cindervault developers
# SPDX-License-Identifier: MIT
# The Windows build (the `windows` preset, cmake/WindowsToolchain.cmake):
# the game and the simulator as single static .exe files, and the headless
# tests, which run under Wine (the cross-compiling emulator,
# tests/windows/wine.sh).
#
# The C libraries come from scripts/lib/windows-libs.sh, static, whose
# prefix scripts/windows gives as CMAKE_FIND_ROOT_PATH and CMAKE_PREFIX_PATH.
# Their CMake files describe a static link only in part, which is mended
# here, once, before any layer asks for them.

# Every test program runs under Wine, with the build's own Wine prefix.
set(CINDERVAULT_WINEPREFIX ${CMAKE_BINARY_DIR}/wine)
if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/tests/windows/wine.sh
                                    ${CINDERVAULT_WINEPREFIX})
endif()
# The Linux programs the Windows ones are compared with (tests/windows).
set(CINDERVAULT_NATIVE_SIM "" CACHE FILEPATH
    "The Linux cindervault-sim whose output the Windows one must repeat")
set(CINDERVAULT_NATIVE_RENDER_SCENE "" CACHE FILEPATH
    "The Linux render_scene whose picture the Windows one must repeat")

# zlib by its file: -lz would find the DLL's import library first.
find_library(CINDERVAULT_ZLIB_STATIC NAMES libz.a REQUIRED)

# SDL's exported static target lists the Windows system libraries it needs,
# but with an empty $<LINK_ONLY:> among them, which the linker gets as a bare
# -l. SDL2::SDL2 is made an alias of this target by SDL2Config.cmake.
find_package(SDL2 REQUIRED CONFIG)
get_target_property(sdl_link SDL2::SDL2-static INTERFACE_LINK_LIBRARIES)
list(REMOVE_ITEM sdl_link "$<LINK_ONLY:>")
set_target_properties(SDL2::SDL2-static PROPERTIES INTERFACE_LINK_LIBRARIES "${sdl_link}")

# CMake's FindFreetype knows nothing of the zlib a static FreeType needs.
find_package(Freetype REQUIRED)
set_property(TARGET Freetype::Freetype APPEND PROPERTY INTERFACE_LINK_LIBRARIES
             ${CINDERVAULT_ZLIB_STATIC})

if(CINDERVAULT_BUILD_TESTS)
  # GoogleTest compiled with mingw from the sources Debian ships with it.
  set(CINDERVAULT_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's sources, for mingw")
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(${CINDERVAULT_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

  # nlohmann-json is headers only, but Debian's CMake file points the
  # compiler at /usr/include, the build machine's C library: the tests get a
  # copy of its headers alone.
  set(host_headers ${CMAKE_BINARY_DIR}/host-headers)
  file(COPY /usr/include/nlohmann DESTINATION ${host_headers})
  find_package(nlohmann_json 3 REQUIRED CONFIG PATHS /usr/share/cmake NO_CMAKE_FIND_ROOT_PATH)
  set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES ${host_headers})
endif()

# cindervault_windows_resources(<target> <file description>): gives a Windows
# program the game's icon (the one Explorer and the task bar show) and its
# version information, as resources compiled by windres.
function(cindervault_windows_resources target description)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_resources)
  set(icon ${dir}/cindervault.ico)
  set(sizes 16 24 32 48 64 128 256)
  set(pngs)
  foreach(size IN LISTS sizes)
    list(APPEND pngs ${PROJECT_SOURCE_DIR}/assets/icons/${size}.png)
  endforeach()
  add_custom_command(
    OUTPUT ${icon}
    COMMAND python3 ${PROJECT_SOURCE_DIR}/packaging/windows/make_ico.py ${icon} ${pngs}
    DEPENDS ${PROJECT_SOURCE_DIR}/packaging/windows/make_ico.py ${pngs}
    COMMENT "Making the Windows icon"
    VERBATIM)
  set(CINDERVAULT_RC_ICON ${icon})
  set(CINDERVAULT_RC_DESCRIPTION ${description})
  get_target_property(CINDERVAULT_RC_FILE ${target} OUTPUT_NAME)
  if(NOT CINDERVAULT_RC_FILE)
    set(CINDERVAULT_RC_FILE ${target})
  endif()
  string(APPEND CINDERVAULT_RC_FILE .exe)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/resources.rc.in ${dir}/resources.rc @ONLY)
  target_sources(${target} PRIVATE ${dir}/resources.rc)
  set_source_files_properties(${dir}/resources.rc PROPERTIES OBJECT_DEPENDS ${icon})
endfunction()
