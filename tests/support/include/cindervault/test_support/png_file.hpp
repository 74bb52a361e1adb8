// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// A PNG file decoded by the game's own decoder, keeping the header fields
// that the sprite sheet's format rules are about.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace cinder::test_support {

// Header values as the PNG format numbers them.
inline constexpr std::uint8_t kPngTruecolourAlpha = 6;  // colour type: RGB with alpha
inline constexpr std::uint8_t kPngNotInterlaced = 0;

struct Rgba {
  std::uint8_t r, g, b, a;
};

struct PngImage {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::uint8_t colour_type = 0;  // as stored in the file's header
  std::uint8_t bit_depth = 0;
  std::uint8_t interlace = 0;
  std::vector<std::uint8_t> rgba;  // decoded to RGBA8, rows top to bottom

  [[nodiscard]] Rgba at(std::uint32_t x, std::uint32_t y) const;
};

// None when the renderer cannot decode the bytes.
[[nodiscard]] std::optional<PngImage> decode_png_file(std::span<const std::byte> bytes);

}  // namespace cinder::test_support
