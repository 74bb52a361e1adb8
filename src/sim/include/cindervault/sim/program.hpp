// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// The whole simulator behind its main function: a command line in, the
// output written, an exit status out. Tests and the fuzzer call it in
// process.
#pragma once

#include <ostream>
#include <span>
#include <string_view>

namespace cinder::sim {

// The simulator's exit statuses, as its manual lists them.
enum class ExitStatus : int {
  Success = 0,       // also for --help and --version
  OutputFailed = 1,  // the output could not be written
  BadCommandLine = 2,
};

// Parses `args` (without the program name) and carries out the request:
// the JSON, the usage or the version on `out`; on failure one line
// "cindervault-sim: …" on `err` and nothing on `out`.
[[nodiscard]] ExitStatus run_program(std::span<const std::string_view> args, std::ostream& out,
                                     std::ostream& err);

}  // namespace cinder::sim
