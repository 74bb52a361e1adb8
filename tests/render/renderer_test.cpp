// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// Sprite quads drawn on the offscreen context and read back.
#include <gtest/gtest.h>

#include <numbers>

#include "gl_fixture.hpp"

namespace cinder::render {
namespace {

using test::GlTest;
using test::kBlue;
using test::kGreen;
using test::kRed;
using test::kSide;
using test::near;
using test::solid;

// Draws sprites into an offscreen frame and compares pixels read back with expected colours. Tests
// queue quads in a callback passed to the fixture's frame(), which returns the pixels for
// sampling. Depth settles what is in front: the larger value wins, and at equal depth the quad
// queued later, also across sheets. Further tests read the renderer's quad and draw-call counters,
// and feed it handles and images it cannot use.
constexpr RectF kWhole{0, 0, kSide, kSide};
constexpr RectF kAllTexture{0, 0, 1, 1};

// 2 x 2 texels: red, green / blue, white.
Image quadrants() {
  return test::make_image(2, 2, [](std::uint32_t x, std::uint32_t y) -> std::uint32_t {
    constexpr std::uint32_t kColours[2][2] = {{0xFF0000FF, 0x00FF00FF}, {0x0000FFFF, 0xFFFFFFFF}};
    // The row comes first: x = 1, y = 0 reads green, the top right texel.
    return kColours[y][x];
  });
}

Sprite textured(RectF dest, RectF source, float depth = 0.0f) {
  Sprite quad;
  quad.dest = dest;
  quad.source = source;
  quad.depth = depth;
  return quad;
}

TEST_F(GlTest, SolidQuadCoversExactlyItsRectangle) {
  const SheetHandle panel = solid_sheet();
  const test::Pixels pixels = frame([&](DrawTarget& f) {
    f.sprite(panel, solid({8, 8, 16, 16}, kRed, 0.5f));
  });
  // The rectangle is half open. It runs from 8 to 8 + 16 = 24, so pixel 23 is the last red one and
  // pixel 24 keeps the background.
  EXPECT_TRUE(near(pixels.at(8, 8), 255, 0, 0));
  EXPECT_TRUE(near(pixels.at(23, 23), 255, 0, 0));
  EXPECT_TRUE(near(pixels.at(7, 7), 0, 0, 0));
  EXPECT_TRUE(near(pixels.at(24, 24), 0, 0, 0));
}

TEST_F(GlTest, TextureLessSheetIgnoresTheSource) {
  const SheetHandle panel = solid_sheet();
  Sprite quad = textured(kWhole, {0.5f, 0.5f, 0.5f, 0.5f});
  quad.tint = {0.2f, 0.4f, 0.6f, 1.0f};
  const test::Pixels pixels = frame([&](DrawTarget& f) { f.sprite(panel, quad); });
  // With no texture to sample, the tint alone gives the colour: 0.2, 0.4 and 0.6 times 255 are 51,
  // 102 and 153.
  EXPECT_TRUE(near(pixels.at(32, 32), 51, 102, 153));
}

TEST_F(GlTest, QuadWithoutSourceOnATexturedSheetIsSolid) {
  const SheetHandle sheet = image_sheet(quadrants());
  const test::Pixels pixels = frame([&](DrawTarget& f) {
    f.sprite(sheet, solid(kWhole, {0.5f, 0.25f, 1.0f, 1.0f}, 0.0f));
  });
  // The two points lie over different texels, red and white, so equal colours show that no texel
  // was read.
  EXPECT_TRUE(near(pixels.at(10, 10), 128, 64, 255));
  EXPECT_TRUE(near(pixels.at(50, 50), 128, 64, 255));
}

TEST_F(GlTest, TintMultipliesTheTexels) {
  const SheetHandle sheet = image_sheet(quadrants());
  Sprite quad = textured(kWhole, kAllTexture);
  quad.tint = {1.0f, 0.5f, 0.25f, 1.0f};
  const test::Pixels pixels = frame([&](DrawTarget& f) { f.sprite(sheet, quad); });
  // Each channel is texel times tint. The red texel keeps only its red, green gives 0.5 * 255,
  // about 128, blue gives 0.25 * 255, about 64, and white shows all three factors at once.
  EXPECT_TRUE(near(pixels.at(16, 16), 255, 0, 0));
  EXPECT_TRUE(near(pixels.at(48, 16), 0, 128, 0));
  EXPECT_TRUE(near(pixels.at(16, 48), 0, 0, 64));
  EXPECT_TRUE(near(pixels.at(48, 48), 255, 128, 64));
}

TEST_F(GlTest, NegativeSourceSizeMirrors) {
  struct Case {
    const char* name;
    RectF source;
    int top_left_r, top_left_g, top_left_b;
  };
  // A negative size starts at the far edge and runs back. {1, 0, -1, 1} takes u from 1 down to 0,
  // so the left half of the quad shows the right column, with green at the top. With both sizes
  // negative, the top left shows the white texel.
  const Case cases[] = {
      {"as is", {0, 0, 1, 1}, 255, 0, 0},
      {"mirrored left to right", {1, 0, -1, 1}, 0, 255, 0},
      {"flipped top to bottom", {0, 1, 1, -1}, 0, 0, 255},
      {"both", {1, 1, -1, -1}, 255, 255, 255},
      {"one texel enlarged", {0.5f, 0, 0.5f, 0.5f}, 0, 255, 0},
  };
  const SheetHandle sheet = image_sheet(quadrants());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const test::Pixels pixels =
        frame([&](DrawTarget& f) { f.sprite(sheet, textured(kWhole, c.source)); });
    // One point in the top left quarter is enough, because the four texels differ in colour and so
    // each way of mirroring puts another one there.
    EXPECT_TRUE(near(pixels.at(16, 16), c.top_left_r, c.top_left_g, c.top_left_b));
  }
}

TEST_F(GlTest, RotationTurnsClockwiseAboutThePivot) {
  struct Case {
    float angle;
    Color at_top_left, at_top_right;  // which texel lands in each quadrant
  };
  constexpr Color kWhite{1, 1, 1, 1};
  constexpr float kQuarter = std::numbers::pi_v<float> / 2.0f;
  const Case cases[] = {
      {0.0f, kRed, kGreen},
      {kQuarter, kBlue, kRed},  // the left column swings up over the top
      {2.0f * kQuarter, kWhite, kBlue},
      {-kQuarter, kGreen, kWhite},
  };
  const SheetHandle sheet = image_sheet(quadrants());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    Sprite quad = textured({16, 16, 32, 32}, kAllTexture);
    quad.angle = c.angle;
    // The pivot is measured from the quad's own corner, so (16, 16) is its centre, at (32, 32) on
    // the surface. Quarter turns about the centre leave the outline in place and only move the
    // texels, so the same two sample points serve all four angles.
    quad.pivot_x = 16;
    quad.pivot_y = 16;
    const test::Pixels pixels = frame([&](DrawTarget& f) { f.sprite(sheet, quad); });
    const auto byte = [](float v) { return static_cast<int>(v * 255.0f); };
    EXPECT_TRUE(near(pixels.at(24, 24), byte(c.at_top_left.r), byte(c.at_top_left.g),
                     byte(c.at_top_left.b)));
    EXPECT_TRUE(near(pixels.at(40, 24), byte(c.at_top_right.r), byte(c.at_top_right.g),
                     byte(c.at_top_right.b)));
  }
}

