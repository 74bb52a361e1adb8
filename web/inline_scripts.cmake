# SPDX-FileCopyrightText: 2026 The Cindervault developers
# SPDX-License-Identifier: MIT
# Writes the site's index.html from web/index.html with the page's own
# scripts (page.js, controls.js) written into it. The page then runs them as
# it is read: no second round through the service worker or the network
# before the game's module can be asked for, which over a real network is a
# round trip less on the first visit (served locally it measures as no
# change). The scripts stay files of their own in the sources, where they
# are edited and read.
#
#   cmake -DSOURCE=<web folder> -DOUTPUT=<site>/index.html -DSCRIPTS="a.js|b.js" -P inline_scripts.cmake
file(READ "${SOURCE}/index.html" page)
string(REPLACE "|" ";" scripts "${SCRIPTS}")
foreach(name IN LISTS scripts)
  set(tag "<script src=\"${name}\"></script>")
  string(FIND "${page}" "${tag}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "index.html has no ${tag} to write ${name} into")
  endif()
  file(READ "${SOURCE}/${name}" script)
  # The HTML parser ends a script at the first "</script" whatever the
  # script means by it, and "<!--" changes how it reads the rest.
  string(TOLOWER "${script}" lower)
  foreach(breaker "</script" "<!--")
    string(FIND "${lower}" "${breaker}" broken)
    if(NOT broken EQUAL -1)
      message(FATAL_ERROR "${name} holds \"${breaker}\", which would end or change the inline script")
    endif()
  endforeach()
  string(REPLACE "${tag}" "<script>\n${script}</script>" page "${page}")
endforeach()
file(WRITE "${OUTPUT}.partial" "${page}")
file(RENAME "${OUTPUT}.partial" "${OUTPUT}")
