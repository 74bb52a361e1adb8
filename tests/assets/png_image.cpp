// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include "png_image.hpp"

#include <spng.h>

#include <fstream>
#include <iterator>
#include <memory>

namespace cinder::assets::test {

// Loads PNG files as RGBA8 texels for tests to measure. read_file yields the raw bytes, decode_png
// turns them into a PngImage, and opaque_count walks a rectangle of it through at(). A file that
// does not open or decode gives nullopt. at() and opaque_count check no bounds, so coordinates and
// rectangles must lie inside the image.
Rgba PngImage::at(uint32_t x, uint32_t y) const {
  // Four bytes per texel, row after row: with width 160, texel (2, 1) starts at (160 + 2) * 4 =
  // 648.
  const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
  return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

std::optional<std::vector<std::byte>> read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  // The extra parentheses keep this from being parsed as a function declaration.
  std::vector<char> chars((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::byte> bytes(chars.size());
  for (std::size_t i = 0; i < chars.size(); ++i)
    bytes[i] = static_cast<std::byte>(chars[i]);
  return bytes;
}

std::optional<PngImage> decode_png(std::span<const std::byte> bytes) {
  // Owned by the pointer, so each early return below frees the context too.
  const std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)> ctx(spng_ctx_new(0), spng_ctx_free);
  if (!ctx || spng_set_png_buffer(ctx.get(), bytes.data(), bytes.size()) != 0) return std::nullopt;
  spng_ihdr header{};
  if (spng_get_ihdr(ctx.get(), &header) != 0) return std::nullopt;
  std::size_t size = 0;
  if (spng_decoded_image_size(ctx.get(), SPNG_FMT_RGBA8, &size) != 0) return std::nullopt;
  PngImage image{.width = header.width,
                 .height = header.height,
                 .colour_type = header.color_type,
                 .bit_depth = header.bit_depth,
                 .interlace = header.interlace_method,
                 .rgba = std::vector<uint8_t>(size)};
  if (spng_decode_image(ctx.get(), image.rgba.data(), size, SPNG_FMT_RGBA8, 0) != 0) {
    return std::nullopt;
  }
  return image;
}

int32_t opaque_count(const PngImage& image, PixelRect rect) {
  int32_t count = 0;
  for (int32_t y = rect.y; y < rect.y + rect.h; ++y) {
    for (int32_t x = rect.x; x < rect.x + rect.w; ++x) {
      if (image.at(static_cast<uint32_t>(x), static_cast<uint32_t>(y)).a != 0) ++count;
    }
  }
  return count;
}

}  // namespace cinder::assets::test
