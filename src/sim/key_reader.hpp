// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// The keys of a run, from --keys or from --keys-file, handed out one at a
// time. A file is checked whole before the first key is handed out (bad
// input prints nothing on standard output) and then read again as the run
// goes, so a play of millions of keys holds none of them; only keys from a
// pipe, which cannot be read twice, are kept in memory.
#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "cindervault/base/result.hpp"
#include "cindervault/sim/cli.hpp"

namespace cinder::sim {

// Whether a character is a key of `play`, or of `frames` (which adds
// kNoKey).
[[nodiscard]] bool is_play_key(char c);
[[nodiscard]] bool is_frames_key(char c);

class KeyReader {
 public:
  using IsKey = bool (*)(char);

  // The keys of the command line; `keys` must outlive the reader.
  explicit KeyReader(std::string_view keys);

  // The keys of `path` ("-": standard input), line feeds and carriage
  // returns left out, every other byte checked with `is_key`. The failure
  // names the file and what is wrong.
  [[nodiscard]] static Result<KeyReader, UsageError> open_file(const std::string& path,
                                                               IsKey is_key);

  // The next key, or nothing once they are all handed out.
  [[nodiscard]] std::optional<char> next();

 private:
  struct FileCloser {
    void operator()(std::FILE* file) const;
  };
  using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

  KeyReader() = default;
  std::optional<char> next_from_file();

  std::string_view keys_;  // the command line's
  std::size_t position_ = 0;
  std::string held_;  // instead, the keys of a pipe
  bool holding_ = false;
  std::FILE* file_ = nullptr;  // a checked, rewound file read as the run goes
  FilePtr owned_;              // file_ when it is not standard input
  IsKey is_key_ = nullptr;
  std::string chunk_;
  std::size_t chunk_position_ = 0;
};

}  // namespace cinder::sim
