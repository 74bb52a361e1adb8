// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include "cindervault/test_support/files.hpp"

#include <array>
#include <cstring>
#include <fstream>

namespace cinder::test_support {

// Reads a whole file into memory, as text or as bytes. read_file copies what read_text_file
// returns, so both fail alike, and an empty file gives an empty value rather than none.
std::optional<std::string> read_text_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  // Read in blocks: GCC's -Wnull-dereference trips over istreambuf_iterator.
  std::string text;
  std::array<char, 1 << 16> block;
  // The last, short block makes read fail but still counts its bytes: 65537 bytes arrive as 65536,
  // then 1, and a count of 0 ends the loop.
  while (in.read(block.data(), block.size()) || in.gcount() > 0) {
    text.append(block.data(), static_cast<std::size_t>(in.gcount()));
  }
  // Reaching the end sets only the eof and fail bits; bad means a real read error.
  if (in.bad()) return std::nullopt;
  return text;
}

std::optional<std::vector<std::byte>> read_file(const std::filesystem::path& path) {
  const std::optional<std::string> text = read_text_file(path);
  if (!text) return std::nullopt;
  std::vector<std::byte> bytes(text->size());
  // An empty vector's data() may be null, which memcpy must not be given even for zero bytes.
  if (!bytes.empty()) std::memcpy(bytes.data(), text->data(), text->size());
  return bytes;
}

}  // namespace cinder::test_support
