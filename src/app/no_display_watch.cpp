// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// The display watch and the stop signals of a platform that has neither: a
// browser page has no display connection to lose and gets no signals (it
// ends when the browser closes it), and Windows has no X or Wayland display
// and no stop signals (a console that closes ends its processes the Windows
// way). The desktop's are display_watch.cpp and process_signals.cpp.
#include "cindervault/app/display_watch.hpp"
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

bool stop_requested() {
  return false;
}

}  // namespace cinder::app
