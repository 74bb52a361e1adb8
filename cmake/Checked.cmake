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

# What a twin copies from its original, as the original has them when its
# folder's CMakeLists.txt ends.
set(CINDERVAULT_TWIN_PROPERTIES
  SOURCES INCLUDE_DIRECTORIES INTERFACE_INCLUDE_DIRECTORIES
  INTERFACE_SYSTEM_INCLUDE_DIRECTORIES COMPILE_DEFINITIONS INTERFACE_COMPILE_DEFINITIONS
  COMPILE_OPTIONS INTERFACE_COMPILE_OPTIONS COMPILE_FEATURES INTERFACE_COMPILE_FEATURES
  LINK_OPTIONS INTERFACE_LINK_OPTIONS PRECOMPILE_HEADERS)

# cindervault_add_checked_twin(<target> [NAME <twin name>])
#
# Adds the checked twin of a static library or an executable (named
# <target>_checked unless NAME says otherwise): the same sources, include
# folders, definitions, options and link libraries, built with the
# sanitizers, and linked against the twin of each library that has one. The
# twin is made when the folder's CMakeLists.txt ends, so it also takes what
# is set on the target after this call; its link list is the target's own,
# written once.
function(cindervault_add_checked_twin target)
  if(NOT CINDERVAULT_CHECKED OR NOT CINDERVAULT_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "NAME" "" ${ARGN})
  if(NOT ARG_NAME)
    set(ARG_NAME ${target}_checked)
  endif()
  cmake_language(EVAL CODE
    "cmake_language(DEFER CALL cindervault_make_checked_twin [[${target}]] [[${ARG_NAME}]])")
endfunction()

# cindervault_checked_links(<out var> <link item>...): the items with every
# target that has a twin replaced by its twin. The choice is made when the
# build is generated, so the order in which the folders declare their
# targets does not matter; imported targets (with ::) have no twin.
function(cindervault_checked_links out)
  set(items)
  foreach(item IN LISTS ARGN)
    if(item MATCHES "^\\$<LINK_ONLY:([A-Za-z0-9_.+-]+)>$")
      set(name ${CMAKE_MATCH_1})
      set(prefix "$<LINK_ONLY:")
      set(suffix ">")
    elseif(item MATCHES "^[A-Za-z0-9_.+-]+$")
      set(name ${item})
      set(prefix "")
      set(suffix "")
    else()
      list(APPEND items "${item}")
      continue()
    endif()
    list(APPEND items
      "${prefix}$<IF:$<TARGET_EXISTS:${name}_checked>,${name}_checked,${name}>${suffix}")
  endforeach()
  set(${out} "${items}" PARENT_SCOPE)
endfunction()

function(cindervault_make_checked_twin target twin)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    add_executable(${twin})
  elseif(type STREQUAL "STATIC_LIBRARY")
    add_library(${twin} STATIC)
  else()
    message(FATAL_ERROR "${target}: only a static library or an executable has a checked twin")
  endif()
  foreach(property IN LISTS CINDERVAULT_TWIN_PROPERTIES)
    get_target_property(value ${target} ${property})
    if(NOT value STREQUAL "value-NOTFOUND")
      set_property(TARGET ${twin} PROPERTY ${property} "${value}")
    endif()
  endforeach()
  foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
    get_target_property(value ${target} ${property})
    if(NOT value STREQUAL "value-NOTFOUND")
      cindervault_checked_links(value ${value})
      set_property(TARGET ${twin} PROPERTY ${property} "${value}")
    endif()
  endforeach()
  target_compile_options(${twin} PRIVATE ${CINDERVAULT_CHECKED_OPTIONS})
  target_link_options(${twin} PUBLIC -fsanitize=address,undefined)
endfunction()
