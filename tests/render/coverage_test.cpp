// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// Pixel art is all or nothing: each texel fully transparent or fully opaque.
// Such quads in opaque tints are drawn without blending, the alpha test
// dropping their transparent fragments. These tests read whole frames back
// to show that this gives exactly the pixels that blending gives.
#include <gtest/gtest.h>

#include <numbers>

#include "gl_fixture.hpp"

namespace cinder::render {
namespace {

using test::GlTest;
using test::kMapSettings;

// 8 x 8 texels of pixel art, plus one column outside every source used
// below. `graded` gives that column's texel a coverage of 254/255, which
// makes the whole sheet graded (always blended) without changing any pixel
// the scene shows.
Image art(bool graded) {
  std::uint32_t random = 11;
  return test::make_image(9, 8, [&](std::uint32_t x, std::uint32_t y) -> std::uint32_t {
    if (x == 8) return graded && y == 0 ? 0x808080FEu : 0u;
    random = random * 1664525u + 1013904223u;
    const bool opaque = (random >> 24u) % 3 != 0;
    return opaque ? (random & 0xFFFFFF00u) | 0xFFu : 0u;
  });
}

Sprite piece(RectF dest, RectF source, Color tint, float depth) {
  Sprite quad;
  quad.dest = dest;
  quad.source = source;
  quad.tint = tint;
  quad.depth = depth;
  return quad;
}

// Enlarged, mirrored, turned and shrunk pieces and solid quads over a
// background of stripes (a sheet of its own, behind everything, so that no
// depth test is needed); with `translucent`, translucent tints interleaved in
// depth with the opaque ones.
void scene(DrawTarget& f, SheetHandle sheet, SheetHandle panel, bool translucent) {
  const float u = 1.0f / 9.0f;
  const float v = 1.0f / 8.0f;
  for (int i = 0; i < 8; ++i) {
    f.sprite(panel, test::solid({0, static_cast<float>(i) * 8, 64, 4},
                                {0.2f * static_cast<float>(i % 5), 0.5f, 0.3f, 1.0f}, 0.0f));
  }
  const RectF whole{0, 0, 8 * u, v * 8};
  const RectF mirrored{8 * u, 0, -8 * u, v * 8};
  const RectF corner{0, 0, 4 * u, 4 * v};
  f.sprite(sheet, piece({2, 2, 24, 24}, whole, {1, 1, 1, 1}, 0.2f));
  f.sprite(sheet, piece({20, 6, 24, 24}, mirrored, {0.9f, 0.6f, 0.3f, 1}, 0.3f));
  if (translucent) f.sprite(sheet, piece({30, 30, 12, 12}, corner, {1, 1, 1, 0.5f}, 0.25f));
  Sprite turned = piece({34, 28, 16, 16}, whole, {0.4f, 1, 1, 1}, 0.35f);
  turned.angle = std::numbers::pi_v<float> / 2;
  turned.pivot_x = 8;
  turned.pivot_y = 8;
  f.sprite(sheet, turned);
  f.sprite(sheet, piece({4, 40, 5, 5}, whole, {1, 1, 1, 1}, 0.4f));  // shrunk: smooth
  f.sprite(sheet, piece({10, 44, 16, 16}, whole, {1, 1, 1, 1}, 0.45f));
  f.sprite(sheet, test::solid({40, 50, 10, 10}, {1, 0, 1, 1}, 0.5f));
  if (translucent) f.sprite(sheet, test::solid({48, 0, 8, 64}, {0, 0, 1, 0.4f}, 0.6f));
  f.sprite(sheet, test::solid({56, 0, 8, 64}, {1, 1, 0, 1}, 0.6f));
}

TEST_F(GlTest, AllOrNothingCoverageDrawsWhatBlendingDraws) {
  struct Case {
    const char* name;
    SheetSettings settings;
    bool translucent;
  };
  const SheetSettings sharp{.min_filter = Filter::Nearest, .mag_filter = Filter::Nearest};
  for (const Case& c : {Case{"smooth when shrunk", kMapSettings, false},
                        Case{"smooth when shrunk, translucent tints", kMapSettings, true},
                        Case{"nearest throughout", sharp, false},
                        Case{"nearest throughout, translucent tints", sharp, true}}) {
    SCOPED_TRACE(c.name);
    const auto draw = [&](bool graded) {
      const Image image = art(graded);
      const SheetHandle sheet = renderer_->create_sprite_sheet(&image, c.settings);
      const SheetHandle panel = solid_sheet();
      return frame([&](DrawTarget& f) { scene(f, sheet, panel, c.translucent); });
    };
    const test::Pixels blended = draw(true);
    const test::Pixels unblended = draw(false);
    int differing = 0;
    int lit = 0;
    for (int y = 0; y < static_cast<int>(test::kSide); ++y) {
      for (int x = 0; x < static_cast<int>(test::kSide); ++x) {
        const test::Pixel a = blended.at(x, y);
        const test::Pixel b = unblended.at(x, y);
        differing += a.r != b.r || a.g != b.g || a.b != b.b ? 1 : 0;
        lit += a.r + a.g + a.b > 0 ? 1 : 0;
      }
    }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(lit, 64 * 32);  // the scene is there to compare
  }
}

// A sheet whose texels are all or nothing still blends a translucent tint.
TEST_F(GlTest, TranslucentTintOnPixelArtStillBlends) {
  const Image white =
      test::make_image(1, 1, [](std::uint32_t, std::uint32_t) { return 0xFFFFFFFFu; });
  const SheetHandle sheet = image_sheet(white);
  const SheetHandle panel = solid_sheet();
  const test::Pixels pixels = frame([&](DrawTarget& f) {
    f.sprite(panel, test::solid({0, 0, 64, 64}, test::kRed, 0.1f));
    f.sprite(sheet, piece({16, 16, 32, 32}, {0, 0, 1, 1}, {0, 0, 1, 0.5f}, 0.2f));
  });
  EXPECT_TRUE(test::near(pixels.at(32, 32), 128, 0, 128));
  EXPECT_TRUE(test::near(pixels.at(4, 4), 255, 0, 0));
}

}  // namespace
}  // namespace cinder::render
