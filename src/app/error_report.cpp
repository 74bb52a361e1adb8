// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include "error_report.hpp"

#include <SDL.h>

#include <string>

#include "cindervault/log/log.hpp"

namespace cinder::app {

void report_error(std::string_view message, SDL_Window* window) {
  log::error(kErrorModule, message);
  // SDL takes a C string: a message with a NUL inside cannot be passed whole,
  // so no box is shown for it rather than a cut-off one.
  if (message.find('\0') != std::string_view::npos) return;
  const std::string text(message);
  // The result is ignored on purpose: without a display there is no box.
  static_cast<void>(
      SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, kMessageBoxTitle, text.c_str(), window));
}

}  // namespace cinder::app
