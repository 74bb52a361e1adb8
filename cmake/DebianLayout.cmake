# SPDX-FileCopyrightText: 2026 The Cindervault developers
# SPDX-License-Identifier: MIT
# Run by cpack after the install into its staging folder and before the
# Debian package is made. A plain `cmake --install` keeps the usual layout;
# the package follows Debian's policy instead:
# - games live in /usr/games, so both programs move there from /usr/bin, and
#   the menu entry names the game by its full path (/usr/games is not on
#   every PATH, root's for one);
# - binaries lose the .comment and .note sections, as dh_strip does;
# - manual pages are compressed with gzip -9n (no name or time stamp, so two
#   builds give the same bytes).
set(root "${CPACK_TEMPORARY_DIRECTORY}/usr")
if(NOT IS_DIRECTORY "${root}/bin")
  message(FATAL_ERROR "no usr/bin in the staging folder ${CPACK_TEMPORARY_DIRECTORY}")
endif()

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "failed (${status}): ${ARGN}")
  endif()
endfunction()

file(GLOB programs "${root}/bin/*")
file(MAKE_DIRECTORY "${root}/games")
foreach(program IN LISTS programs)
  get_filename_component(name "${program}" NAME)
  run(strip --remove-section=.comment --remove-section=.note "${program}")
  file(RENAME "${program}" "${root}/games/${name}")
endforeach()
file(REMOVE_RECURSE "${root}/bin")

set(desktop "${root}/share/applications/org.cindervault.Cindervault.desktop")
file(READ "${desktop}" entry)
string(REGEX REPLACE "\nExec=([^\n/]+)\n" "\nExec=/usr/games/\\1\n" entry "${entry}")
file(WRITE "${desktop}" "${entry}")

file(GLOB pages "${root}/share/man/man6/*.6")
foreach(page IN LISTS pages)
  run(gzip -9 -n -f "${page}")
endforeach()
