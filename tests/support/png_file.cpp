// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include "cindervault/test_support/png_file.hpp"

#include <utility>

#include "cindervault/render/png.hpp"

namespace cinder::test_support {
namespace {

// Where IHDR's fields stand: after the 8-byte signature, the chunk's length
// and type, its width and height (4 bytes each).
constexpr std::size_t kBitDepthAt = 24;
constexpr std::size_t kColourTypeAt = 25;
constexpr std::size_t kInterlaceAt = 28;

}  // namespace

Rgba PngImage::at(std::uint32_t x, std::uint32_t y) const {
  const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
  return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

std::optional<PngImage> decode_png_file(std::span<const std::byte> bytes) {
  Result<render::Image> decoded = render::decode_png(bytes);
  // A file that decodes starts with the signature and a whole IHDR chunk.
  if (!decoded || bytes.size() <= kInterlaceAt) return std::nullopt;
  return PngImage{.width = decoded->width,
                  .height = decoded->height,
                  .colour_type = static_cast<std::uint8_t>(bytes[kColourTypeAt]),
                  .bit_depth = static_cast<std::uint8_t>(bytes[kBitDepthAt]),
                  .interlace = static_cast<std::uint8_t>(bytes[kInterlaceAt]),
                  .rgba = std::move(decoded->rgba)};
}

}  // namespace cinder::test_support
