// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// The browser build's stand-ins for the desktop's X display watch
// (display_watch.cpp) and error box (message_box.cpp): a page has no X
// display to lose, and the page itself shows why a start failed, from the
// log lines (web/index.html), where the desktop shows its box.
#include <string>

#include "cindervault/app/display_watch.hpp"
#include "message_box.hpp"

namespace cinder::app {

DisplayWatch::DisplayWatch() = default;
DisplayWatch::~DisplayWatch() = default;

WatchedWindow::WatchedWindow(SDL_Window* /*window*/) {}
WatchedWindow::~WatchedWindow() = default;

void show_error_box(const std::string& /*text*/) {}

}  // namespace cinder::app
