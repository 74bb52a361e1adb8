// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include "cindervault/sim/program.hpp"

#include <variant>

#include "cindervault/sim/cli.hpp"
#include "run.hpp"

namespace cinder::sim {
namespace {

ExitStatus complain(std::ostream& err, std::string_view message, ExitStatus status) {
  err << "cindervault-sim: " << message << '\n';
  return status;
}

}  // namespace

ExitStatus run_program(std::span<const std::string_view> args, std::ostream& out,
                       std::ostream& err) {
  const auto parsed = parse_command_line(args);
  if (!parsed) return complain(err, parsed.error().message, ExitStatus::BadCommandLine);
  const Request& request = *parsed;
  if (std::holds_alternative<HelpRequest>(request)) {
    out << usage_text();
  } else if (std::holds_alternative<VersionRequest>(request)) {
    // The version is the project's, handed over by the build.
    out << "cindervault-sim " << CINDERVAULT_VERSION << '\n';
  } else if (const auto* play = std::get_if<PlayRequest>(&request)) {
    run_play(*play, out);
  } else {
    run_generate(std::get<GenerateRequest>(request), out);
  }
  out.flush();
  if (!out) return complain(err, "could not write the output", ExitStatus::OutputFailed);
  return ExitStatus::Success;
}

}  // namespace cinder::sim
