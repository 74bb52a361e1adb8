// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#pragma once

// Test helpers: reading files and decoding PNG files with libspng, keeping the
// header fields the sheet's format rules are about.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace cinder::assets::test {

struct Rgba {
  uint8_t r, g, b, a;
};

struct PngImage {
  uint32_t width = 0;
  uint32_t height = 0;
  uint8_t colour_type = 0;  // as stored in the file's header
  uint8_t bit_depth = 0;
  uint8_t interlace = 0;
  std::vector<uint8_t> rgba;  // decoded to RGBA8, rows top to bottom

  Rgba at(uint32_t x, uint32_t y) const;
};

// Pixel rectangle on an image.
struct PixelRect {
  int32_t x, y, w, h;
};

std::optional<std::vector<std::byte>> read_file(const std::filesystem::path& path);
std::optional<PngImage> decode_png(std::span<const std::byte> bytes);

// Number of texels in `rect` whose alpha is not 0.
int32_t opaque_count(const PngImage& image, PixelRect rect);

}  // namespace cinder::assets::test
