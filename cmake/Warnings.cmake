# SPDX-FileCopyrightText: 2026 The Cindervault developers
# SPDX-License-Identifier: MIT
# cindervault_warnings: an interface library that carries the house warning
# set for our own code (errors with CINDERVAULT_WERROR). A target gets the
# warnings by linking it privately, so they never reach its users:
#   target_link_libraries(<target> PRIVATE cindervault_warnings)
add_library(cindervault_warnings INTERFACE)
target_compile_options(cindervault_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wshadow
  -Wnon-virtual-dtor -Wold-style-cast -Wcast-align -Woverloaded-virtual
  -Wnull-dereference -Wdouble-promotion -Wimplicit-fallthrough)
if(CINDERVAULT_WERROR)
  target_compile_options(cindervault_warnings INTERFACE -Werror)
endif()
