// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// cindervault_embed_pixels INPUT.png OUTPUT NAMESPACE NAME
//
// Decodes the PNG INPUT with the game's own decoder (render::decode_png)
// and writes OUTPUT, a C++ source file that defines
//
//   namespace NAMESPACE {
//   extern const unsigned char NAME[];      // its pixels: RGBA8, top row first
//   extern const std::size_t NAME_size;     // width × height × 4
//   extern const std::uint32_t NAME_width;
//   extern const std::uint32_t NAME_height;
//   }
//
// so that a build can carry a picture already decoded: the browser's, whose
// start would otherwise spend its time inflating the sprite sheet. Written as
// cindervault_embed writes (embed_source.hpp).

#include <cstddef>
#include <filesystem>
#include <iostream>
#include <span>
#include <string>
#include <vector>

#include "cindervault/render/png.hpp"
#include "embed_source.hpp"

int main(int argc, char** argv) {
  if (argc != 5) {
    std::cerr << "usage: cindervault_embed_pixels INPUT.png OUTPUT NAMESPACE NAME\n";
    return 2;
  }
  const std::filesystem::path input = argv[1];
  const std::filesystem::path output = argv[2];
  const std::string name = argv[4];
  const auto bytes = cinder::embed::read_bytes(input);
  if (!bytes) {
    std::cerr << "cindervault_embed_pixels: cannot read " << input << '\n';
    return 1;
  }
  const auto image = cinder::render::decode_png(std::as_bytes(std::span(*bytes)));
  if (!image) {
    std::cerr << "cindervault_embed_pixels: " << input << ": " << image.error() << '\n';
    return 1;
  }
  const std::vector<unsigned char> pixels(image->rgba.begin(), image->rgba.end());
  const std::string text = cinder::embed::source_text(
      pixels, "tools/embed (decoded)", input.filename().string(), argv[3], name,
      {{name + "_width", image->width}, {name + "_height", image->height}});
  if (!cinder::embed::write_atomically(output, text)) {
    std::cerr << "cindervault_embed_pixels: cannot write " << output << '\n';
    return 1;
  }
  return 0;
}
