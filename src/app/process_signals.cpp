// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include "process_signals.hpp"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstddef>
#include <cstring>
#include <string>

#include "cindervault/app/console_logger.hpp"
#include "cindervault/app/exit_status.hpp"
#include "display_connection.hpp"

namespace cinder::app {
namespace {

// Written by the handlers, read by the frame loop: setting a sig_atomic_t
// is all a handler may do with the game's state (pushing an SDL event
// would lock and allocate).
volatile std::sig_atomic_t stop_flag = 0;

constexpr std::array<int, 3> kQuitSignals{SIGTERM, SIGINT, SIGHUP};
constexpr std::array<int, 3> kCrashSignals{SIGSEGV, SIGBUS, SIGABRT};
std::array<struct sigaction, kCrashSignals.size()> previous_crash_actions{};

// The line of a second stop signal, made before any signal can come.
std::array<char, 256> unresponsive_line{};

extern "C" void on_stop_signal(int /*signal*/) {
  if (stop_flag == 0) {
    stop_flag = 1;
    return;
  }
  // Asked again: the game did not end after the first request.
  if (display_hung_up()) end_for_lost_display();
  if (!claim_last_words()) wait_for_the_end();
  write_to_stderr(unresponsive_line.data());
  _exit(status_code(ExitStatus::Unresponsive));
}

extern "C" void on_crash(int signal) {
  if (display_hung_up()) end_for_lost_display();
  // Not ours to explain: the handler found at start (or the default action)
  // meets the fault again as the instruction is retried, or as abort()
  // raises once more.
  for (std::size_t i = 0; i < kCrashSignals.size(); ++i) {
    if (kCrashSignals[i] == signal) sigaction(signal, &previous_crash_actions[i], nullptr);
  }
}

void install_stop_handler(int signal) {
  struct sigaction current {};
  if (sigaction(signal, nullptr, &current) != 0) return;
  if (current.sa_handler == SIG_IGN) return;  // nohup: stays ignored
  struct sigaction action {};
  action.sa_handler = &on_stop_signal;
  sigemptyset(&action.sa_mask);
  for (const int stop : kQuitSignals)
    sigaddset(&action.sa_mask, stop);
  action.sa_flags = SA_RESTART;
  sigaction(signal, &action, nullptr);
}

}  // namespace

void install_process_signals() {
  const std::string message =
      "Asked to stop again before the game had ended; it ends without its shutdown";
  const std::string line = format_log_line(
      {.level = log::Level::Error, .module_path = "cindervault::app", .message = message});
  std::memcpy(unresponsive_line.data(), line.data(),
              std::min(line.size(), unresponsive_line.size() - 1));

  for (const int signal : kQuitSignals)
    install_stop_handler(signal);
  for (std::size_t i = 0; i < kCrashSignals.size(); ++i) {
    struct sigaction action {};
    action.sa_handler = &on_crash;
    sigemptyset(&action.sa_mask);
    // Once only: a fault inside the handler itself meets the default action.
    action.sa_flags = static_cast<int>(SA_RESETHAND | SA_NODEFER);
    sigaction(kCrashSignals[i], &action, &previous_crash_actions[i]);
  }
}

bool stop_requested() {
  return stop_flag != 0;
}

}  // namespace cinder::app