TEST_F(GlTest, RotationAboutACornerPivot) {
  const SheetHandle panel = solid_sheet();
  Sprite bar = solid({32, 8, 16, 8}, kRed, 0.0f);  // wide and flat
  bar.angle = std::numbers::pi_v<float> / 2.0f;    // about its top-left corner: hangs down-left
  const test::Pixels pixels = frame([&](DrawTarget& f) { f.sprite(panel, bar); });
  // With y pointing down, a clockwise quarter turn moves an offset (dx, dy) from the pivot to
  // (-dy, dx). The 16 by 8 bar pivoted at (32, 8) therefore covers x from 24 to 32 and y from 8 to
  // 24. Point (40, 12) was inside the unturned bar and (35, 20) is right of the pivot, so both
  // must be empty.
  EXPECT_TRUE(near(pixels.at(28, 20), 255, 0, 0));
  EXPECT_TRUE(near(pixels.at(40, 12), 0, 0, 0));
  EXPECT_TRUE(near(pixels.at(35, 20), 0, 0, 0));
}

TEST_F(GlTest, LargerDepthIsInFrontWhateverTheSubmissionOrder) {
  const SheetHandle a = solid_sheet();
  const SheetHandle b = solid_sheet();
  struct Case {
    const char* name;
    SheetHandle first_sheet, second_sheet;
  };
  // The same-sheet case tests depth between quads of one draw call, the other between two draw
  // calls.
  for (const Case& c : {Case{"same sheet", a, a}, Case{"two sheets", a, b}}) {
    SCOPED_TRACE(c.name);
    const test::Pixels pixels = frame([&](DrawTarget& f) {
      f.sprite(c.first_sheet, solid({0, 0, 40, 40}, kRed, 0.5f));
      f.sprite(c.second_sheet, solid({20, 20, 40, 40}, kGreen, 0.2f));
    });
    // The squares overlap from 20 to 40. Red at 0.5 stays in front there although green at 0.2 was
    // queued later; (50, 50) lies in green alone.
    EXPECT_TRUE(near(pixels.at(30, 30), 255, 0, 0));
    EXPECT_TRUE(near(pixels.at(50, 50), 0, 255, 0));
  }
}

