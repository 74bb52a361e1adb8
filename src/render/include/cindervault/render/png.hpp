// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// Decoding PNG images into 8-bit RGBA, for sprite sheets.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "cindervault/base/result.hpp"

namespace cinder::render {

// An image in 8-bit RGBA, rows from the top, straight (not premultiplied) alpha.
struct Image {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::vector<std::uint8_t> rgba;  // width × height × 4 bytes
};

// The largest image side accepted, in pixels; larger images are rejected
// before any memory is reserved for them.
inline constexpr std::uint32_t kMaxImageSide = 16384;

// Decodes any PNG (every colour type and bit depth, tRNS applied) into RGBA8.
// Safe on any input: truncated, corrupted or empty bytes give a printable
// error, never a crash.
[[nodiscard]] Result<Image> decode_png(std::span<const std::byte> bytes);

// Encodes an RGBA8 image as PNG (for screenshots and tests). An error when the
// image is empty, its pixel buffer does not match its size, or the encoder
// fails.
[[nodiscard]] Result<std::vector<std::byte>> encode_png(const Image& image);

}  // namespace cinder::render
