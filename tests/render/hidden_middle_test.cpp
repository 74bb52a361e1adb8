// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// An opaque solid quad whose middle the next quad of its batch hides (a
// panel's face over its border) is drawn as the rim around that middle.
// These tests read whole frames back to show that the rim, at any edges,
// gives exactly the pixels of the whole quad drawn under the other.
#include <gtest/gtest.h>

#include "gl_fixture.hpp"

namespace cinder::render {
namespace {

using test::GlTest;

constexpr Color kBorder{0.1f, 0.1f, 0.1f, 1.0f};
constexpr Color kFace{0.01f, 0.5f, 0.9f, 1.0f};

struct Case {
  const char* name;
  RectF under;
  RectF over;
  Color over_tint = kFace;
  float over_depth = 0.5f;
};

// Behind the pair, stripes of translucent and opaque colours, and over it a
// translucent quad: what lies beneath and above the pair shows any pixel
// the rim leaves out or draws twice.
void scene(DrawTarget& f, SheetHandle back, SheetHandle under, SheetHandle over, const Case& c) {
  for (int i = 0; i < 16; ++i) {
    const auto at = static_cast<float>(i) * 4.0f;
    f.sprite(back, test::solid({at, 0, 2, 64}, {0.9f, 0.2f, 0.1f, i % 2 == 0 ? 1.0f : 0.5f}, 0.0f));
  }
  f.sprite(under, test::solid(c.under, kBorder, 0.5f));
  f.sprite(over, test::solid(c.over, c.over_tint, c.over_depth));
  f.sprite(over, test::solid({20.25f, 20.25f, 30, 30}, {0.8f, 0.8f, 0.2f, 0.5f}, 0.9f));
}

TEST_F(GlTest, AQuadWhoseMiddleIsHiddenDrawsWhatTheWholeQuadDraws) {
  for (const Case& c : {
           Case{"a panel: whole pixels", {7, 5, 50, 54}, {10, 8, 44, 48}},
           Case{"fractional edges", {3.5f, 2.25f, 51.75f, 57.5f}, {6.25f, 4.75f, 44.5f, 49.125f}},
           Case{"the middle touches two edges", {4, 4, 40, 40}, {4, 10, 40, 34}},
           Case{"the middle is the whole quad", {8, 8, 30, 30}, {8, 8, 30, 30}},
           Case{"a sliver of a rim", {8, 8, 30.01f, 30}, {8, 8, 30, 30}},
           Case{"nearer than the quad beneath", {7, 5, 50, 54}, {10, 8, 44, 48}, kFace, 0.6f},
           Case{"translucent: the middle shows through",
                {7, 5, 50, 54},
                {10, 8, 44, 48},
                {0.01f, 0.5f, 0.9f, 0.7f}},
       }) {
    SCOPED_TRACE(c.name);
    // Drawn by one sheet, the pair is a quad and the one right after it in
    // the batch; by two, the quad beneath is drawn whole by its own batch.
    const auto draw = [&](bool one_batch) {
      const SheetHandle back = solid_sheet();
      const SheetHandle under = solid_sheet();
      const SheetHandle over = one_batch ? under : solid_sheet();
      return frame([&](DrawTarget& f) { scene(f, back, under, over, c); });
    };
    const test::Pixels whole = draw(false);
    const test::Pixels rim = draw(true);
    int differing = 0;
    for (int y = 0; y < test::kSurfaceSize; ++y) {
      for (int x = 0; x < test::kSurfaceSize; ++x) {
        const test::Pixel a = whole.at(x, y);
        const test::Pixel b = rim.at(x, y);
        differing += a.r != b.r || a.g != b.g || a.b != b.b ? 1 : 0;
      }
    }
    EXPECT_EQ(differing, 0);
    // The pair is there to compare: the face's blue inside the rim.
    EXPECT_GT(whole.at(static_cast<int>(c.over.x) + 2, static_cast<int>(c.over.y) + 2).b, 150);
  }
}

}  // namespace
}  // namespace cinder::render
