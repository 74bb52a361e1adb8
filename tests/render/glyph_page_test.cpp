// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// Glyph pages start small and grow as glyphs arrive: the glyphs already on a
// page must still draw exactly as before once it has grown.
#include <gtest/gtest.h>

#include <string>

#include "gl_fixture.hpp"

namespace cinder::render {
namespace {

using test::GlTest;

Text white_text(std::string_view text, float size, float y) {
  Text run;
  run.text = text;
  run.x = 2.0f;
  run.y = y;
  run.size = size;
  run.color = {1, 1, 1, 1};
  run.depth = 0.7f;
  return run;
}

TEST_F(GlTest, GlyphsDrawTheSameAfterTheirPageGrows) {
  auto created = renderer_->create_font(test::font_bytes());
  ASSERT_TRUE(created.has_value()) << created.error();
  const FontHandle font = *created;
  const Text small = white_text("Stats: 12/12", 12.0f, 4.0f);
  const test::Pixels before = frame([&](DrawTarget& f) { f.text(font, small); });

  // Many large glyphs, drawn off the compared rows: several shelves more.
  std::string alphabet;
  for (char c = 'A'; c <= 'Z'; ++c)
    alphabet += c;
  for (float size = 30.0f; size <= 60.0f; size += 10.0f) {
    frame([&](DrawTarget& f) { f.text(font, white_text(alphabet, size, 40.0f)); });
  }
  ASSERT_EQ(renderer_->glyph_atlas_pages(), 1u);  // grown, not a new page

  const test::Pixels after = frame([&](DrawTarget& f) { f.text(font, small); });
  int differing = 0;
  int lit = 0;
  for (int y = 0; y < test::kSurfaceSize; ++y) {
    for (int x = 0; x < test::kSurfaceSize; ++x) {
      const test::Pixel a = before.at(x, y);
      const test::Pixel b = after.at(x, y);
      differing += a.r != b.r || a.g != b.g || a.b != b.b ? 1 : 0;
      lit += a.r > 128 ? 1 : 0;
    }
  }
  EXPECT_GT(lit, 20);  // the text shows at all
  EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace cinder::render
