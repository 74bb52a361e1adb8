# SPDX-FileCopyrightText: 2026 The Cindervault developers
# SPDX-License-Identifier: MIT
# The recipes that build the game's C libraries (zlib, libspng, FreeType,
# SDL2) from Debian's own source packages for another platform, and the
# per-machine cache they are kept in. Sourced by scripts/lib/web-libs.sh
# (emcc, for the browser) and scripts/lib/windows-libs.sh (mingw-w64, for
# Windows); each of them says how to compile for its platform by setting,
# before calling `lib_build`:
#
#   repo            the repository's root
#   lib_cache       the cache folder of this platform's libraries
#   lib_tag         what else names a build besides the library's version
#                   (the compiler's version), e.g. em3.1.6_dfsg-5
#   lib_cc, lib_ar  the C compiler and the archiver
#   lib_cflags      the C compiler's flags
#   lib_cmake       array: the command that configures a CMake project for
#                   the platform (a wrapper and cmake, or cmake and a
#                   toolchain file)
#   lib_cmake_args  array: the platform's options for every CMake project
#   lib_zlib_include, lib_zlib_library, lib_zlib_libs
#                   zlib's header folder, its static library, and how a
#                   pkg-config file links it
#   lib_freetype_args, lib_sdl2_args
#                   arrays: the platform's own options for FreeType and SDL2
#
# Each library is built once per machine into its own folder of the cache,
# named after its Debian version, lib_tag and the revision of its recipe
# given to lib_build; a later run finds it there. Bump a revision when the
# options of that library change on that platform.
# shellcheck shell=bash
# The variables above come from the script that sources this file:
# shellcheck disable=SC2154,SC2153

lib_jobs=$(nproc)

src_version() { dpkg-query -W -f='${source:Version}' "$1"; }
safe() { printf '%s' "$1" | tr -c 'A-Za-z0-9.+-' '_'; }

# fetch <source package> <version> <dir>: unpacks the Debian source (with
# Debian's patches applied) into <dir>; apt checks it against the archive's
# signed index. apt-deb-src.sh gives apt the source entries for this call
# only; apt's configuration is left as it is.
fetch() {
  local pkg=$1 version=$2 dir=$3
  mkdir -p "$dir/fetch"
  (cd "$dir/fetch" && "$repo/scripts/lib/apt-deb-src.sh" source -qq "$pkg=$version" >&2)
  find "$dir/fetch" -mindepth 1 -maxdepth 1 -type d -print -quit
}

# lib_build <name> <dev package> <recipe revision> <recipe function>: runs
# the recipe in a scratch folder with PREFIX set to the library's cache
# folder, and prints that folder; the folder counts as built only once its
# .done mark is there, so an interrupted build is started again.
lib_build() {
  local name=$1 dev=$2 revision=$3 recipe=$4
  local version
  version=$(src_version "$dev")
  local out="$lib_cache/$name-$(safe "$version")-$lib_tag-r$revision"
  if [ ! -f "$out/.done" ]; then
    echo "${lib_platform:-libs}: building $name $version for ${lib_platform:-the platform} (once per machine)" >&2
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

# lib_join <folder>...: one prefix of links to the libraries' folders, named
# after what it joins, so that a build's configure sees a single folder.
# Prints it.
lib_join() {
  local prefix
  prefix="$lib_cache/prefix-$(printf '%s\n' "$@" | md5sum | cut -c1-12)"
  if [ ! -d "$prefix" ]; then
    rm -rf "$prefix.partial"
    mkdir -p "$prefix.partial"
    local d
    for d in "$@"; do cp -asf "$d/." "$prefix.partial/"; done
    rm -f "$prefix.partial/.done"
    mv "$prefix.partial" "$prefix"
  fi
  printf '%s\n' "$prefix"
}

# zlib's CMake file does not configure from Debian's tarball; its sources
# compile as they are.
recipe_zlib() {
  local objs=() f
  for f in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate inftrees trees uncompr zutil; do
    # shellcheck disable=SC2086 # the flags are words
    "$lib_cc" $lib_cflags -DHAVE_UNISTD_H -c "$f.c" -o "$f.o"
    objs+=("$f.o")
  done
  "$lib_ar" rcs "$PREFIX/lib/libz.a" "${objs[@]}"
  cp zlib.h zconf.h "$PREFIX/include/"
}

# libspng is one C file; its CMake file does not configure from Debian's
# tarball either.
recipe_spng() {
  # shellcheck disable=SC2086 # the flags are words
  "$lib_cc" $lib_cflags -DSPNG_STATIC -I"$lib_zlib_include" -c spng/spng.c -o spng.o
  "$lib_ar" rcs "$PREFIX/lib/libspng.a" spng.o
  cp spng/spng.h "$PREFIX/include/"
  cat > "$PREFIX/lib/pkgconfig/spng.pc" <<EOF
prefix=$PREFIX
Name: spng
Description: PNG decoding (built with $lib_cc)
Version: 0.7.3
Cflags: -I\${prefix}/include -DSPNG_STATIC
Libs: -L\${prefix}/lib -lspng $lib_zlib_libs
EOF
}

# FreeType with the platform's zlib (its bundled copy would clash with it)
# and none of the optional libraries the game does not need.
recipe_freetype() {
  # A platform may trim FreeType's configuration in the sources first
  # (lib_freetype_prepare) and give it flags of its own (lib_freetype_cflags).
  if declare -F lib_freetype_prepare >/dev/null; then lib_freetype_prepare; fi
  "${lib_cmake[@]}" -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_C_FLAGS="${lib_freetype_cflags:-$lib_cflags}" -DCMAKE_INSTALL_PREFIX="$PREFIX" "${lib_cmake_args[@]}" \
    -DFT_REQUIRE_ZLIB=ON -DZLIB_INCLUDE_DIR="$lib_zlib_include" -DZLIB_LIBRARY="$lib_zlib_library" \
    -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON \
    "${lib_freetype_args[@]}"
  cmake --build build --parallel "$lib_jobs"
  cmake --install build
}

# SDL2 as a static library. The game opens only video and events; the other
# subsystems are left out, which also halves the build's time.
recipe_sdl2() {
  # A platform may trim SDL's sources first (lib_sdl2_prepare) and give it
  # flags of its own (lib_sdl2_cflags).
  if declare -F lib_sdl2_prepare >/dev/null; then lib_sdl2_prepare; fi
  "${lib_cmake[@]}" -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_C_FLAGS="${lib_sdl2_cflags:-$lib_cflags}" -DCMAKE_INSTALL_PREFIX="$PREFIX" "${lib_cmake_args[@]}" \
    -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=ON \
    -DSDL_AUDIO=OFF -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF \
    -DSDL_SENSOR=OFF -DSDL_POWER=OFF -DSDL_RENDER=OFF \
    "${lib_sdl2_args[@]}"
  cmake --build build --parallel "$lib_jobs"
  cmake --install build
}
