# SPDX-FileCopyrightText: 2026 The Cindervault developers
# SPDX-License-Identifier: MIT
# The version lives in project() of the top-level CMakeLists.txt; the
# simulator's --version and the package take it from there. The files
# written by hand that name it must agree: the Debian changelog's newest
# entry, the software centre's newest release (with the changelog's date),
# both manual pages and the README's package name.
#   cmake -DVERSION=<version> -DSOURCE_DIR=<source tree> -P version_test.cmake
cmake_minimum_required(VERSION 3.25)
set(problems "")
function(expect what found wanted)
  if(NOT found STREQUAL wanted)
    set(problems "${problems}\n  ${what}: '${found}', not '${wanted}'" PARENT_SCOPE)
  endif()
endfunction()

file(STRINGS ${SOURCE_DIR}/packaging/changelog changelog)
list(GET changelog 0 newest)
string(REGEX MATCH "^cindervault \\(([^)]*)\\)" _ "${newest}")
expect("packaging/changelog, newest entry" "${CMAKE_MATCH_1}" "${VERSION}")
# The newest entry's trailer: " -- name <mail>  Tue, 15 Dec 2026 12:00:00 +0000".
set(changelog_date "")
foreach(line IN LISTS changelog)
  if(line MATCHES "^ -- .*  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) ")
    set(day ${CMAKE_MATCH_1})
    set(year ${CMAKE_MATCH_3})
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    list(FIND months ${CMAKE_MATCH_2} month)
    math(EXPR month "${month} + 1")
    foreach(part day month)
      if(${part} LESS 10)
        string(PREPEND ${part} 0)
      endif()
    endforeach()
    set(changelog_date "${year}-${month}-${day}")
    break()
  endif()
endforeach()

file(READ ${SOURCE_DIR}/packaging/org.cindervault.Cindervault.metainfo.xml metainfo)
string(REGEX MATCH "<release version=\"([^\"]*)\" date=\"([^\"]*)\"" _ "${metainfo}")
expect("the metainfo's newest release" "${CMAKE_MATCH_1}" "${VERSION}")
expect("the metainfo's newest release date" "${CMAKE_MATCH_2}" "${changelog_date}")

foreach(page cindervault cindervault-sim)
  file(READ ${SOURCE_DIR}/packaging/${page}.6 text)
  string(REGEX MATCH "\n\\.TH [^ ]+ 6 [^ ]+ \"Cindervault ([^\"]*)\"" _ "${text}")
  expect("packaging/${page}.6, .TH" "${CMAKE_MATCH_1}" "${VERSION}")
endforeach()
# The simulator's page quotes what --version prints.
string(REGEX MATCHALL "cindervault\\\\-sim [0-9][0-9.]*" quoted "${text}")
foreach(q IN LISTS quoted)
  string(REGEX REPLACE ".* " "" q "${q}")
  expect("packaging/cindervault-sim.6, what --version prints" "${q}" "${VERSION}")
endforeach()

file(READ ${SOURCE_DIR}/README.md readme)
string(REGEX MATCHALL "cindervault_[^_ ]*_amd64\\.deb" debs "${readme}")
foreach(deb IN LISTS debs)
  expect("README.md, the package's name" "${deb}" "cindervault_${VERSION}_amd64.deb")
endforeach()

if(problems)
  message(FATAL_ERROR "The version of project() is ${VERSION}; these differ:${problems}")
endif()
message(STATUS "every file names version ${VERSION}")
