// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// Any command line given to the simulator ends with a status its manual
// lists: 0 with nothing on standard error, 1 or 2 with exactly one line
// "cindervault-sim: …" of printable text and, for 2, nothing on standard
// output.
//
// The input: one byte of options (bit 0: the output cannot be written),
// then the arguments, separated by NUL bytes as in a real argument vector.
// Requests that would run for long (many keys, a deep level) are parsed
// but not carried out, so that one input stays well under a second.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "cindervault/sim/cli.hpp"
#include "cindervault/sim/program.hpp"

namespace {

using cinder::sim::ExitStatus;

constexpr std::size_t kMaxKeys = 400;
constexpr std::size_t kMaxKeysPrintedEach = 60;
constexpr std::int32_t kMaxDepth = 40;
constexpr std::size_t kMaxFrames = 30;  // each one lists a few hundred drawing calls

[[noreturn]] void broken(const char* what) {
  std::fprintf(stderr, "simulator command line: %s\n", what);
  std::abort();
}

// An output that refuses every byte, as a closed pipe or a full disk does.
class RefusingBuffer : public std::streambuf {
 protected:
  int_type overflow(int_type) override { return traits_type::eof(); }
  std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

std::vector<std::string_view> split_arguments(std::string_view text) {
  std::vector<std::string_view> args;
  if (text.empty()) return args;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find('\0', start);
    args.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return args;
    start = end + 1;
  }
}

// Whether carrying out the request stays quick.
// A keys file is never read: it would be any file of the machine, or the
// fuzzer's own standard input, which never ends.
bool bounded(const cinder::sim::Request& request) {
  if (const auto* play = std::get_if<cinder::sim::PlayRequest>(&request))
    return !play->keys_file && play->keys.size() <= (play->each ? kMaxKeysPrintedEach : kMaxKeys);
  if (const auto* frames = std::get_if<cinder::sim::FramesRequest>(&request))
    return !frames->keys_file && frames->keys.size() <= kMaxFrames;
  if (const auto* generate = std::get_if<cinder::sim::GenerateRequest>(&request))
    return generate->depth >= -kMaxDepth && generate->depth <= kMaxDepth;
  return true;
}

// Whether the request is a run of `frames` with no frame to print.
bool no_frames(const cinder::sim::Request& request) {
  const auto* frames = std::get_if<cinder::sim::FramesRequest>(&request);
  return frames != nullptr && !frames->keys_file && frames->keys.empty();
}

void check_error_line(const std::string& err) {
  constexpr std::string_view kPrefix = "cindervault-sim: ";
  if (err.rfind(kPrefix, 0) != 0) broken("the error line lacks the program's name");
  if (err.size() <= kPrefix.size() + 1 || err.back() != '\n') broken("not one whole line");
  for (std::size_t i = 0; i + 1 < err.size(); ++i) {
    const auto c = static_cast<unsigned char>(err[i]);
    if (c < 0x20 || c >= 0x7f) broken("an unprintable byte in the error line");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const bool refusing = (data[0] & 0x01U) != 0;
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::vector<std::string_view> args = split_arguments(text);

  const auto parsed = cinder::sim::parse_command_line(args);
  if (parsed && !bounded(*parsed)) return 0;

  std::ostringstream out;
  RefusingBuffer refused;
  std::ostream closed(&refused);
  std::ostringstream err;
  const ExitStatus status = cinder::sim::run_program(args, refusing ? closed : out, err);

  switch (status) {
    case ExitStatus::Success:
      // A run that prints nothing meets no refused write.
      if (!parsed || (refusing && !no_frames(*parsed))) broken("success reported for a failure");
      if (!err.str().empty()) broken("success with an error line");
      // `frames` with no keys runs no frame and prints nothing; everything
      // else that succeeds prints at least one whole line.
      if (out.str().empty() ? !no_frames(*parsed) : out.str().back() != '\n')
        broken("success without whole lines");
      break;
    case ExitStatus::OutputFailed:
      if (!parsed || !refusing) broken("an output failure without a failing output");
      check_error_line(err.str());
      break;
    case ExitStatus::BadCommandLine:
      if (parsed) broken("an accepted command line reported as bad");
      check_error_line(err.str());
      if (!out.str().empty()) broken("output printed for a bad command line");
      break;
    default:
      broken("a status the manual does not list");
  }
  return 0;
}
