# SPDX-FileCopyrightText: 2026 The Cindervault developers
# SPDX-License-Identifier: MIT
# GoogleTest's header is most of what a test unit compiles, so it is
# precompiled once, by a small target of its own, and every target of test
# units reuses that one precompiled header. This works because all test
# units compile with the same options (set here and nowhere else).
function(cindervault_test_unit_options target)
  # The code under test keeps the build's optimisation; the test files only
  # drive it, and compile a fifth faster without any. They are never
  # instrumented: in the checked build (Checked.cmake) the same test units
  # drive the instrumented code under test.
  # -Winvalid-pch: a unit that cannot use the shared header says so.
  target_compile_options(${target} PRIVATE -O0 -Winvalid-pch)
  target_link_libraries(${target} PRIVATE GTest::gtest cindervault_warnings)
endfunction()

# Written only when its text changes, so that configuring again does not
# rebuild every test unit.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/gtest_pch.cpp
     CONTENT "// The owner of the tests' precompiled header.\n")
add_library(cindervault_gtest_pch OBJECT ${CMAKE_BINARY_DIR}/gtest_pch.cpp)
cindervault_test_unit_options(cindervault_gtest_pch)
target_precompile_headers(cindervault_gtest_pch PRIVATE <gtest/gtest.h>)

# cindervault_register_gtest(<executable> LABELS <label>... [SHARDS <n>]
#                            [TIMEOUT <s>] [ENVIRONMENT <VAR=value>...]
#                            [PROPERTIES <property> <value>...])
#
# Registers a GoogleTest executable with ctest as one entry, or as <n>
# entries that each run a share of its tests (GoogleTest's sharding), so
# that a long executable can use both cores. Each entry is one process: its
# tests share one start-up and, for the drawing tests, one OpenGL context,
# instead of paying for a process each. The output names every failing
# case; run the executable with --gtest_filter to repeat one.
function(cindervault_register_gtest target)
  cmake_parse_arguments(ARG "" "SHARDS;TIMEOUT" "LABELS;ENVIRONMENT;PROPERTIES" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  list(APPEND ARG_LABELS ${CINDERVAULT_TEST_LABELS})
  if(NOT ARG_SHARDS OR ARG_SHARDS LESS 2)
    set(ARG_SHARDS 1)
  endif()
  math(EXPR last "${ARG_SHARDS} - 1")
  foreach(index RANGE ${last})
    set(name ${target})
    set(environment ${ARG_ENVIRONMENT})
    if(ARG_SHARDS GREATER 1)
      set(name ${target}_${index})
      list(APPEND environment GTEST_TOTAL_SHARDS=${ARG_SHARDS} GTEST_SHARD_INDEX=${index})
    endif()
    add_test(NAME ${name} COMMAND ${target} --gtest_brief=1
             WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}" TIMEOUT ${ARG_TIMEOUT}
                                            ${ARG_PROPERTIES})
    if(environment)
      set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}")
    endif()
  endforeach()
endfunction()

# cindervault_add_gtest(<executable> <registration>...)
#
# Gives an executable of test units the tests' options and precompiled
# header, and registers it (the arguments of cindervault_register_gtest).
function(cindervault_add_gtest target)
  cindervault_test_unit_options(${target})
  target_precompile_headers(${target} REUSE_FROM cindervault_gtest_pch)
  cindervault_register_gtest(${target} ${ARGN})
endfunction()

# cindervault_add_checked_gtest(<executable> UNITS <source>... LINK <library>...
#                               [OWN <source>...] LABELS <label>... [SHARDS <n>]
#                               [TIMEOUT <s>] [PROPERTIES <property> <value>...])
#
# Compiles the test UNITS once (an object library, <executable>_units) and
# links them into <executable>, against the LINK libraries, and, in the
# checked build, into <executable>_checked, against the twin of each library
# that has one; the checked entries carry the label `checked` as well. OWN
# sources are compiled for each executable on its own, for what differs
# between the two: CINDERVAULT_CHECKED_BUILD is 1 in the checked one and 0
# in the other; give the executables any other definitions after this call.
function(cindervault_add_checked_gtest target)
  cmake_parse_arguments(ARG "" "SHARDS;TIMEOUT" "UNITS;LINK;OWN;LABELS;PROPERTIES" ${ARGN})
  set(registration PROPERTIES ${ARG_PROPERTIES})
  foreach(key SHARDS TIMEOUT)
    if(ARG_${key})
      list(APPEND registration ${key} ${ARG_${key}})
    endif()
  endforeach()

  add_library(${target}_units OBJECT ${ARG_UNITS})
  cindervault_test_unit_options(${target}_units)
  target_precompile_headers(${target}_units REUSE_FROM cindervault_gtest_pch)
  target_link_libraries(${target}_units PRIVATE ${ARG_LINK})

  add_executable(${target} $<TARGET_OBJECTS:${target}_units> ${ARG_OWN})
  target_link_libraries(${target} PRIVATE ${ARG_LINK} GTest::gtest_main cindervault_warnings)
  target_compile_definitions(${target} PRIVATE CINDERVAULT_CHECKED_BUILD=0)
  cindervault_register_gtest(${target} LABELS ${ARG_LABELS} ${registration})

  if(NOT CINDERVAULT_CHECKED)
    return()
  endif()
  cindervault_checked_links(checked_link ${ARG_LINK})
  add_executable(${target}_checked $<TARGET_OBJECTS:${target}_units> ${ARG_OWN})
  target_link_libraries(${target}_checked PRIVATE
    ${checked_link} GTest::gtest_main cindervault_warnings)
  target_compile_definitions(${target}_checked PRIVATE CINDERVAULT_CHECKED_BUILD=1)
  cindervault_register_gtest(${target}_checked LABELS ${ARG_LABELS} checked ${registration}
    ENVIRONMENT ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1)
endfunction()
