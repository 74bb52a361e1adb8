// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include "hangup.hpp"

#include <csignal>

namespace cinder::app {
namespace {

// Written by the signal handler, read by the frame loop: setting a
// sig_atomic_t is all a handler may safely do here (pushing an SDL event
// would lock and allocate).
volatile std::sig_atomic_t hangup_flag = 0;

struct sigaction previous_action {};

extern "C" void on_hangup(int /*signal*/) {
  hangup_flag = 1;
}

}  // namespace

HangupWatch::HangupWatch() {
  hangup_flag = 0;
  struct sigaction current {};
  if (sigaction(SIGHUP, nullptr, &current) != 0) return;
  if (current.sa_handler == SIG_IGN) return;

  struct sigaction action {};
  action.sa_handler = &on_hangup;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  installed_ = sigaction(SIGHUP, &action, &previous_action) == 0;
}

HangupWatch::~HangupWatch() {
  if (installed_) sigaction(SIGHUP, &previous_action, nullptr);
}

bool hangup_received() {
  return hangup_flag != 0;
}

}  // namespace cinder::app
