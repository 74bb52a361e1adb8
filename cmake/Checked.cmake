# SPDX-FileCopyrightText: 2026 The Cindervault developers
# SPDX-License-Identifier: MIT
# The checked build. The headless libraries (the rules, the per-frame game
# logic, the simulator) are compiled a second time with AddressSanitizer and
# UndefinedBehaviorSanitizer, as twins named <library>_checked, and their
# test units, compiled once, are linked a second time against the twins
# (cindervault_add_checked_gtest in Testing.cmake). One build and one ctest
# run then cover both, without compiling a test file twice.
option(CINDERVAULT_CHECKED
  "Also build the headless libraries with the sanitizers and run their tests against them" ON)

# -O1 keeps the instrumented code fast enough for the long random plays;
# -g1 gives the sanitizers' reports file names and lines; assertions stay on.
set(CINDERVAULT_CHECKED_OPTIONS -O1 -g1 -UNDEBUG -fno-omit-frame-pointer
    -fsanitize=address,undefined -fno-sanitize-recover=undefined)

# cindervault_add_checked_library(<library> [PUBLIC <library>...])
#
# Adds <library>_checked: the same sources and include folders, built with
# the sanitizers. PUBLIC names what the twin links in place of the
# library's own dependencies (their twins, where they have one).
function(cindervault_add_checked_library target)
  if(NOT CINDERVAULT_CHECKED OR NOT CINDERVAULT_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "PUBLIC" ${ARGN})
  get_target_property(sources ${target} SOURCES)
  get_target_property(private_includes ${target} INCLUDE_DIRECTORIES)
  get_target_property(public_includes ${target} INTERFACE_INCLUDE_DIRECTORIES)
  foreach(var sources private_includes public_includes)
    if(NOT ${var})
      set(${var} "")
    endif()
  endforeach()
  add_library(${target}_checked STATIC ${sources})
  target_include_directories(${target}_checked PRIVATE ${private_includes}
                                               PUBLIC ${public_includes})
  target_compile_options(${target}_checked PRIVATE ${CINDERVAULT_CHECKED_OPTIONS})
  target_link_options(${target}_checked INTERFACE -fsanitize=address,undefined)
  target_link_libraries(${target}_checked PUBLIC ${ARG_PUBLIC} PRIVATE cindervault_warnings)
endfunction()
