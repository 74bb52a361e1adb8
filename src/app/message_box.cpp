// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include "message_box.hpp"

#include <SDL.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>

#include "error_report.hpp"
#include "process_signals.hpp"

namespace cinder::app {
namespace {

// The box's process group, for the signal handler below: a pid_t in a
// sig_atomic_t-sized slot, written before the handlers are installed.
volatile std::sig_atomic_t box_group = 0;

// The signals that ask the game to stop.
constexpr std::array<int, 3> kStopSignals{SIGTERM, SIGINT, SIGHUP};

extern "C" void close_box(int /*signal*/) {
  // kill is async-signal-safe; the whole group goes, SDL's own child too.
  if (box_group > 0) kill(-static_cast<pid_t>(box_group), SIGKILL);
}

// In the box's process: when the game goes, the kernel sends SIGTERM here
// (PR_SET_PDEATHSIG), and this ends the whole group, whatever SDL started.
extern "C" void end_own_group(int /*signal*/) {
  kill(0, SIGKILL);
}

void show_in_this_process(const std::string& text) {
  // The result is ignored on purpose: without a display there is no box.
  static_cast<void>(
      SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, kMessageBoxTitle, text.c_str(), nullptr));
}

[[noreturn]] void run_box_process(const std::string& text, pid_t game) {
  setpgid(0, 0);
  struct sigaction action {};
  action.sa_handler = &end_own_group;
  sigemptyset(&action.sa_mask);
  sigaction(SIGTERM, &action, nullptr);
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  // The game may have gone between fork and prctl.
  if (getppid() != game) _exit(0);
  show_in_this_process(text);
  // Not exit(): the game's own clean-up belongs to the game's process.
  _exit(0);
}

}  // namespace

void show_error_box(const std::string& text) {
  // Asked to stop already: nobody is there to click the box away.
  if (stop_requested()) return;
  const pid_t game = getpid();
  const pid_t box = fork();
  if (box < 0) {
    show_in_this_process(text);  // no process to spare: the box blocks this one
    return;
  }
  if (box == 0) run_box_process(text, game);
  // Also here, so that a signal arriving before the child ran setpgid still
  // finds the group.
  setpgid(box, box);
  box_group = box;

  std::array<struct sigaction, kStopSignals.size()> previous{};
  std::array<bool, kStopSignals.size()> installed{};
  for (std::size_t i = 0; i < kStopSignals.size(); ++i) {
    if (sigaction(kStopSignals[i], nullptr, &previous[i]) != 0) continue;
    if (previous[i].sa_handler == SIG_IGN) continue;  // nohup: stays ignored
    struct sigaction action {};
    action.sa_handler = &close_box;
    sigemptyset(&action.sa_mask);
    installed[i] = sigaction(kStopSignals[i], &action, nullptr) == 0;
  }
  // A stop signal between the check above and these handlers went to the
  // game's own handler, which only notes it: the box goes now, or the game
  // would wait for a click after it was asked to stop.
  if (stop_requested()) close_box(SIGTERM);

  int status = 0;
  while (waitpid(box, &status, 0) < 0 && errno == EINTR) {
  }

  for (std::size_t i = 0; i < kStopSignals.size(); ++i) {
    if (installed[i]) sigaction(kStopSignals[i], &previous[i], nullptr);
  }
  box_group = 0;
}

}  // namespace cinder::app
