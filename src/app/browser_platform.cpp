// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// The browser build's stand-in for the desktop's error box
// (message_box.cpp): a page has no process to show a box from, and the page
// itself shows why a start failed, from the log lines (web/page.js). Its
// display watch and signals are no_display_watch.cpp's.
#include <string>

#include "message_box.hpp"

namespace cinder::app {

void show_error_box(const std::string& /*text*/) {}

}  // namespace cinder::app
