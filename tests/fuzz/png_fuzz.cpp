// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// Any bytes handed to the PNG decoder (what it would do with a corrupt
// sprite sheet) give an image of the size its header promised, or a
// printable error: never a crash, never a read past the input. A small
// image decoded also survives the encoder and decodes back the same.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

#include "cindervault/render/png.hpp"

namespace {

// Images up to this many pixels also go through the encoder and back.
constexpr std::size_t kRoundTripPixels = 64 * 64;

[[noreturn]] void broken(const char* what) {
  std::fprintf(stderr, "PNG decoder: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using cinder::render::Image;
  const auto decoded =
      cinder::render::decode_png(std::as_bytes(std::span<const std::uint8_t>(data, size)));
  if (!decoded) {
    if (decoded.error().empty()) broken("an empty error");
    return 0;
  }
  const Image& image = *decoded;
  if (image.width == 0 || image.height == 0) broken("an empty image");
  if (image.width > cinder::render::kMaxImageSide || image.height > cinder::render::kMaxImageSide)
    broken("an image past the largest side");
  const std::size_t pixels = std::size_t{image.width} * image.height;
  if (image.rgba.size() != pixels * 4) broken("pixels that do not match the size");
  if (pixels > kRoundTripPixels) return 0;

  const auto encoded = cinder::render::encode_png(image);
  if (!encoded) broken("a decoded image the encoder refuses");
  const auto again = cinder::render::decode_png(*encoded);
  if (!again) broken("an encoded image the decoder refuses");
  if (again->width != image.width || again->height != image.height || again->rgba != image.rgba)
    broken("the image changed through the encoder");
  return 0;
}
