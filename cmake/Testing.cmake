# SPDX-FileCopyrightText: 2026 The Cindervault developers
# SPDX-License-Identifier: MIT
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
  # GoogleTest's header is most of what each test file compiles: parse it once
  # per executable. A unity build already compiles each executable as one or
  # two units, where building the precompiled header costs more than it saves.
  if(NOT CMAKE_UNITY_BUILD)
    target_precompile_headers(${target} PRIVATE <gtest/gtest.h>)
  endif()
  # The code under test keeps the build's optimisation; the test files only
  # drive it, and compile a third faster without any. Under the sanitizers
  # only the code under test is instrumented: the test files would take
  # twice as long to compile for little more checking.
  target_compile_options(${target} PRIVATE -O0)
  if(CINDERVAULT_SANITIZE)
    target_compile_options(${target} PRIVATE -fno-sanitize=all)
  endif()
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
