# SPDX-FileCopyrightText: 2026 The Cindervault developers
# SPDX-License-Identifier: MIT
# Writes the site's service worker (sw.js) from web/sw.js.in with the SHA-256
# of every file it keeps offline and the build's name, a hash of them all, so
# that any change to any file is a new build with a cache of its own.
#
#   cmake -DSITE=<site folder> -DTEMPLATE=<sw.js.in> -DFILES="a|b|c" -P site_version.cmake
string(REPLACE "|" ";" files "${FILES}")
set(entries "")
set(listing "")
foreach(name IN LISTS files)
  file(SHA256 "${SITE}/${name}" hash)
  string(APPEND entries "\n  '${name}': '${hash}',")
  string(APPEND listing "${name} ${hash}\n")
endforeach()
string(SHA256 build "${listing}")
string(SUBSTRING "${build}" 0 16 CINDERVAULT_BUILD)
set(CINDERVAULT_FILES "{${entries}\n}")
configure_file("${TEMPLATE}" "${SITE}/sw.js.partial" @ONLY)
file(RENAME "${SITE}/sw.js.partial" "${SITE}/sw.js")
