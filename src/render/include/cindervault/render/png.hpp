// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// Decoding PNG images into 8-bit RGBA, for sprite sheets.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace cinder::render {

// An image in 8-bit RGBA, rows from the top, straight (not premultiplied) alpha.
struct Image {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::vector<std::uint8_t> rgba;  // width × height × 4 bytes
};

struct DecodeResult {
  std::optional<Image> image;  // absent on failure
  std::string error;           // a printable description when image is absent
};

// The largest image side accepted, in pixels; larger images are rejected
// before any memory is reserved for them.
inline constexpr std::uint32_t kMaxImageSide = 16384;

// Decodes any PNG (every colour type and bit depth, tRNS applied) into RGBA8.
// Safe on any input: truncated, corrupted or empty bytes give an error, never
// a crash.
[[nodiscard]] DecodeResult decode_png(std::span<const std::byte> bytes);

// Encodes an RGBA8 image as PNG (for screenshots and tests). None when the
// image is empty or its pixel buffer does not match its size.
[[nodiscard]] std::optional<std::vector<std::byte>> encode_png(const Image& image);

}  // namespace cinder::render
