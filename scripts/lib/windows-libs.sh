#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Cindervault developers
# SPDX-License-Identifier: MIT
# Builds the C libraries the Windows build links (SDL2, FreeType, libspng)
# with Debian's mingw-w64 from Debian's own source packages, the same
# versions as the machine's native -dev packages, as static libraries, and
# prints the folder they are installed in (include/, lib/, lib/pkgconfig/,
# lib/cmake/), as the browser's are (scripts/lib/web-libs.sh), zlib too:
# beside mingw's own zlib, whose DLL import library -lz would find first,
# a static link would need every library's files to name it by its path.
#
# Each library is built once per machine into its own folder of the cache
# (${XDG_CACHE_HOME:-~/.cache}/cindervault/windows-libs/), named after its
# Debian version, the compiler's version and the revision of its recipe
# below; a later run finds it there. The recipes are the browser's
# (scripts/lib/lib-recipes.sh); the options that are Windows' own are set
# here.
#
#   scripts/lib/windows-libs.sh        # prints the prefix, building what is missing
set -euo pipefail

repo=$(cd "$(dirname "$0")/../.." && pwd)
# shellcheck source=scripts/lib/lib-recipes.sh
source "$repo/scripts/lib/lib-recipes.sh"

lib_platform=windows-libs
lib_cache=${CINDERVAULT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/cindervault}/windows-libs
mkdir -p "$lib_cache"
lib_tag="mingw$(safe "$(dpkg-query -W -f='${Version}' gcc-mingw-w64-x86-64-posix)")"
lib_cc=x86_64-w64-mingw32-gcc-posix
lib_ar=x86_64-w64-mingw32-gcc-ar-posix
lib_cflags="-O2"
lib_cmake=(cmake -DCMAKE_TOOLCHAIN_FILE="$repo/cmake/WindowsToolchain.cmake")
lib_cmake_args=()
lib_freetype_args=()
lib_sdl2_args=()

ZLIB=$(lib_build zlib zlib1g-dev 1 recipe_zlib)
lib_zlib_include=$ZLIB/include
lib_zlib_library=$ZLIB/lib/libz.a
lib_zlib_libs="-L$ZLIB/lib -lz"
spng=$(lib_build spng libspng-dev 2 recipe_spng)
freetype=$(lib_build freetype libfreetype-dev 2 recipe_freetype)
sdl2=$(lib_build sdl2 libsdl2-dev 1 recipe_sdl2)

lib_join "$ZLIB" "$spng" "$freetype" "$sdl2"
