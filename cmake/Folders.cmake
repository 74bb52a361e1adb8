# SPDX-FileCopyrightText: 2026 The Cindervault developers
# SPDX-License-Identifier: MIT
# cindervault_add_folders(<parent> <folder>... [ELSEWHERE <folder>...])
#
# Adds <parent>/<folder> for each folder named. The configure fails on a
# name with no CMakeLists.txt (a typo would otherwise drop a whole layer
# from the build without a word), and on a folder of <parent> with a
# CMakeLists.txt that neither the list nor ELSEWHERE (folders added by
# another call) names, which would never be built.
function(cindervault_add_folders parent)
  cmake_parse_arguments(ARG "" "" "ELSEWHERE" ${ARGN})
  set(folders ${ARG_UNPARSED_ARGUMENTS})
  cmake_path(ABSOLUTE_PATH parent BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} NORMALIZE)
  file(RELATIVE_PATH shown ${PROJECT_SOURCE_DIR} ${parent})
  foreach(folder IN LISTS folders)
    if(NOT EXISTS ${parent}/${folder}/CMakeLists.txt)
      message(FATAL_ERROR "${shown}/${folder}/CMakeLists.txt does not exist: "
                          "is the folder's name in the list misspelt?")
    endif()
  endforeach()
  file(GLOB present RELATIVE ${parent} ${parent}/*/CMakeLists.txt)
  foreach(file IN LISTS present)
    cmake_path(GET file PARENT_PATH folder)
    if(NOT folder IN_LIST folders AND NOT folder IN_LIST ARG_ELSEWHERE)
      message(FATAL_ERROR "${shown}/${folder} has a CMakeLists.txt but no list names it, "
                          "so it would never be built: add it to the list beside "
                          "cindervault_add_folders(${shown} ...)")
    endif()
  endforeach()
  foreach(folder IN LISTS folders)
    add_subdirectory(${parent}/${folder})
  endforeach()
endfunction()
