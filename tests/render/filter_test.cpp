// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// The map sheet's filters: smooth when a sprite is shrunk, sharp when it is
// enlarged. A frame in which no quad shrinks is drawn with nearest sampling
// on both filters; these tests read the pixels back to show that this gives
// exactly what the two filters give, and that a shrunk sprite still comes
// out smooth.
#include <gtest/gtest.h>

#include <numbers>

#include "gl_fixture.hpp"

namespace cinder::render {
namespace {

using test::GlTest;

using test::kMapSettings;

// One-texel black and white columns: any blending of neighbours shows grey.
Image stripes() {
  return test::make_image(32, 32, [](std::uint32_t x, std::uint32_t) {
    return x % 2 == 0 ? 0x000000FFu : 0xFFFFFFFFu;
  });
}

// Texels of every colour and coverage, so that any change of sampling shows.
Image noise() {
  std::uint32_t random = 7;
  return test::make_image(16, 16, [&](std::uint32_t, std::uint32_t) {
    random = random * 1664525u + 1013904223u;
    return random;
  });
}

Sprite cell(RectF dest, RectF source) {
  Sprite quad;
  quad.dest = dest;
  quad.source = source;
  quad.depth = 0.2f;
  return quad;
}

int grey_pixels(const test::Pixels& pixels, int x0, int y0, int side) {
  int grey = 0;
  for (int y = y0; y < y0 + side; ++y) {
    for (int x = x0; x < x0 + side; ++x) {
      const int r = pixels.at(x, y).r;
      grey += r > 32 && r < 223 ? 1 : 0;
    }
  }
  return grey;
}

TEST_F(GlTest, ShrunkSpritesAreSmoothAndEnlargedOnesSharp) {
  struct Case {
    const char* name;
    float logical_side;  // of the quad, drawn from all 32 texels
    float scale;         // device pixels per logical pixel
    bool smooth;
  };
  const Case cases[] = {
      {"enlarged 1.5x as the map draws", 48, 1, false},
      {"exactly 1x", 32, 1, false},
      {"shrunk to half", 16, 1, true},
      {"half the logical size on a 2x screen is 1x", 16, 2, false},
      {"shrunk on a 2x screen", 12, 2, true},
  };
  const Image image = stripes();
  const SheetHandle sheet = renderer_->create_sprite_sheet(&image, kMapSettings);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const test::Pixels pixels = frame(
        [&](DrawTarget& f) {
          f.sprite(sheet, cell({0, 0, c.logical_side, c.logical_side}, {0, 0, 1, 1}));
        },
        test::kSide / c.scale, c.scale);
    const int side = static_cast<int>(c.logical_side * c.scale);
    const int grey = grey_pixels(pixels, 0, 0, side);
    if (c.smooth) {
      EXPECT_GT(grey, side * side / 2);
    } else {
      EXPECT_EQ(grey, 0);
    }
  }
}

TEST_F(GlTest, AShrunkSpriteMakesItsWholeBatchSmoothAgain) {
  const Image image = stripes();
  const SheetHandle sheet = renderer_->create_sprite_sheet(&image, kMapSettings);
  const auto draw = [&](bool with_shrunk) {
    return frame([&](DrawTarget& f) {
      f.sprite(sheet, cell({0, 0, 48, 48}, {0, 0, 1, 1}));
      if (with_shrunk) f.sprite(sheet, cell({48, 48, 16, 16}, {0, 0, 1, 1}));
    });
  };
  draw(false);  // leaves the sheet sampled nearest
  const test::Pixels mixed = draw(true);
  EXPECT_GT(grey_pixels(mixed, 48, 48, 16), 16 * 16 / 2);
  EXPECT_EQ(grey_pixels(mixed, 0, 0, 40), 0);  // the enlarged one stays sharp beside it
}

// The same enlarged, turned, mirrored and tinted sprites drawn twice: alone
// (nothing shrinks, so nearest on both filters) and beside a shrunk sprite
// (the sheet's own pair of filters, where the hardware picks the
// magnification filter for them). Every pixel outside the shrunk sprite matches.
TEST_F(GlTest, NearestOnBothFiltersGivesThePixelsOfTheSheetsFilters) {
  const Image image = noise();
  const SheetHandle map = renderer_->create_sprite_sheet(&image, kMapSettings);
  const SheetHandle smooth = renderer_->create_sprite_sheet(
      &image, {.min_filter = Filter::Linear, .mag_filter = Filter::Linear});
  constexpr float kQuarter = std::numbers::pi_v<float> / 2.0f;
  const auto draw = [&](bool with_shrunk, SheetHandle sheet) {
    return frame([&](DrawTarget& f) {
      f.sprite(sheet, cell({0, 0, 24, 24}, {0, 0, 1, 1}));           // 1.5x
      f.sprite(sheet, cell({24, 0, 16, 16}, {1, 0, -1, 1}));         // 1x, mirrored
      Sprite turned = cell({8, 24, 24, 24}, {0, 0.5f, 0.5f, 0.5f});  // 3x, turned
      turned.angle = kQuarter;
      turned.pivot_x = 12;
      turned.pivot_y = 12;
      turned.tint = {0.5f, 1.0f, 0.75f, 1.0f};
      f.sprite(sheet, turned);
      Sprite faint = cell({36, 20, 24, 24}, {0.25f, 0.25f, 0.75f, 0.75f});  // 2x, translucent
      faint.tint = {1, 1, 1, 0.5f};
      faint.depth = 0.3f;
      f.sprite(sheet, faint);
      if (with_shrunk) f.sprite(sheet, cell({56, 56, 8, 8}, {0, 0, 1, 1}));
    });
  };
  const auto differing = [](const test::Pixels& one, const test::Pixels& other) {
    int count = 0;
    for (int y = 0; y < test::kSurfaceSize; ++y) {
      for (int x = 0; x < test::kSurfaceSize; ++x) {
        if (x >= 56 && y >= 56) continue;  // where the shrunk sprite goes
        const test::Pixel a = one.at(x, y);
        const test::Pixel b = other.at(x, y);
        count += a.r != b.r || a.g != b.g || a.b != b.b ? 1 : 0;
      }
    }
    return count;
  };
  const test::Pixels alone = draw(false, map);
  EXPECT_EQ(differing(alone, draw(true, map)), 0);
  // The comparison sees a change of filter: smooth enlargement differs.
  EXPECT_GT(differing(alone, draw(false, smooth)), 100);
}

}  // namespace
}  // namespace cinder::render