TEST_F(GlTest, AtEqualDepthTheLaterQuadIsInFront) {
  const SheetHandle a = solid_sheet();
  const SheetHandle b = solid_sheet();
  // When the second sheet is b, sheet a is used both before and after it, so grouping quads by
  // sheet must not lose the order in which they were queued.
  for (SheetHandle second : {a, b}) {
    const test::Pixels pixels = frame([&](DrawTarget& f) {
      f.sprite(a, solid({0, 0, 40, 40}, kRed, 0.5f));
      f.sprite(second, solid({20, 20, 40, 40}, kGreen, 0.5f));
      f.sprite(a, solid({10, 10, 4, 4}, kBlue, 0.5f));  // later still, on the first
    });
    EXPECT_TRUE(near(pixels.at(30, 30), 0, 255, 0)) << "second sheet " << second.id;
    // Blue covers 10 to 14, where only red lies beneath. Both are on sheet a, so this checks the
    // order inside one sheet with another quad queued in between.
    EXPECT_TRUE(near(pixels.at(11, 11), 0, 0, 255));
  }
}

TEST_F(GlTest, TranslucentQuadsBlendOverWhatLiesBehind) {
  const SheetHandle sheet = solid_sheet();
  const SheetHandle other = solid_sheet();
  const Sprite back = solid(kWhole, kRed, 0.1f);
  const Sprite glass = solid({16, 16, 32, 32}, {0, 0, 1, 0.5f}, 0.2f);
  struct Case {
    const char* name;
    bool glass_first;
    SheetHandle glass_sheet;
  };
  for (const Case& c : {Case{"glass queued last", false, sheet},
                        Case{"glass queued first, same sheet", true, sheet},
                        Case{"glass on a sheet drawn later", true, other}}) {
    SCOPED_TRACE(c.name);
    const test::Pixels pixels = frame([&](DrawTarget& f) {
      if (c.glass_first) f.sprite(c.glass_sheet, glass);
      f.sprite(sheet, back);
      if (!c.glass_first) f.sprite(c.glass_sheet, glass);
    });
    // Half of the blue glass and half of the red behind it give about 128 each. This needs the
    // back quad drawn first whatever the queue order; otherwise the glass would mix with the black
    // background and the red share would be missing.
    EXPECT_TRUE(near(pixels.at(32, 32), 128, 0, 128));
    EXPECT_TRUE(near(pixels.at(4, 4), 255, 0, 0));
  }
}

TEST_F(GlTest, TransparentTexelsAreDiscardedAndHideNothing) {
  // Left texel transparent, right texel opaque yellow.
  const Image half = test::make_image(
      2, 1, [](std::uint32_t x, std::uint32_t) { return x == 0 ? 0x00000000u : 0xFFFF00FFu; });
  const SheetHandle front_sheet = image_sheet(half);
  const SheetHandle back_sheet = solid_sheet();
  const test::Pixels pixels = frame([&](DrawTarget& f) {
    f.sprite(front_sheet, textured(kWhole, kAllTexture, 0.5f));
    Sprite faint = solid({0, 40, 64, 24}, {1, 1, 1, 0.001f}, 0.6f);
    f.sprite(front_sheet, faint);  // below 1/256 alpha: neither drawn nor in the way
    // Behind the sprite, but its sheet is drawn after (its frontmost quad is
    // nearer): only the discarded texels let it through.
    f.sprite(back_sheet, solid(kWhole, kGreen, 0.2f));
    // This one pixel exists to set the sheet order: it makes the nearest depth on back_sheet 0.9,
    // against 0.6 on front_sheet, so back_sheet is drawn second.
    f.sprite(back_sheet, solid({0, 0, 1, 1}, kBlue, 0.9f));
  });
  // Green at 0.2 shows through the transparent half of a sprite at 0.5, which means the discarded
  // texels wrote no depth. The point (16, 50) checks the same for the faint strip, which starts at
  // y = 40.
  EXPECT_TRUE(near(pixels.at(16, 20), 0, 255, 0));
  EXPECT_TRUE(near(pixels.at(48, 20), 255, 255, 0));
  EXPECT_TRUE(near(pixels.at(16, 50), 0, 255, 0));
}

