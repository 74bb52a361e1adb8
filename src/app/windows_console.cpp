// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include "windows_console.hpp"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>

namespace cinder::app {
namespace {

// Whether the standard handle leads somewhere: a console, a file or a pipe.
bool leads_somewhere(DWORD which) {
  HANDLE handle = GetStdHandle(which);
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return false;
  return GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

void reopen_on_console(DWORD which, std::FILE* stream) {
  if (leads_somewhere(which)) return;
  std::FILE* reopened = nullptr;
  static_cast<void>(freopen_s(&reopened, "CONOUT$", "w", stream));
}

}  // namespace

void attach_parent_console() {
  if (!leads_somewhere(STD_ERROR_HANDLE) && AttachConsole(ATTACH_PARENT_PROCESS) != 0) {
    reopen_on_console(STD_OUTPUT_HANDLE, stdout);
    reopen_on_console(STD_ERROR_HANDLE, stderr);
  }
  static_cast<void>(_setmode(_fileno(stdout), _O_BINARY));
  static_cast<void>(_setmode(_fileno(stderr), _O_BINARY));
}

}  // namespace cinder::app
