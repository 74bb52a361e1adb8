#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Cindervault developers
# SPDX-License-Identifier: MIT
# Builds the C libraries the web build links (SDL2, FreeType, zlib, libspng)
# with emcc from Debian's own source packages, the same versions as the
# machine's native -dev packages, and prints the folder they are installed in
# (include/, lib/, lib/pkgconfig/, lib/cmake/).
#
# Each library is built once per machine into its own folder of the cache
# (${XDG_CACHE_HOME:-~/.cache}/cindervault/web-libs/), named after its
# Debian version, emscripten's version and the revision of its recipe below;
# a later run finds it there and only links the folders together. Bump a
# revision when its flags change. The recipes are shared with the Windows
# build's libraries (scripts/lib/lib-recipes.sh); the options that are the
# browser's own are set here.
#
#   scripts/lib/web-libs.sh            # prints the prefix, building what is missing
set -euo pipefail

repo=$(cd "$(dirname "$0")/../.." && pwd)
# shellcheck source=scripts/lib/emscripten-env.sh
source "$repo/scripts/lib/emscripten-env.sh"

# shellcheck source=scripts/lib/lib-recipes.sh
source "$repo/scripts/lib/lib-recipes.sh"

lib_platform=web-libs
lib_cache=${CINDERVAULT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/cindervault}/web-libs
mkdir -p "$lib_cache"
lib_tag="em$(safe "$(dpkg-query -W -f='${Version}' emscripten)")"
lib_cc=emcc
lib_ar=emar
lib_cflags="-O2"
lib_cmake=(emcmake cmake)
# Build-time programs of the libraries' own builds run under Node.
lib_cmake_args=(-DCMAKE_CROSSCOMPILING_EMULATOR=node)
# zlib is built here too (below), as emscripten has none of its own.
lib_freetype_args=()
# SDL's own CMake builds its emscripten backend.
lib_sdl2_args=()

ZLIB=$(lib_build zlib zlib1g-dev 1 recipe_zlib)
lib_zlib_include=$ZLIB/include
lib_zlib_library=$ZLIB/lib/libz.a
lib_zlib_libs="-L$ZLIB/lib -lz"
spng=$(lib_build spng libspng-dev 1 recipe_spng)
freetype=$(lib_build freetype libfreetype-dev 1 recipe_freetype)
sdl2=$(lib_build sdl2 libsdl2-dev 1 recipe_sdl2)

lib_join "$ZLIB" "$spng" "$freetype" "$sdl2"
