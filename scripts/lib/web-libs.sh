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
# recipe's revision when its flags change.
#
#   scripts/lib/web-libs.sh            # prints the prefix, building what is missing
set -euo pipefail

repo=$(cd "$(dirname "$0")/../.." && pwd)
# shellcheck source=scripts/lib/emscripten-env.sh
source "$repo/scripts/lib/emscripten-env.sh"

cache=${CINDERVAULT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/cindervault}/web-libs
mkdir -p "$cache"
jobs=$(nproc)
cflags="-O2"

src_version() { dpkg-query -W -f='${source:Version}' "$1"; }
safe() { printf '%s' "$1" | tr -c 'A-Za-z0-9.+-' '_'; }
em_version=$(safe "$(dpkg-query -W -f='${Version}' emscripten)")

# fetch <source package> <version> <dir>: unpacks the Debian source (with
# Debian's patches applied) into <dir>; apt checks it against the archive's
# signed index.
fetch() {
  local pkg=$1 version=$2 dir=$3
  "$repo/scripts/lib/apt-deb-src.sh"
  mkdir -p "$dir/fetch"
  (cd "$dir/fetch" && apt-get source -qq "$pkg=$version" >&2)
  find "$dir/fetch" -mindepth 1 -maxdepth 1 -type d -print -quit
}

# build <name> <dev package> <recipe revision> <recipe function>: runs the
# recipe in a scratch folder with PREFIX set to the library's cache folder;
# the folder counts as built only once its .done mark is there, so an
# interrupted build is started again.
build() {
  local name=$1 dev=$2 revision=$3 recipe=$4
  local version
  version=$(src_version "$dev")
  local out="$cache/$name-$(safe "$version")-em$em_version-r$revision"
  if [ ! -f "$out/.done" ]; then
    echo "web-libs: building $name $version with emcc (once per machine)" >&2
    local work="$out.work"
    rm -rf "$work" "$out"
    mkdir -p "$work" "$out/include" "$out/lib/pkgconfig"
    local src
    src=$(fetch "$(dpkg-query -W -f='${source:Package}' "$dev")" "$version" "$work")
    (cd "$src" && PREFIX="$out" "$recipe" >&2)
    touch "$out/.done"
    rm -rf "$work"
  fi
  printf '%s\n' "$out"
}

# --- What the page does not need, left out of its download -----------------
# The browser downloads every byte of these libraries that the game reaches,
# and the linker keeps whatever a table of modules names.
# Optimised for size (-Oz): FreeType does not run in the frame's hot path.
#
# FreeType: the game draws one TrueType font (assets/font.ttf), hinted by its
# own bytecode, so the module list names the TrueType driver, the sfnt tables
# and the smooth rasteriser alone (the other font drivers, the auto-hinter,
# the monochrome, SDF and SVG renderers were a third of the page's code), and
# the TrueType features the font does not use are compiled out: variations,
# embedded bitmaps and colour layers. The pixels are the desktop's: the
# auto-hinter never touches a hinted TrueType glyph loaded the default way.
freetype_em_cflags="-Oz"
freetype_em_trim() {
  cat > include/freetype/config/ftmodule.h <<'EOF'
/* The game's font needs only these (scripts/lib/web-libs.sh). */
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
EOF
  local option
  for option in TT_CONFIG_OPTION_GX_VAR_SUPPORT TT_CONFIG_OPTION_EMBEDDED_BITMAPS \
    TT_CONFIG_OPTION_COLOR_LAYERS TT_CONFIG_OPTION_BDF FT_CONFIG_OPTION_SVG \
    FT_CONFIG_OPTION_MAC_FONTS FT_CONFIG_OPTION_INCREMENTAL FT_CONFIG_OPTION_USE_LZW; do
    # Each must be there to be left out: a renamed option fails the build.
    grep -q "^#define $option\$" include/freetype/config/ftoption.h
    sed -i "s|^#define $option\$|/* #undef $option */|" include/freetype/config/ftoption.h
  done
}
# -----------------------------------------------------------------------------

# zlib's CMake file does not configure from Debian's tarball; its sources
# compile as they are.
recipe_zlib() {
  local objs=()
  for f in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate inftrees trees uncompr zutil; do
    emcc $cflags -DHAVE_UNISTD_H -c "$f.c" -o "$f.o"
    objs+=("$f.o")
  done
  emar rcs "$PREFIX/lib/libz.a" "${objs[@]}"
  cp zlib.h zconf.h "$PREFIX/include/"
}

# libspng is one C file; its CMake file does not configure from Debian's
# tarball either.
recipe_spng() {
  emcc $cflags -DSPNG_STATIC -I"$ZLIB/include" -c spng/spng.c -o spng.o
  emar rcs "$PREFIX/lib/libspng.a" spng.o
  cp spng/spng.h "$PREFIX/include/"
  cat > "$PREFIX/lib/pkgconfig/spng.pc" <<EOF
prefix=$PREFIX
Name: spng
Description: PNG decoding (built with emcc)
Version: 0.7.3
Cflags: -I\${prefix}/include -DSPNG_STATIC
Libs: -L\${prefix}/lib -lspng -L$ZLIB/lib -lz
EOF
}

# FreeType with our zlib (its bundled copy would clash with it) and none of
# the optional libraries the game does not need.
recipe_freetype() {
  freetype_em_trim
  emcmake cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_C_FLAGS="$freetype_em_cflags" -DCMAKE_INSTALL_PREFIX="$PREFIX" \
    -DCMAKE_CROSSCOMPILING_EMULATOR=node \
    -DFT_REQUIRE_ZLIB=ON -DZLIB_INCLUDE_DIR="$ZLIB/include" -DZLIB_LIBRARY="$ZLIB/lib/libz.a" \
    -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
  cmake --build build --parallel "$jobs"
  cmake --install build
}

# SDL's own CMake builds its emscripten backend. The game opens only video
# and events; the other subsystems are left out, which also halves the
# build's time.
recipe_sdl2() {
  emcmake cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_C_FLAGS="$cflags" -DCMAKE_INSTALL_PREFIX="$PREFIX" \
    -DCMAKE_CROSSCOMPILING_EMULATOR=node \
    -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=ON \
    -DSDL_AUDIO=OFF -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF \
    -DSDL_SENSOR=OFF -DSDL_POWER=OFF -DSDL_RENDER=OFF
  cmake --build build --parallel "$jobs"
  cmake --install build
}

ZLIB=$(build zlib zlib1g-dev 1 recipe_zlib)
export ZLIB
spng=$(build spng libspng-dev 1 recipe_spng)
freetype=$(build freetype libfreetype-dev 2 recipe_freetype)
sdl2=$(build sdl2 libsdl2-dev 1 recipe_sdl2)

# One prefix of links to the four, named after what it joins, so the web
# build's configure sees a single folder.
prefix="$cache/prefix-$(printf '%s\n' "$ZLIB" "$spng" "$freetype" "$sdl2" | md5sum | cut -c1-12)"
if [ ! -d "$prefix" ]; then
  rm -rf "$prefix.partial"
  mkdir -p "$prefix.partial"
  for d in "$ZLIB" "$spng" "$freetype" "$sdl2"; do cp -asf "$d/." "$prefix.partial/"; done
  rm -f "$prefix.partial/.done"
  mv "$prefix.partial" "$prefix"
fi
printf '%s\n' "$prefix"
