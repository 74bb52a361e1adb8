# SPDX-FileCopyrightText: 2026 The Cindervault developers
# SPDX-License-Identifier: MIT
# The headless layers compiled with emscripten and run under Node (the
# `wasm-headless` preset), so that the rules are checked on a second
# compiler and standard library, and the simulator's output against the
# native one's.
#
# emscripten's find_package looks only inside its own sysroot, so GoogleTest
# is compiled with emcc from the sources Debian ships with it
# (/usr/src/googletest), without threads, which would need a browser's shared
# memory. The simulator's tests, which read its JSON back with nlohmann-json,
# are not built here (tests/sim).

set(CINDERVAULT_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's sources, for emscripten")
if(CINDERVAULT_BUILD_TESTS)
  set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(${CINDERVAULT_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  # C++ exceptions are caught as natively (emcc's default compiles throws but
  # never catches them) only where something catches one: GoogleTest and the
  # test programs, which all link it, for the tests that expect a throw.
  # The game's libraries and the simulator catch none, and stay without:
  # emcc's way of catching sends every call that may throw out through a
  # JavaScript trampoline, which nearly doubled the simulator's CPU time on
  # a long play (sim_bench).
  # A throw from a library still reaches a test that catches it; the
  # library's own frames on the way are left without their destructors.
  target_compile_options(gtest PUBLIC -fexceptions)
  target_link_options(gtest INTERFACE -fexceptions)
endif()

# Every program runs under Node as a command-line program:
# - NODERAWFS: files, standard output and standard error are the real ones,
#   written byte for byte (the tests read their golden files; the simulator's
#   output gets no line ending of its own added);
# - EXIT_RUNTIME: main's return value is the process's exit status;
# - WASM_ASYNC_COMPILATION=0: the module is read from its file and compiled
#   at once; the asynchronous path of emscripten 3.1.6 calls fetch() on the
#   file's path, which fails under Node 18 and later;
# - ALLOW_MEMORY_GROWTH: the long plays' worlds outgrow the first 16 MiB.
add_link_options(-sNODERAWFS=1 -sEXIT_RUNTIME=1 -sWASM_ASYNC_COMPILATION=0
                 -sALLOW_MEMORY_GROWTH=1)

# The native simulator the one built here is compared with (tests/sim).
set(CINDERVAULT_NATIVE_SIM "" CACHE FILEPATH
    "The native cindervault-sim whose output the emscripten one must repeat")
