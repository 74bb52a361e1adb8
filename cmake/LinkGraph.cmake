# SPDX-FileCopyrightText: 2026 The Cindervault developers
# SPDX-License-Identifier: MIT
# The project's link graph, written to the build folder for the layer check
# (tools/check_layers): every target with the folder that declares it and
# its link items as target_link_libraries left them. CMake's own file API
# leaves out the header-only (INTERFACE) libraries, and several layers are
# such libraries, so the build writes its graph itself. It is written when
# the top-level CMakeLists.txt ends, after every folder has declared its
# targets and their checked twins.
set(CINDERVAULT_LINK_GRAPH ${CMAKE_BINARY_DIR}/cindervault-link-graph.json)

function(cindervault_collect_targets directory out)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(children DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(child IN LISTS children)
    cindervault_collect_targets(${child} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

function(cindervault_write_link_graph)
  cindervault_collect_targets(${PROJECT_SOURCE_DIR} targets)
  set(json "{\"targets\": []}")
  set(index 0)
  foreach(target IN LISTS targets)
    get_target_property(folder ${target} SOURCE_DIR)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${folder})
    set(links "[]")
    set(count 0)
    foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
      get_target_property(items ${target} ${property})
      if(NOT items)
        continue()
      endif()
      foreach(item IN LISTS items)
        # A link through an alias names the target it stands for.
        if(item MATCHES "^[A-Za-z0-9_.+:-]+$" AND TARGET ${item})
          get_target_property(aliased ${item} ALIASED_TARGET)
          if(aliased)
            set(item ${aliased})
          endif()
        endif()
        string(REPLACE "\\" "\\\\" item "${item}")
        string(REPLACE "\"" "\\\"" item "${item}")
        string(JSON links SET "${links}" ${count} "\"${item}\"")
        math(EXPR count "${count} + 1")
      endforeach()
    endforeach()
    string(JSON json SET "${json}" targets ${index}
           "{\"name\": \"${target}\", \"folder\": \"${folder}\", \"links\": ${links}}")
    math(EXPR index "${index} + 1")
  endforeach()
  file(CONFIGURE OUTPUT ${CINDERVAULT_LINK_GRAPH} CONTENT "${json}\n")
endfunction()

cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL cindervault_write_link_graph)
