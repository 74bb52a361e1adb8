// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// Helpers shared by the renderer's tests: the test font, an offscreen GL
// context, pixel read-back and small images.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "cindervault/render/font.hpp"
#include "cindervault/render/png.hpp"
#include "cindervault/test_support/offscreen_gl.hpp"

namespace cinder::render::test {

// The bytes of the test font (the game's font when present).
std::vector<std::byte> font_bytes();
// The test font, loaded once; fails the test binary if it cannot load.
const FontFace& test_face();

// Window size of the offscreen context, in device pixels.
inline constexpr int kSurfaceSize = 64;

// The process-wide offscreen context of kSurfaceSize pixels square, made
// current; not ready when it cannot be created, and then it says why.
const test_support::OffscreenGl& offscreen_surface();

struct Pixel {
  int r = 0, g = 0, b = 0, a = 0;
};
// The whole surface, top row first.
class Pixels {
 public:
  Pixels();  // reads the framebuffer back
  [[nodiscard]] Pixel at(int x, int y) const;
  [[nodiscard]] const Image& image() const { return image_; }

 private:
  Image image_;
};

// An RGBA image from a function of (x, y) giving 0xRRGGBBAA.
template <typename Paint>
Image make_image(std::uint32_t width, std::uint32_t height, Paint paint) {
  Image image{width, height, std::vector<std::uint8_t>(std::size_t{width} * height * 4)};
  for (std::uint32_t y = 0; y < height; ++y) {
    for (std::uint32_t x = 0; x < width; ++x) {
      const std::uint32_t colour = paint(x, y);
      std::uint8_t* p = &image.rgba[(std::size_t{y} * width + x) * 4];
      p[0] = static_cast<std::uint8_t>(colour >> 24u);
      p[1] = static_cast<std::uint8_t>(colour >> 16u);
      p[2] = static_cast<std::uint8_t>(colour >> 8u);
      p[3] = static_cast<std::uint8_t>(colour);
    }
  }
  return image;
}

// Counts allocations through operator new while armed (allocation_counter.cpp).
void arm_allocation_counter(bool armed);
[[nodiscard]] std::size_t allocations_counted();

}  // namespace cinder::render::test
