// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// Text drawn on the offscreen context, the glyph cache, frame allocations and
// the release of every GPU object.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "cindervault/log/log.hpp"
#include "gl_fixture.hpp"

namespace cinder::render {
namespace {

using test::GlTest;
using test::near;
using test::solid;

// Draws text and judges it by the ink read back, the boxes returned and the renderer's counters.
// SetUp adds a font to the renderer that the base fixture made, and tests queue runs through
// frame() with that handle. Other tests cover what outlives a frame: cached glyphs, atlas pages,
// memory that later frames reuse, and the GL objects that must go when the renderer does. One test
// replaces the renderer while a logger listens, to catch the lines logged at creation.
class TextTest : public GlTest {
 protected:
  void SetUp() override {
    GlTest::SetUp();
    // A skip or fatal failure in the base SetUp only returns from that function, so control still
    // arrives here. Without this check the next line could use a renderer that was not created.
    if (IsSkipped() || HasFatalFailure()) return;
    auto created = renderer_->create_font(test::font_bytes());
    ASSERT_TRUE(created.has_value()) << created.error();
    font_ = *created;
  }

  static Text white_text(std::string_view text, float size, float depth = 0.7f) {
    Text run;
    run.text = text;
    run.x = 4.0f;
    run.y = 4.0f;
    run.size = size;
    run.color = {1, 1, 1, 1};
    run.depth = depth;
    return run;
  }

