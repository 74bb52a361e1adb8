// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// The start-up error box, shown by a process of its own that cannot outlive
// the game.
//
// SDL shows its message box from a child process (X11 forks one, Wayland
// runs zenity). When the game was killed while the box was up, that child
// lived on, still holding the caller's standard output and error, so a
// script reading them waited for a click nobody would make.
#pragma once

#include <string>

namespace cinder::app {

// Shows `text` in an error box titled "Cindervault" and returns when the box
// is closed or cannot be shown. The box runs in a process group of its own;
// SIGTERM, SIGINT or SIGHUP to the game while it waits close the box and
// return (a SIGHUP ignored by the caller stays ignored), and a game that
// dies otherwise takes the box with it. A game already asked to stop shows
// no box, also when the signal came as the box's process was being made.
void show_error_box(const std::string& text);

}  // namespace cinder::app
