// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include <cstdio>
#include <cstdlib>

#include "cindervault/test_support/files.hpp"
#include "test_support.hpp"

namespace cinder::render::test {

// Gives the render tests their shared font, offscreen surface and read-back pixels. The parsed
// face and the surface are made on first use and kept until exit, while each Pixels reads the
// surface as it stands when built.
std::vector<std::byte> font_bytes() {
  return test_support::read_file(CINDERVAULT_TEST_FONT).value_or(std::vector<std::byte>{});
}

// Returns a reference, so a failed load has no value to hand back and ends the whole run.
const FontFace& test_face() {
  static const FontFace face = [] {
    auto loaded = FontFace::load(font_bytes());
    if (!loaded) {
      std::fprintf(stderr, "cannot load the test font %s: %s\n", CINDERVAULT_TEST_FONT,
                   loaded.error().c_str());
      std::abort();
    }
    return *std::move(loaded);
  }();
  return face;
}

const test_support::OffscreenGl& offscreen_surface() {
  // Lives for the whole test run: SDL and the context go at exit.
  static const test_support::OffscreenGl context(kSurfaceSize, kSurfaceSize, "render tests");
  return context;
}

Pixels::Pixels() : image_(test_support::read_pixels(kSurfaceSize, kSurfaceSize)) {}

Pixel Pixels::at(int x, int y) const {
  // Rows lie end to end at four bytes a pixel: (1, 2) starts at byte (2 * kSurfaceSize + 1) * 4.
  const std::uint8_t* p =
      &image_.rgba[(static_cast<std::size_t>(y) * kSurfaceSize + static_cast<std::size_t>(x)) * 4];
  return {p[0], p[1], p[2], p[3]};
}

}  // namespace cinder::render::test