TEST_F(GlTest, NearestEnlargementKeepsHardEdges) {
  // A 32-pixel cell of one-texel stripes, shown 48 pixels wide as the map does.
  const Image stripes = test::make_image(32, 32, [](std::uint32_t x, std::uint32_t) {
    // Stretching 32 texels over 48 pixels is a factor of 1.5, so many pixel centres fall between
    // texel centres, where linear filtering yields grey.
    return x % 2 == 0 ? 0x000000FFu : 0xFFFFFFFFu;
  });
  const auto count_blurred = [&](Filter filter) {
    const SheetHandle sheet = image_sheet(stripes, filter);
    const test::Pixels pixels = frame([&](DrawTarget& f) {
      f.sprite(sheet, textured({0, 0, 48, 48}, kAllTexture));
    });
    int blurred = 0;
    for (int y = 0; y < 48; ++y) {
      for (int x = 0; x < 48; ++x) {
        const int r = pixels.at(x, y).r;
        // The stripes are pure black and white, so a value from 9 to 246 can only come from mixing
        // neighbours.
        blurred += r > 8 && r < 247 ? 1 : 0;
      }
    }
    return blurred;
  };
  EXPECT_EQ(count_blurred(Filter::Nearest), 0);
  EXPECT_GT(count_blurred(Filter::Linear), 48 * 10);  // the check can see blur
}

TEST_F(GlTest, HighDpiMapsLogicalPixelsOntoDevicePixels) {
  const SheetHandle panel = solid_sheet();
  const test::Pixels pixels = frame(
      [&](DrawTarget& f) {
        f.sprite(panel, solid({4, 4, 8, 8}, kRed, 0.0f));
      },
      kSide / 2, 2.0f);
  // The logical frame is half as wide and the scale is 2, so the logical span 4 to 12 becomes
  // device pixels 8 to 24.
  EXPECT_TRUE(near(pixels.at(8, 8), 255, 0, 0));
  EXPECT_TRUE(near(pixels.at(23, 23), 255, 0, 0));
  EXPECT_TRUE(near(pixels.at(7, 7), 0, 0, 0));
  EXPECT_TRUE(near(pixels.at(24, 24), 0, 0, 0));
}

TEST_F(GlTest, BeginFrameForgetsThePreviousFrame) {
  const SheetHandle panel = solid_sheet();
  frame([&](DrawTarget& f) { f.sprite(panel, solid(kWhole, kRed, 0.0f)); });
  // Nothing is queued and the clear colour is blue, so red here would have to be left over from
  // the frame before.
  const test::Pixels pixels = frame([](DrawTarget&) {}, kSide, 1.0f, {0, 0, 1, 1});
  EXPECT_TRUE(near(pixels.at(32, 32), 0, 0, 255));
  EXPECT_EQ(renderer_->quad_count(panel), 0u);
  // A sheet that has no quads costs no draw call.
  EXPECT_EQ(renderer_->draw_calls_last_frame(), 0u);
}

TEST_F(GlTest, OneDrawCallPerSheet) {
  const SheetHandle map = image_sheet(quadrants());
  const SheetHandle panel = solid_sheet();
  frame([&](DrawTarget& f) {
    // The 600 quads cycle through depths 0, 0.1 and 0.2, and the panel quads at 0.5 and 0.05 lie
    // on both sides of the upper two. The sheets still must not be split into more than one call
    // each.
    for (int i = 0; i < 600; ++i) {
      f.sprite(map,
               textured({float(i % 60), float(i / 60), 8, 8}, kAllTexture, float(i % 3) * 0.1f));
    }
    f.sprite(panel, solid({0, 0, 10, 10}, kRed, 0.5f));
    f.sprite(panel, solid({0, 0, 10, 10}, kRed, 0.05f));
  });
  EXPECT_EQ(renderer_->quad_count(map), 600u);
  EXPECT_EQ(renderer_->quad_count(panel), 2u);
  EXPECT_EQ(renderer_->draw_calls_last_frame(), 2u);
}

TEST_F(GlTest, UnknownHandlesAreIgnored) {
  const test::Pixels pixels = frame([&](DrawTarget& f) {
    // Neither the default handle nor an id that this test did not create may draw or fail; text
    // with such a font returns no box.
    f.sprite(SheetHandle{}, solid(kWhole, kRed, 0.0f));
    f.sprite(SheetHandle{77}, solid(kWhole, kRed, 0.0f));
    Text run;
    run.text = "Stats:";
    EXPECT_FALSE(f.text(FontHandle{5}, run).has_value());
  });
  EXPECT_TRUE(near(pixels.at(32, 32), 0, 0, 0));
}

TEST_F(GlTest, ImageTheGpuCannotHoldGivesASolidSheet) {
  Image broken = quadrants();
  // A 2 by 2 RGBA image needs 16 bytes. The sheet is created all the same, but without a texture,
  // so the quad below shows its plain green tint in spite of having a source.
  broken.rgba.resize(3);  // does not match 2 x 2
  const SheetHandle sheet = renderer_->create_sprite_sheet(&broken, SheetSettings{});
  const test::Pixels pixels = frame([&](DrawTarget& f) {
    Sprite quad = textured(kWhole, kAllTexture);
    quad.tint = kGreen;
    f.sprite(sheet, quad);
  });
  EXPECT_TRUE(near(pixels.at(32, 32), 0, 255, 0));
}

}  // namespace
}  // namespace cinder::render
