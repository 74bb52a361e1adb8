# SPDX-FileCopyrightText: 2026 The Cindervault developers
# SPDX-License-Identifier: MIT
# cindervault_warnings(target): the house warning set for our own code.
add_library(cindervault_warnings INTERFACE)
target_compile_options(cindervault_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wshadow
  -Wnon-virtual-dtor -Wold-style-cast -Wcast-align -Woverloaded-virtual
  -Wnull-dereference -Wdouble-promotion -Wimplicit-fallthrough)
if(CINDERVAULT_WERROR)
  target_compile_options(cindervault_warnings INTERFACE -Werror)
endif()
