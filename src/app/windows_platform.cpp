// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// The Windows build's stand-ins for the desktop's display watch
// (display_watch.cpp), its signals (process_signals.cpp) and its error box
// in a process of its own (message_box.cpp). Windows has no X or Wayland
// display to lose and no stop signals (a console that closes ends its
// processes the Windows way), and its message box belongs to the thread
// that shows it: nothing outlives the game, so the box is shown from the
// game's own process.
#include <SDL.h>

#include <string>

#include "cindervault/app/display_watch.hpp"
#include "error_report.hpp"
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

bool stop_requested() {
  return false;
}

void show_error_box(const std::string& text) {
  // The result is ignored on purpose: the log line has been written already.
  static_cast<void>(
      SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, kMessageBoxTitle, text.c_str(), nullptr));
}

}  // namespace cinder::app
