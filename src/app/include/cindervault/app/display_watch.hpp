// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// What the game does when the display fails under it.
//
// Xlib's own handlers end the process with a bare status 1 and a message in
// Xlib's words: when the X server goes away, when another program destroys
// the game's window, and on any protocol error (a graphics driver that
// cannot make a context raises one). The watch puts the game's handlers in
// before SDL opens the display, so that they answer from SDL's first
// request on:
// - the connection is lost: one log line, status ExitStatus::DisplayLost,
//   at once (the display cannot be used to shut down, and waiting on it
//   could hang);
// - an error about the game's own window that says it no longer exists:
//   one log line, status ExitStatus::WindowDestroyed, at once;
// - any other error: logged once per kind, and the game goes on; the call
//   that caused it reports its own failure (a GL context that could not be
//   made fails the start-up with ExitStatus::NoOpenGl).
//
// Below Xlib, Mesa and SDL use the display's connection on their own, and
// do not always notice that it is gone: Mesa's EGL swap can spin for ever on
// a dead X server, and SDL turns a lost Wayland compositor into a plain quit
// event. So once video runs, the watch also looks at the connection's socket
// from a thread of its own: a display that has hung up and a game that is
// still running a few seconds later end with DisplayLost and its line; and
// the game asks the watch, when its loop ends, whether the quit was the
// compositor going away.
//
// Xlib is not linked: the functions are looked up in the copy SDL's X11
// driver loads, so the game needs no X library of its own and runs the same
// on Wayland, where the Xlib part does nothing.
#pragma once

#include "cindervault/base/result.hpp"

struct SDL_Window;

namespace cinder::app {

class DisplayWatch {
 public:
  // Installs the X handlers when there is an X display to open; call before
  // SDL's video starts.
  DisplayWatch();
  // Stops the watching thread and puts back the handlers found before.
  ~DisplayWatch();
  DisplayWatch(const DisplayWatch&) = delete;
  DisplayWatch& operator=(const DisplayWatch&) = delete;

  // Refuses a display on which SDL's own video start-up is known to crash
  // (a Wayland compositor without a seat: wayland_seat.hpp), saying why.
  [[nodiscard]] Result<void> check_display() const;

  // Once SDL's video runs: finds the display's connection and starts
  // watching it.
  void video_started();

  // Ends the process with DisplayLost and its line if the display has gone
  // away; returns otherwise.
  void end_if_display_lost() const;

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
