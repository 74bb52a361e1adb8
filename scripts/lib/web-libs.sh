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

# --- What the page does not need, left out of its download -----------------
# The browser downloads every byte of these libraries that the game reaches,
# and the linker keeps whatever a table of modules names.
# Optimised for size (-Oz): FreeType does not run in the frame's hot path.
# CMake's Release flags (-O3) would come after it and win, so FreeType's
# are its own.
#
# FreeType: the game draws one TrueType font (assets/font.ttf), hinted by its
# own bytecode, so the module list names the TrueType driver, the sfnt tables
# and the smooth rasteriser alone (the other font drivers, the auto-hinter,
# the monochrome, SDF and SVG renderers were a third of the page's code), and
# the TrueType features the font does not use are compiled out: variations,
# embedded bitmaps and colour layers, and the compressed fonts (WOFF, gzip)
# that would bring an inflater with them. The pixels are the desktop's: the
# auto-hinter never touches a hinted TrueType glyph loaded the default way.
lib_freetype_cflags="-Oz"
lib_freetype_args=(-DCMAKE_C_FLAGS_RELEASE=-DNDEBUG)
lib_freetype_prepare() {
  cat > include/freetype/config/ftmodule.h <<'EOF'
/* The game's font needs only these (scripts/lib/web-libs.sh). */
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
EOF
  local option
  for option in TT_CONFIG_OPTION_GX_VAR_SUPPORT TT_CONFIG_OPTION_EMBEDDED_BITMAPS \
    TT_CONFIG_OPTION_COLOR_LAYERS TT_CONFIG_OPTION_BDF FT_CONFIG_OPTION_SVG \
    FT_CONFIG_OPTION_MAC_FONTS FT_CONFIG_OPTION_INCREMENTAL FT_CONFIG_OPTION_USE_LZW \
    FT_CONFIG_OPTION_USE_ZLIB; do
    # Each must be there to be left out: a renamed option fails the build.
    grep -q "^#define $option\$" include/freetype/config/ftoption.h
    sed -i "s|^#define $option\$|/* #undef $option */|" include/freetype/config/ftoption.h
  done
}
#
# SDL: its own CMake builds the emscripten video driver, and the page's SDL
# has that driver alone. The dummy and offscreen drivers (they can save a
# window's pixels to a file) and the emscripten driver's colour cursors (the
# game makes none) were what reached SDL's surface converters and blitters:
# two fifths of the page's code. Nor does the page's SDL look up GL functions
# by name (SDL_GL_GetProcAddress gives none): the game calls the WebGL
# functions it links (src/render/gl_loader.cpp), and emscripten's lookup
# would link every one of them, a fifth of the page's script. SDL's own
# "lean and mean" switch leaves out its run-length encoded surfaces and its
# specialised blitters, which a window's surface still reached: the page
# draws with WebGL alone and blits no surface. Optimised for size, as
# FreeType is: SDL only passes the page's events on.
lib_sdl2_args=(-DSDL_DUMMYVIDEO=OFF -DSDL_OFFSCREEN=OFF -DCMAKE_C_FLAGS_RELEASE=-DNDEBUG)
lib_sdl2_cflags="-Oz -DSDL_LEAN_AND_MEAN=1"
# lib_sdl2_drop_line <file> <line> <comment>: puts the comment in the place
# of that line, compared as plain text. It must be there to be left out: a
# changed line fails the build.
lib_sdl2_drop_line() {
  local file=$1 line=$2 instead=$3
  grep -qxF "$line" "$file"
  awk -v line="$line" -v instead="$instead" '$0 == line { print instead; next } { print }' \
    "$file" > "$file.new"
  mv "$file.new" "$file"
  ! grep -qxF "$line" "$file"
}
lib_sdl2_prepare() {
  lib_sdl2_drop_line src/video/emscripten/SDL_emscriptenmouse.c \
    '    mouse->CreateCursor         = Emscripten_CreateCursor;' \
    '    /* No colour cursors: the game makes none (scripts/lib/web-libs.sh). */'
  lib_sdl2_drop_line src/video/emscripten/SDL_emscriptenopengles.c \
    '    _this->egl_data->eglGetProcAddress = (void *(EGLAPIENTRY *)(const char *)) eglGetProcAddress;' \
    '    /* No GL lookup by name: the game links what it calls (scripts/lib/web-libs.sh). */'
}
# -----------------------------------------------------------------------------

ZLIB=$(lib_build zlib zlib1g-dev 1 recipe_zlib)
lib_zlib_include=$ZLIB/include
lib_zlib_library=$ZLIB/lib/libz.a
lib_zlib_libs="-L$ZLIB/lib -lz"
spng=$(lib_build spng libspng-dev 1 recipe_spng)
freetype=$(lib_build freetype libfreetype-dev 4 recipe_freetype)
sdl2=$(lib_build sdl2 libsdl2-dev 5 recipe_sdl2)

lib_join "$ZLIB" "$spng" "$freetype" "$sdl2"
