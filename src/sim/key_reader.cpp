// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include "key_reader.hpp"

#include <cerrno>
#include <cstring>
#include <utility>

#include "keys.hpp"

namespace cinder::sim {
namespace {

constexpr std::size_t kChunkBytes = std::size_t{1} << 16;

bool is_line_break(char c) {
  return c == '\n' || c == '\r';
}

// A byte of a file as a complaint shows it: printable ASCII as it is,
// anything else as \xHH, so that the complaint stays one plain line.
std::string shown_byte(char c) {
  const auto byte = static_cast<unsigned char>(c);
  if (byte >= 0x20 && byte < 0x7f) return std::string(1, c);
  constexpr std::string_view kHex = "0123456789abcdef";
  return {'\\', 'x', kHex[byte / 16], kHex[byte % 16]};
}

// The file's name as the complaints show it.
std::string shown_name(const std::string& path) {
  if (path == "-") return "standard input";
  std::string shown = "'";
  for (const char c : path)
    shown += shown_byte(c);
  return shown + "'";
}

Failure<UsageError> cannot_read(const std::string& path, int error) {
  return Failure{
      UsageError{"cannot read --keys-file " + shown_name(path) + ": " + std::strerror(error)}};
}

// Reads one chunk; false at the end or on an error (told apart by ferror).
bool read_chunk(std::FILE* file, std::string& chunk) {
  chunk.resize(kChunkBytes);
  const std::size_t got = std::fread(chunk.data(), 1, chunk.size(), file);
  chunk.resize(got);
  return got > 0;
}

}  // namespace

bool is_play_key(char c) {
  return key_from_char(c).has_value();
}

bool is_frames_key(char c) {
  return c == kNoKey || is_play_key(c);
}

void KeyReader::FileCloser::operator()(std::FILE* file) const {
  std::fclose(file);
}

KeyReader::KeyReader(std::string_view keys) : keys_(keys) {}

Result<KeyReader, UsageError> KeyReader::open_file(const std::string& path, IsKey is_key) {
  KeyReader reader;
  reader.is_key_ = is_key;
  std::FILE* file = stdin;
  if (path != "-") {
    errno = 0;
    reader.owned_.reset(std::fopen(path.c_str(), "rb"));
    if (!reader.owned_) return cannot_read(path, errno);
    file = reader.owned_.get();
  }
  // A file that can be read again is only checked now; a pipe's keys are kept.
  const bool rereadable = std::fseek(file, 0, SEEK_CUR) == 0;
  const long start = rereadable ? std::ftell(file) : 0;
  std::string chunk;
  errno = 0;
  while (read_chunk(file, chunk)) {
    for (const char c : chunk) {
      if (is_line_break(c)) continue;
      if (!is_key(c)) {
        return Failure{UsageError{"unknown key character '" + shown_byte(c) + "' in --keys-file " +
                                  shown_name(path)}};
      }
      if (!rereadable) reader.held_.push_back(c);
    }
  }
  if (std::ferror(file) != 0) return cannot_read(path, errno != 0 ? errno : EIO);
  if (rereadable) {
    if (std::fseek(file, start, SEEK_SET) != 0) return cannot_read(path, errno);
    reader.file_ = file;
  } else {
    reader.holding_ = true;
  }
  return reader;
}

std::optional<char> KeyReader::next() {
  if (file_ != nullptr) return next_from_file();
  const std::string_view keys = holding_ ? std::string_view(held_) : keys_;
  if (position_ >= keys.size()) return std::nullopt;
  return keys[position_++];
}

std::optional<char> KeyReader::next_from_file() {
  while (true) {
    if (chunk_position_ >= chunk_.size()) {
      chunk_position_ = 0;
      if (!read_chunk(file_, chunk_)) return std::nullopt;
    }
    const char c = chunk_[chunk_position_++];
    // A file changed since it was checked gives up its new bytes only when
    // they are keys.
    if (!is_line_break(c) && is_key_(c)) return c;
  }
}

}  // namespace cinder::sim
