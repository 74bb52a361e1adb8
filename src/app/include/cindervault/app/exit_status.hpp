// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// Every way the game ends, as the status its process exits with. A launcher
// or a script tells them apart by number; the manual page lists them, and a
// log line on standard error always says what happened.
#pragma once

namespace cinder::app {

enum class ExitStatus : int {
  // The window was closed, or the process was asked to stop (SIGTERM,
  // SIGINT, SIGHUP), at any moment from the start of main.
  Quit = 0,
  // The built-in sprite sheet does not decode ("Error: ..." on standard error).
  BadSpriteSheet = 1,
  // Any other failure to start: the window, missing OpenGL functions, the
  // built-in font, SDL's events.
  StartupFailed = 2,
  // SDL itself, or its video, could not start: no display, an unknown video
  // driver, a Wayland compositor without a seat. Also shown in a message
  // box where one can be shown.
  NoVideo = 3,
  // The graphics driver could not give the window an OpenGL context.
  NoOpenGl = 4,
  // The connection to the display was lost while the game started or ran:
  // the X server or the Wayland compositor went away.
  DisplayLost = 5,
  // Another program destroyed the game's window.
  WindowDestroyed = 6,
  // A stop signal came again before the game had ended after the first one
  // (with the display still there): the game ends at once, without its
  // shutdown.
  Unresponsive = 7,
};

[[nodiscard]] constexpr int status_code(ExitStatus status) {
  return static_cast<int>(status);
}

}  // namespace cinder::app
