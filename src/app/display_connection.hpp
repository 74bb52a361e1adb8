// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// The game's connection to its display, seen from the operating system: the
// socket to the X server or to the Wayland compositor, and whether the other
// end has closed it.
//
// Xlib tells the game when the X server goes away, but only on a call that
// Xlib itself makes. Below it, Mesa and SDL talk to the same connection on
// their own and can crash (Mesa 22's GLX reads the missing reply of a dead
// X server), spin (Mesa's EGL swap on a dead X server), or quietly turn a
// lost compositor into a quit. The socket's hang-up is the one sign all of
// them share, and reading it is safe anywhere, a signal handler included.
//
// Desktop (POSIX) only: the browser has no display connection.
#pragma once

#include <cstddef>

namespace cinder::app {

// Notes the display the game is about to open, from DISPLAY, WAYLAND_DISPLAY
// and XDG_RUNTIME_DIR, and prepares the lines the game ends with. Called
// before SDL opens the display, on the main thread.
void note_display_names();

// Finds the sockets of the display SDL has opened (after SDL's video
// started) and returns how many: none for SDL's window-less drivers.
std::size_t find_display_sockets();

// Whether the X server or the compositor has closed the game's connection.
// Looks at the sockets found, or at every open socket before they are
// found. Async-signal-safe.
[[nodiscard]] bool display_hung_up();

// Writes "Lost the connection to the X display :0; the game ends" (or the
// Wayland display's) as an error line and ends the process with
// ExitStatus::DisplayLost, without any shutdown. Async-signal-safe; the
// first caller writes the line, another thread calling it meanwhile waits
// for the end.
[[noreturn]] void end_for_lost_display();

// Claims the right to write the process's last line. True for the first
// caller only, so that two threads ending the game at once write one line.
// Async-signal-safe.
[[nodiscard]] bool claim_last_words();

// Waits for the process to end (another thread is ending it).
[[noreturn]] void wait_for_the_end();

// Writes `text` whole to standard error with write(2), past short writes.
// Async-signal-safe, for the last lines written from a signal handler.
void write_to_stderr(const char* text);

}  // namespace cinder::app
