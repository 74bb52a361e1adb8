# SPDX-FileCopyrightText: 2026 The Cindervault developers
# SPDX-License-Identifier: MIT
# GoogleTest's header is most of what a test unit compiles, so it is
# precompiled once, by a small target of its own, and every test executable
# reuses that one precompiled header. This works because all test units
# compile with the same options (set here and nowhere else).
function(cindervault_test_options target)
  # The code under test keeps the build's optimisation; the test files only
  # drive it, and compile a fifth faster without any. Under the sanitizers
  # only the code under test is instrumented: the test files would take
  # twice as long to compile for little more checking.
  # -Winvalid-pch: a unit that cannot use the shared header says so.
  target_compile_options(${target} PRIVATE -O0 -Winvalid-pch)
  if(CINDERVAULT_SANITIZE)
    target_compile_options(${target} PRIVATE -fno-sanitize=all)
  endif()
  target_link_libraries(${target} PRIVATE GTest::gtest cindervault_warnings)
endfunction()

# Written only when its text changes, so that configuring again does not
# rebuild every test unit.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/gtest_pch.cpp
     CONTENT "// The owner of the tests' precompiled header.\n")
add_library(cindervault_gtest_pch OBJECT ${CMAKE_BINARY_DIR}/gtest_pch.cpp)
cindervault_test_options(cindervault_gtest_pch)
target_precompile_headers(cindervault_gtest_pch PRIVATE <gtest/gtest.h>)

# cindervault_add_gtest(<target> LABELS <label>... [SHARDS <n>] [TIMEOUT <s>]
#                       [PROPERTIES <property> <value>...])
#
# Registers a GoogleTest executable with ctest as one entry, or as <n>
# entries that each run a share of its tests (GoogleTest's sharding), so
# that a long executable can use both cores. Each entry is one process: its
# tests share one start-up and, for the drawing tests, one OpenGL context,
# instead of paying for a process each. The output names every failing
# case; run the executable with --gtest_filter to repeat one.
function(cindervault_add_gtest target)
  cmake_parse_arguments(ARG "" "SHARDS;TIMEOUT" "LABELS;PROPERTIES" ${ARGN})
  cindervault_test_options(${target})
  target_precompile_headers(${target} REUSE_FROM cindervault_gtest_pch)
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  if(NOT ARG_SHARDS OR ARG_SHARDS LESS 2)
    set(names ${target})
  else()
    math(EXPR last "${ARG_SHARDS} - 1")
    set(names)
    foreach(index RANGE ${last})
      list(APPEND names ${target}_${index})
    endforeach()
  endif()
  set(index 0)
  foreach(name IN LISTS names)
    add_test(NAME ${name} COMMAND ${target} --gtest_brief=1
             WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}" TIMEOUT ${ARG_TIMEOUT}
                                            ${ARG_PROPERTIES})
    if(ARG_SHARDS GREATER 1)
      set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${index}")
    endif()
    math(EXPR index "${index} + 1")
  endforeach()
endfunction()
