// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// The signals the game answers, for the whole process, from the first
// instruction of main.
//
// - SIGTERM, SIGINT and SIGHUP ask the game to quit: they set a flag that the
//   frame loop reads, and the game shuts down as on a closed window (status
//   0). SDL would turn SIGTERM and SIGINT into a quit event, but installs
//   its handler only inside its video start-up, tens of milliseconds after
//   main starts, and leaves SIGHUP alone; so SDL is told to install none. A
//   signal ignored when the game starts (nohup, a background job) stays
//   ignored.
// - A second one before the game has ended ends it at once, without its
//   shutdown: with ExitStatus::DisplayLost when the display went away (a
//   graphics driver can spin for ever on a dead X server), otherwise with
//   ExitStatus::Unresponsive; a line says which.
// - SIGSEGV, SIGBUS and SIGABRT while the display's connection is hung up:
//   the crash is the lost display's doing (Mesa 22's GLX reads the reply a
//   dead X server never sent), and the game ends with DisplayLost and its
//   line. Any other crash goes on as before: the handler found at start
//   runs, or the default action with its core dump.
#pragma once

namespace cinder::app {

// Installs the handlers; once, first thing in main.
void install_process_signals();

// Whether a stop signal arrived.
[[nodiscard]] bool stop_requested();

}  // namespace cinder::app
