// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// cindervault-sim: the game's rules without a window, driven from the command
// line and printed as JSON. See `cindervault-sim --help`.
#include <cstdio>
#include <iostream>
#include <string_view>
#include <vector>

#include "cindervault/sim/cli.hpp"
#include "run.hpp"

namespace {

constexpr int kUsageStatus = 2;
constexpr int kOutputFailedStatus = 1;

int complain(std::string_view message, int status) {
  std::cerr << "cindervault-sim: " << message << '\n';
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  std::vector<std::string_view> args;
  for (int i = 1; i < argc; ++i)
    args.emplace_back(argv[i]);

  const auto parsed = cinder::sim::parse_command_line(args);
  if (!parsed) return complain(parsed.error().message, kUsageStatus);
  const cinder::sim::Request& request = *parsed;
  if (std::holds_alternative<cinder::sim::HelpRequest>(request)) {
    std::cout << cinder::sim::usage_text();
  } else if (std::holds_alternative<cinder::sim::VersionRequest>(request)) {
    // The version is the project's, handed over by the build.
    std::cout << "cindervault-sim " << CINDERVAULT_VERSION << '\n';
  } else if (const auto* play = std::get_if<cinder::sim::PlayRequest>(&request)) {
    cinder::sim::run_play(*play, std::cout);
  } else {
    cinder::sim::run_generate(std::get<cinder::sim::GenerateRequest>(request), std::cout);
  }
  std::cout.flush();
  if (!std::cout) return complain("could not write the output", kOutputFailedStatus);
  return 0;
}
