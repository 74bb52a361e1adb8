// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include "cindervault/sim/program.hpp"

#include <optional>
#include <string>
#include <variant>

#include "cindervault/sim/cli.hpp"
#include "run.hpp"

namespace cinder::sim {
namespace {

// Hands `status` back unchanged, so a caller can report and leave in one return statement. The
// message goes to `err`, which keeps `out` for the run's own output.
ExitStatus complain(std::ostream& err, std::string_view message, ExitStatus status) {
  err << "cindervault-sim: " << message << '\n';
  return status;
}

// The keys of the command line, or of the file it names.
Result<KeyReader, UsageError> open_keys(const std::string& keys,
                                        const std::optional<std::string>& file,
                                        KeyReader::IsKey is_key) {
  // A named file takes precedence, and `keys` is then ignored.
  if (file) return KeyReader::open_file(*file, is_key);
  // This reader leans on the caller's string: run_program passes the one held in `parsed`, which
  // lives until it returns. A temporary passed here would leave the reader dangling.
  return KeyReader(keys);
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
    Result<KeyReader, UsageError> keys = open_keys(play->keys, play->keys_file, is_play_key);
    if (!keys) return complain(err, keys.error().message, ExitStatus::BadCommandLine);
    // run_play returns nothing, so a refused write shows only in the state of `out`, which is
    // tested after the flush below.
    run_play(*play, *keys, out);
  } else if (const auto* frames = std::get_if<FramesRequest>(&request)) {
    Result<KeyReader, UsageError> keys = open_keys(frames->keys, frames->keys_file, is_frames_key);
    if (!keys) return complain(err, keys.error().message, ExitStatus::BadCommandLine);
    const Result<void, std::string> ran = run_frames(*frames, *keys, out);
    if (!ran) return complain(err, ran.error(), ExitStatus::OutputFailed);
  } else {
    // The last alternative is taken for granted: std::get throws std::bad_variant_access if
    // Request gains another kind with no branch above.
    run_generate(std::get<GenerateRequest>(request), out);
  }
  // Bytes still in the stream's buffer have not met the disk or the pipe. Without this flush a
  // failed write could go unnoticed and the run would report Success.
  out.flush();
  if (!out) return complain(err, "could not write the output", ExitStatus::OutputFailed);
  return ExitStatus::Success;
}

}  // namespace cinder::sim
