// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// The browser build's stand-ins for the desktop's error box
// (message_box.cpp) and window icon (window_icon.cpp): a page has no process
// to show a box from, and the page itself shows why a start failed, from the
// log lines (web/page.js); its favicon is the game's icon. Its display watch
// and signals are no_display_watch.cpp's.
#include <string>

#include "message_box.hpp"
#include "window_icon.hpp"

namespace cinder::app {

void show_error_box(const std::string& /*text*/) {}

void set_window_icon(SDL_Window* /*window*/, render::Image& /*icon*/) {}

}  // namespace cinder::app
