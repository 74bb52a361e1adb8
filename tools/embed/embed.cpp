// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// cindervault_embed INPUT OUTPUT NAMESPACE NAME
//
// Writes OUTPUT, a C++ source file that defines
//
//   namespace NAMESPACE {
//   extern const unsigned char NAME[];      // the bytes of INPUT
//   extern const std::size_t NAME_size;     // how many there are
//   }
//
// so that the game carries its art inside the executable. The output depends
// only on the bytes and the names (no paths or dates), and it is written
// through a temporary file so that an interrupted build leaves no half file.

#include <filesystem>
#include <iostream>
#include <string>

#include "embed_source.hpp"

int main(int argc, char** argv) {
  if (argc != 5) {
    std::cerr << "usage: cindervault_embed INPUT OUTPUT NAMESPACE NAME\n";
    return 2;
  }
  const std::filesystem::path input = argv[1];
  const std::filesystem::path output = argv[2];
  const auto bytes = cinder::embed::read_bytes(input);
  if (!bytes) {
    std::cerr << "cindervault_embed: cannot read " << input << '\n';
    return 1;
  }
  const std::string text = cinder::embed::source_text(*bytes, "tools/embed", input.filename().string(),
                                                       argv[3], argv[4]);
  if (!cinder::embed::write_atomically(output, text)) {
    std::cerr << "cindervault_embed: cannot write " << output << '\n';
    return 1;
  }
  return 0;
}
