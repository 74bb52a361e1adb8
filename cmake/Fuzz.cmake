# SPDX-FileCopyrightText: 2026 The Cindervault developers
# SPDX-License-Identifier: MIT
# The fuzz build (the `fuzz` preset): clang's libFuzzer drives the targets
# under tests/fuzz, and every file of ours is compiled with its coverage
# feedback, AddressSanitizer and UndefinedBehaviorSanitizer, assertions on.
# The system's FreeType and libspng are linked as they are, uninstrumented.
option(CINDERVAULT_FUZZ "Build the libFuzzer targets (clang only)" OFF)

if(CINDERVAULT_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "The fuzz build needs clang (libFuzzer): configure it with the fuzz preset")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined
                      -fno-sanitize-recover=undefined -fno-omit-frame-pointer -UNDEBUG)
  add_link_options(-fsanitize=address,undefined)
  enable_testing()
endif()
