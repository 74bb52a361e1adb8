// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// The Windows build's error box. The desktop shows it from a process of its
// own (message_box.cpp), so that it never outlives the game; on Windows a
// message box belongs to the thread that shows it, so the box is shown from
// the game's own process. Its display watch and signals are
// no_display_watch.cpp's.
#include <SDL.h>

#include <string>

#include "error_report.hpp"
#include "message_box.hpp"

namespace cinder::app {

void show_error_box(const std::string& text) {
  // The result is ignored on purpose: the log line has been written already.
  static_cast<void>(
      SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, kMessageBoxTitle, text.c_str(), nullptr));
}

}  // namespace cinder::app
