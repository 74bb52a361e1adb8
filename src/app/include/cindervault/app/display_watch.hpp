// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// What the game does when the X display fails under it.
//
// Xlib's own handlers end the process with a bare status 1 and a message in
// Xlib's words: when the X server goes away, when another program destroys
// the game's window, and on any protocol error (a graphics driver that
// cannot make a context raises one). While a watch exists, its handlers
// answer instead:
// - the connection is lost: one log line, status ExitStatus::DisplayLost,
//   at once (the display cannot be used to shut down, and waiting on it
//   could hang);
// - an error about the game's own window that says it no longer exists:
//   one log line, status ExitStatus::WindowDestroyed, at once;
// - any other error: logged once per kind, and the game goes on; the call
//   that caused it reports its own failure (a GL context that could not be
//   made fails the start-up with ExitStatus::NoOpenGl).
//
// Xlib is not linked: the functions are looked up in the copy SDL's X11
// driver loaded, so the game needs no X library of its own and runs the
// same on Wayland, where the watch does nothing.
#pragma once

struct SDL_Window;

namespace cinder::app {

class DisplayWatch {
 public:
  // Installs the handlers if SDL's video runs on X11 (video must be started).
  DisplayWatch();
  // Puts back the handlers found before.
  ~DisplayWatch();
  DisplayWatch(const DisplayWatch&) = delete;
  DisplayWatch& operator=(const DisplayWatch&) = delete;

  [[nodiscard]] bool active() const { return active_; }

 private:
  bool active_ = false;
};

// While one exists (and a watch is active), errors that say this window is
// gone end the game. It goes before the window does, so that the game's own
// shutdown never counts as another program's doing.
class WatchedWindow {
 public:
  explicit WatchedWindow(SDL_Window* window);
  ~WatchedWindow();
  WatchedWindow(const WatchedWindow&) = delete;
  WatchedWindow& operator=(const WatchedWindow&) = delete;
};

}  // namespace cinder::app
