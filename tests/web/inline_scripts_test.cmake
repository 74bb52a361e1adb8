# SPDX-FileCopyrightText: 2026 The Cindervault developers
# SPDX-License-Identifier: MIT
# The site's index.html gets the page's scripts written into it
# (web/inline_scripts.cmake). Each case is a page and its script: the page
# written must hold the script byte for byte (CMake strings are lists at
# every semicolon and escape at every backslash), and a script the HTML
# parser would cut short, or a page without the script's tag, must fail the
# build rather than give a broken page.
#
#   cmake -DSCRIPT=<web/inline_scripts.cmake> -DWORK=<scratch folder> -P inline_scripts_test.cmake
set(failures "")

# case <name> <page> <script> <what the page becomes, or "fails: <words of the error>">
function(case name page script expected)
  set(dir "${WORK}/${name}")
  file(REMOVE_RECURSE "${dir}")
  file(MAKE_DIRECTORY "${dir}")
  file(WRITE "${dir}/index.html" "${page}")
  file(WRITE "${dir}/game.js" "${script}")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${dir} -DOUTPUT=${dir}/site.html -DSCRIPTS=game.js -P ${SCRIPT}
    RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE error)
  if(expected MATCHES "^fails: (.*)$")
    set(words "${CMAKE_MATCH_1}")
    string(FIND "${error}" "${words}" at)
    if(status EQUAL 0 OR at EQUAL -1 OR EXISTS "${dir}/site.html")
      list(APPEND failures "${name}: expected a failure saying \"${words}\", got status ${status}: ${error}")
    endif()
  elseif(NOT status EQUAL 0)
    list(APPEND failures "${name}: failed: ${error}")
  else()
    file(READ "${dir}/site.html" written)
    if(NOT written STREQUAL expected)
      list(APPEND failures "${name}: wrote [${written}], expected [${expected}]")
    endif()
  endif()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

set(tag "<script src=\"game.js\"></script>")
case(written_whole "<p>a</p>\n${tag}\n<p>b</p>\n"
     "var list = ['a;b', 'c\\\\d', \"e\"]; if (1 < 2 && 3 > 2) f('[x]');\n"
     "<p>a</p>\n<script>\nvar list = ['a;b', 'c\\\\d', \"e\"]; if (1 < 2 && 3 > 2) f('[x]');\n</script>\n<p>b</p>\n")
case(closing_tag "${tag}" "var s = '</script>';\n" "fails: would end or change the inline script")
case(closing_tag_upper_case "${tag}" "var s = '</SCRIPT ';\n" "fails: would end or change the inline script")
case(comment_opener "${tag}" "var s = '<!--';\n" "fails: would end or change the inline script")
case(no_tag "<script src=\"other.js\"></script>" "var a = 1;\n" "fails: has no")

if(failures)
  string(REPLACE ";" "\n  " shown "${failures}")
  message(FATAL_ERROR "inline_scripts.cmake:\n  ${shown}")
endif()
