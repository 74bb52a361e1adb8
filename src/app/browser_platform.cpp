// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// The browser build's stand-ins for the desktop's display watch
// (display_watch.cpp), error box (message_box.cpp) and signals
// (process_signals.cpp): a page has no display connection to lose and gets
// no signals, and the page itself shows why a start failed, from the log
// lines (web/index.html), where the desktop shows its box.
#include <string>

#include "cindervault/app/display_watch.hpp"
#include "message_box.hpp"
#include "process_signals.hpp"

namespace cinder::app {

DisplayWatch::DisplayWatch() = default;
DisplayWatch::~DisplayWatch() = default;
Result<void> DisplayWatch::check_display() const {
  return {};
}
void DisplayWatch::video_started() {}
void DisplayWatch::end_if_display_lost() const {}

WatchedWindow::WatchedWindow(SDL_Window* /*window*/) {}
WatchedWindow::~WatchedWindow() = default;

void show_error_box(const std::string& /*text*/) {}

// A page gets no signals; it ends when the browser closes it.
bool stop_requested() {
  return false;
}

}  // namespace cinder::app
