// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// cindervault-sim: the game's rules without a window, driven from the command
// line and printed as JSON. See `cindervault-sim --help`.
#include <csignal>
#include <iostream>
#include <string_view>
#include <vector>

#include "cindervault/sim/program.hpp"

int main(int argc, char** argv) {
  // A reader that goes away (a closed pipe) is an output that cannot be
  // written, reported as a full disk is, not a silent death by SIGPIPE.
  std::signal(SIGPIPE, SIG_IGN);
  std::ios::sync_with_stdio(false);
  std::vector<std::string_view> args;
  for (int i = 1; i < argc; ++i)
    args.emplace_back(argv[i]);
  return static_cast<int>(cinder::sim::run_program(args, std::cout, std::cerr));
}
