# SPDX-FileCopyrightText: 2026 The Cindervault developers
# SPDX-License-Identifier: MIT
# Cross-compiling for 64-bit Windows with Debian's mingw-w64 (the `windows`
# preset, and the C libraries of scripts/lib/windows-libs.sh).
#
# The compilers are named with their -posix suffix on purpose: the plain
# x86_64-w64-mingw32-g++ is Debian's win32-threads flavour, whose libstdc++
# has no std::mutex, std::thread or std::condition_variable.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CINDERVAULT_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${CINDERVAULT_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${CINDERVAULT_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${CINDERVAULT_MINGW_TRIPLE}-windres)
set(CMAKE_AR ${CINDERVAULT_MINGW_TRIPLE}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${CINDERVAULT_MINGW_TRIPLE}-gcc-ranlib-posix CACHE FILEPATH "")

# Libraries and headers come from the mingw sysroot and the folders given in
# CMAKE_FIND_ROOT_PATH (the libraries' prefix); programs from the build
# machine.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${CINDERVAULT_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Everything linked statically, the compiler's own runtime too, so that a
# program is one .exe with no MinGW DLL beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
# No link time in the PE header: the same sources give the same bytes. A
# release build leaves out the symbols at link time, as strip would put the
# time back.
string(APPEND CMAKE_EXE_LINKER_FLAGS_INIT " -Wl,--no-insert-timestamp")
set(CMAKE_EXE_LINKER_FLAGS_RELEASE_INIT "-s")

# pkg-config (libspng's .pc file) looks in the libraries' prefix, which the
# build adds from CMAKE_PREFIX_PATH, and in the mingw sysroot, never among
# the build machine's own libraries.
set(ENV{PKG_CONFIG_LIBDIR} /usr/${CINDERVAULT_MINGW_TRIPLE}/lib/pkgconfig)
