// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// cindervault_embed_pixels INPUT.png OUTPUT NAMESPACE NAME
//
// Decodes the PNG INPUT with the game's own decoder (render::decode_png),
// turns it into the texels the renderer sends to the GPU
// (render::sheet_texels: premultiplied alpha, the renderer's byte order) and
// writes OUTPUT, a C++ source file that defines
//
//   namespace NAMESPACE {
//   extern const unsigned char NAME[];            // the texels, top row first
//   extern const std::size_t NAME_size;           // width × height × 4
//   extern const std::uint32_t NAME_width;
//   extern const std::uint32_t NAME_height;
//   extern const std::uint32_t NAME_graded_alpha; // 1: some alpha between none and full
//   }
//
// so that a build can carry a sprite sheet made ready: the browser's, whose
// start would otherwise spend its time inflating and premultiplying the
// sheet. The texels are those of the renderer this tool is built with, so
// the browser's build builds it with emcc and runs it under Node. Written as
// cindervault_embed writes (embed_source.hpp).

#include <cstddef>
#include <filesystem>
#include <iostream>
#include <span>
#include <string>
#include <vector>

#include "cindervault/render/png.hpp"
#include "cindervault/render/renderer.hpp"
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
  const cinder::render::SheetTexels sheet = cinder::render::sheet_texels(*image);
  const std::vector<unsigned char> texels(sheet.texels.begin(), sheet.texels.end());
  const std::string text = cinder::embed::source_text(
      texels, "tools/embed (decoded, premultiplied)", input.filename().string(), argv[3], name,
      {{name + "_width", sheet.width},
       {name + "_height", sheet.height},
       {name + "_graded_alpha", sheet.graded_alpha ? 1u : 0u}});
  if (!cinder::embed::write_atomically(output, text)) {
    std::cerr << "cindervault_embed_pixels: cannot write " << output << '\n';
    return 1;
  }
  return 0;
}