  FontHandle font_;
};

struct InkStats {
  int lit = 0;      // pixels with any ink
  int outside = 0;  // lit pixels outside the box
  int strong = 0;   // nearly full-coverage pixels
};

InkStats ink(const test::Pixels& pixels, const RectF& box, float scale = 1.0f) {
  InkStats stats;
  for (int y = 0; y < test::kSurfaceSize; ++y) {
    for (int x = 0; x < test::kSurfaceSize; ++x) {
      const int value = pixels.at(x, y).r;
      // Tests draw white or near-black on black, so the red channel serves as glyph coverage.
      // Values below 8 count as background.
      if (value < 8) continue;
      ++stats.lit;
      stats.strong += value > 240 ? 1 : 0;
      // Pixels are device pixels but the box is in logical units: at scale 2, pixel 20 is compared
      // as 10.
      const float lx = static_cast<float>(x) / scale;
      const float ly = static_cast<float>(y) / scale;
      // Glyphs may stick out sideways a little, so two units are allowed left and right, but none
      // above or below.
      const bool inside =
          lx >= box.x - 2 && lx < box.x + box.w + 2 && ly >= box.y && ly < box.y + box.h;
      stats.outside += inside ? 0 : 1;
    }
  }
  return stats;
}

TEST_F(TextTest, TextInksInsideItsBox) {
  for (float size : {12.0f, 18.0f, 24.0f}) {
    SCOPED_TRACE(size);
    std::optional<RectF> box;
    const test::Pixels pixels =
        frame([&](DrawTarget& f) { box = f.text(font_, white_text("Hp 7", size)); });
    ASSERT_TRUE(box.has_value());
    const InkStats stats = ink(pixels, *box);
    // The least amount of ink grows with the size: more than 24 pixels at size 12, more than 48 at
    // size 24.
    EXPECT_GT(stats.lit, static_cast<int>(size) * 2);
    EXPECT_GT(stats.strong, 0) << "hinted stems reach full coverage";
    EXPECT_EQ(stats.outside, 0);
  }
}

TEST_F(TextTest, ColourMultipliesTheGlyphs) {
  Text run = white_text("Mm", 24.0f);
  run.color = {1.0f, 0.0f, 0.0f, 1.0f};
  const test::Pixels pixels = frame([&](DrawTarget& f) { f.text(font_, run); });
  int red = 0;
  for (int y = 0; y < test::kSurfaceSize; ++y) {
    for (int x = 0; x < test::kSurfaceSize; ++x) {
      const test::Pixel p = pixels.at(x, y);
      // White glyphs times a pure red colour must leave green and blue dark; a value of 1 is
      // allowed for rounding.
      EXPECT_LE(std::max(p.g, p.b), 1);
      red += p.r > 200 ? 1 : 0;
    }
  }
  EXPECT_GT(red, 20);
}

TEST_F(TextTest, InvisibleTextIsMeasuredButNotDrawn) {
  Text run = white_text("Stats:", 18.0f);
  run.visible = false;
  std::optional<RectF> box;
  const test::Pixels pixels = frame([&](DrawTarget& f) { box = f.text(font_, run); });
  EXPECT_TRUE(box.has_value());
  // The box is empty because only the lit count is read.
  EXPECT_EQ(ink(pixels, RectF{}).lit, 0);
  EXPECT_EQ(renderer_->glyph_quad_count(), 0u);
}

TEST_F(TextTest, TextFollowsTheDepthRulesAgainstSprites) {
  const SheetHandle panel = solid_sheet();
  // The panel's 0.01 comes to about 3 of 255, under the limit of 8 in ink(), so it covers the
  // surface without counting as ink itself.
  const Sprite face = solid({0, 0, 64, 64}, {0.01f, 0.01f, 0.01f, 1}, 0.5f);
  struct Case {
    float text_depth;
    bool shows;
  };
  for (const Case& c : {Case{0.7f, true}, Case{0.4f, false}}) {
    SCOPED_TRACE(c.text_depth);
    const test::Pixels pixels = frame([&](DrawTarget& f) {
      // The text is queued before the panel, so at depth 0.7 it shows because of its depth and not
      // because it came last.
      f.text(font_, white_text("Hi", 24.0f, c.text_depth));
      f.sprite(panel, face);
    });
    EXPECT_EQ(ink(pixels, RectF{}).lit > 0, c.shows);
  }
}

TEST_F(TextTest, HighDpiTextIsDrawnAtDeviceResolution) {
  std::optional<RectF> box;
  const test::Pixels pixels = frame(
      [&](DrawTarget& f) { box = f.text(font_, white_text("Hi", 12.0f)); }, test::kSide / 2, 2.0f);
  ASSERT_TRUE(box.has_value());
  const InkStats stats = ink(pixels, *box, 2.0f);
  EXPECT_EQ(stats.outside, 0);
  // 24-pixel glyphs: the stem of 'H' alone is over 15 device pixels tall.
  EXPECT_GT(stats.strong, 30);
}

TEST_F(TextTest, GlyphsAreRasterisedAndUploadedOnce) {
  const Text run = white_text("Victory! Game over.", 12.0f);
  frame([&](DrawTarget& f) { f.text(font_, run); });
  // The count after the first frame is the baseline; the three repeats below must add neither a
  // glyph nor a page.
  const std::size_t glyphs = renderer_->font_face(font_).cached_glyph_count();
  EXPECT_EQ(renderer_->glyph_atlas_pages(), 1u);
  for (int i = 0; i < 3; ++i)
    frame([&](DrawTarget& f) { f.text(font_, run); });
  EXPECT_EQ(renderer_->font_face(font_).cached_glyph_count(), glyphs);
  EXPECT_EQ(renderer_->glyph_atlas_pages(), 1u);
  EXPECT_EQ(renderer_->draw_calls_last_frame(), 1u);
}

TEST_F(TextTest, AFullAtlasPageOpensAnother) {
  // 95 printable characters at ever larger sizes overflow one page.
  std::string ascii;
  // '~' is 126, so the loop ends with c at 127, which even a signed char can hold.
  for (char c = ' '; c <= '~'; ++c)
    ascii += c;
  // Sizes go 40, 60, 80, 100, 120 and stop as soon as a second page exists, since each size needs
  // its own glyph bitmaps.
  for (float size = 40.0f; size <= 120.0f && renderer_->glyph_atlas_pages() < 2; size += 20.0f) {
    frame([&](DrawTarget& f) { f.text(font_, white_text(ascii, size)); });
  }
  EXPECT_GE(renderer_->glyph_atlas_pages(), 2u);
  // A frame with text on both pages draws one call per page.
  frame([&](DrawTarget& f) {
    f.text(font_, white_text(ascii, 40.0f));
    // If the loop stopped early, size 120 is rasterised here for the first time, in the middle of
    // a frame that also uses older glyphs.
    f.text(font_, white_text(ascii, 120.0f));
  });
  EXPECT_GE(renderer_->draw_calls_last_frame(), 2u);
}

TEST_F(TextTest, AWarmFrameAllocatesNothing) {
  const SheetHandle map = solid_sheet();
  const SheetHandle panel = solid_sheet();
  const auto draw = [&](DrawTarget& f) {
    for (int i = 0; i < 300; ++i) {
      f.sprite(map, solid({float(i % 50), float(i / 50), 4, 4}, test::kRed, 0.2f));
    }
    f.sprite(panel, solid({40, 0, 24, 64}, {0.01f, 0.01f, 0.01f, 1}, 0.5f));
    Text run = white_text("Damage: 2 Health: 12/12", 12.0f);
    run.wrap_width = 60.0f;
    f.text(font_, run);
  };
  // Warm-up frames let the quad storage grow to 300 sprites plus text and fill the glyph cache, so
  // that later frames can reuse both.
  for (int i = 0; i < 3; ++i)
    frame(draw);
  test::arm_allocation_counter(true);
  for (int i = 0; i < 3; ++i) {
    // The steps of a frame are called one by one because frame() also reads the pixels back into a
    // new image, and that allocation would be counted.
    DrawTarget& target = renderer_->begin_frame(test::kSide, test::kSide, 1.0f);
    draw(target);
    renderer_->finish_frame();
    renderer_->render(test::kSide, test::kSide, test::kBlack);
  }
  // Disarmed before the check, so that allocations made by the test framework stay out of the
  // count.
  test::arm_allocation_counter(false);
  EXPECT_EQ(test::allocations_counted(), 0u);
}

TEST_F(TextTest, TheRendererReleasesEveryGpuObject) {
  const Image image = test::make_image(8, 8, [](std::uint32_t, std::uint32_t) { return ~0u; });
  const SheetHandle sheet = renderer_->create_sprite_sheet(&image, SheetSettings{});
  frame([&](DrawTarget& f) {
    f.sprite(sheet, solid({0, 0, 8, 8}, test::kRed, 0.0f));
    f.text(font_, white_text("bye", 18.0f));
  });
  // Only the renderer is destroyed. The GL context stays current, so the queries below still work.
  renderer_.reset();
  EXPECT_EQ(gl::GetError(), static_cast<GLenum>(GL_NO_ERROR));
  int alive = 0;
  // These queries are true only for names of live objects, so scanning a range of names needs no
  // list of what the renderer made. Anything else left alive in the shared context would count
  // too.
  for (GLuint name = 1; name < 4096; ++name) {
    alive += gl::IsTexture(name) || gl::IsBuffer(name) ? 1 : 0;
  }
  EXPECT_EQ(alive, 0);
}

class CapturingLogger final : public log::Logger {
 public:
  void log(const log::Record& record) override {
    if (record.level == log::Level::Info && record.module_path == "cindervault::render") {
      // Stored as std::string, so the text stays valid after the log call has returned.
      messages.emplace_back(record.message);
    }
  }
  std::vector<std::string> messages;
};

TEST_F(TextTest, LogsTheGlVersionRendererAndLoadedFont) {
  CapturingLogger logger;
  const log::LevelFilter previous = log::max_level();
  log::set_logger(&logger);
  log::set_max_level(log::LevelFilter::Info);
  // Destroys the fixture's renderer and builds another while the logger is installed. From here
  // font_ belongs to a renderer that is gone, so a new font is created.
  renderer_.emplace();
  const auto font = renderer_->create_font(test::font_bytes());
  // The logger is a local object and the log state is global. Both settings are put back before
  // the first ASSERT, which could leave the function early and keep a dangling logger installed.
  log::set_logger(nullptr);
  log::set_max_level(previous);

  ASSERT_TRUE(font.has_value()) << font.error();
  const auto logged = [&](std::string_view start) {
    return std::any_of(logger.messages.begin(), logger.messages.end(), [&](const std::string& m) {
      // More than two characters must follow the prefix, so a label with an empty value does not
      // pass.
      return m.starts_with(start) && m.size() > start.size() + 2;
    });
  };
  EXPECT_TRUE(logged("OpenGL version: "));
  EXPECT_TRUE(logged("OpenGL renderer: "));
  EXPECT_TRUE(logged("Font loaded: " + renderer_->font_face(*font).family_name()));
}

TEST_F(TextTest, BadFontDataIsAnError) {
  auto created = renderer_->create_font(std::vector<std::byte>(100, std::byte{7}));
  ASSERT_FALSE(created.has_value());
  EXPECT_FALSE(created.error().empty());
}

}  // namespace
}  // namespace cinder::render
