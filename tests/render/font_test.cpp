// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// Text layout and measuring: no GPU involved.
#include "cindervault/render/font.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "cindervault/log/log.hpp"
#include "cindervault/test_support/freetype.hpp"
#include "test_support.hpp"

namespace cinder::render {
namespace {

using test::test_face;

Text run_of(std::string_view text, float size = 18.0f) {
  Text run;
  run.text = text;
  run.size = size;
  return run;
}

constexpr std::string_view kSentence =
    "Monsters in the same room act every other turn while you carry this.";

// The glyphs of a layout grouped into lines by their baseline band; returns
// each line's left and right ink edges.
std::vector<std::pair<float, float>> ink_lines(const TextLayout& layout, float top,
                                               float line_height) {
  std::map<int, std::pair<float, float>> lines;
  for (const PositionedGlyph& g : layout.glyphs) {
    const int line = static_cast<int>(std::floor((g.quad.y + g.quad.h / 2 - top) / line_height));
    auto [it, fresh] = lines.try_emplace(line, g.quad.x, g.quad.x + g.quad.w);
    if (!fresh) {
      it->second.first = std::min(it->second.first, g.quad.x);
      it->second.second = std::max(it->second.second, g.quad.x + g.quad.w);
    }
  }
  std::vector<std::pair<float, float>> result;
  for (const auto& [line, extent] : lines)
    result.push_back(extent);
  return result;
}

TEST(FontLoad, RejectsEmptyAndGarbageBytes) {
  auto empty = FontFace::load({});
  ASSERT_FALSE(empty.has_value());
  EXPECT_FALSE(empty.error().empty());

  std::vector<std::byte> garbage(512, std::byte{0x42});
  auto bad = FontFace::load(std::move(garbage));
  ASSERT_FALSE(bad.has_value());
  EXPECT_NE(bad.error().find("Font"), std::string::npos);
}

// Big-endian fields of a TrueType file.
std::uint32_t read_be(const std::vector<std::byte>& bytes, std::size_t at, int width) {
  std::uint32_t value = 0;
  for (int i = 0; i < width; ++i)
    value =
        (value << 8) | std::to_integer<std::uint32_t>(bytes.at(at + static_cast<std::size_t>(i)));
  return value;
}

std::size_t table_offset(const std::vector<std::byte>& bytes, std::string_view tag) {
  const std::uint32_t tables = read_be(bytes, 4, 2);
  for (std::size_t record = 12; record < 12 + std::size_t{tables} * 16; record += 16) {
    if (std::equal(tag.begin(), tag.end(), bytes.begin() + static_cast<std::ptrdiff_t>(record),
                   [](char c, std::byte b) { return std::to_integer<char>(b) == c; })) {
      return read_be(bytes, record + 8, 4);
    }
  }
  ADD_FAILURE() << "the test font has no " << tag << " table";
  return 0;
}

// The test font with one glyph's outline made unreadable: its contour count
// runs far past the glyph's data, which FreeType refuses to load.
std::vector<std::byte> with_broken_glyph(std::uint32_t glyph) {
  std::vector<std::byte> bytes = test::font_bytes();
  const bool long_offsets = read_be(bytes, table_offset(bytes, "head") + 50, 2) != 0;
  const std::size_t loca = table_offset(bytes, "loca");
  const std::size_t offset = long_offsets ? read_be(bytes, loca + 4 * glyph, 4)
                                          : 2 * std::size_t{read_be(bytes, loca + 2 * glyph, 2)};
  const std::size_t outline = table_offset(bytes, "glyf") + offset;
  bytes.at(outline) = std::byte{0x7f};
  bytes.at(outline + 1) = std::byte{0xff};
  return bytes;
}

std::uint32_t glyph_index_of(char32_t code_point) {
  std::vector<std::byte> bytes = test::font_bytes();
  FT_Library raw_library = nullptr;
  EXPECT_EQ(FT_Init_FreeType(&raw_library), 0);
  const test_support::FreeTypeLibrary library(raw_library);
  FT_Face raw_face = nullptr;
  EXPECT_EQ(FT_New_Memory_Face(raw_library, reinterpret_cast<const FT_Byte*>(bytes.data()),
                               static_cast<FT_Long>(bytes.size()), 0, &raw_face),
            0);
  const test_support::FreeTypeFace face(raw_face);
  return FT_Get_Char_Index(raw_face, code_point);
}

class WarningLog final : public log::Logger {
 public:
  WarningLog() : previous_(log::max_level()) {
    log::set_logger(this);
    log::set_max_level(log::LevelFilter::Info);
  }
  ~WarningLog() override {
    log::set_logger(nullptr);
    log::set_max_level(previous_);
  }
  WarningLog(const WarningLog&) = delete;
  WarningLog& operator=(const WarningLog&) = delete;
  void log(const log::Record& record) override {
    if (record.level == log::Level::Warn) lines.emplace_back(record.message);
  }
  std::vector<std::string> lines;

 private:
  log::LevelFilter previous_;
};

// The test font with its font program (the hinting functions every glyph
// runs) replaced by an opcode that does not exist: no glyph loads.
std::vector<std::byte> with_broken_font_program() {
  std::vector<std::byte> bytes = test::font_bytes();
  const std::size_t program = table_offset(bytes, "fpgm");
  for (std::size_t i = 0; i < 16; ++i)
    bytes.at(program + i) = std::byte{0x28};
  return bytes;
}

// A font that cannot draw a glyph at all would show no text: refused at
// load, so start-up stops with the reason.
TEST(FontLoad, RejectsAFontThatCannotDrawItsGlyphs) {
  auto loaded = FontFace::load(with_broken_font_program());
  ASSERT_FALSE(loaded.has_value());
  EXPECT_NE(loaded.error().find("missing-glyph box"), std::string::npos) << loaded.error();
}

// One glyph that FreeType cannot load stands in as the missing glyph, as an
// unknown character does (this font's takes room but shows no ink), and
// says so once; it never silently collapses to nothing.
TEST(FontLoad, AGlyphThatCannotBeDrawnIsTheMissingGlyphAndIsLoggedOnce) {
  const std::uint32_t a_glyph = glyph_index_of(U'A');
  ASSERT_NE(a_glyph, 0u);
  auto loaded = FontFace::load(with_broken_glyph(a_glyph));
  ASSERT_TRUE(loaded.has_value()) << loaded.error();
  const FontFace& face = *loaded;

  WarningLog warnings;
  const std::optional<RectF> broken = face.measure(run_of("xAx"), 1.0f);
  const std::optional<RectF> again = face.measure(run_of("xAAx"), 1.0f);
  const std::optional<RectF> unknown = face.measure(run_of("x\xCD\xB8x"), 1.0f);  // U+0378

  ASSERT_EQ(warnings.lines.size(), 1u);
  EXPECT_NE(warnings.lines[0].find("Glyph " + std::to_string(a_glyph)), std::string::npos)
      << warnings.lines[0];
  ASSERT_TRUE(broken && again && unknown);
  EXPECT_EQ(broken->w, unknown->w);
  EXPECT_GT(again->w, broken->w);  // the stand-in takes room
}

TEST(FontLoad, KeepsWorkingAfterAMove) {
  auto loaded = FontFace::load(test::font_bytes());
  ASSERT_TRUE(loaded.has_value()) << loaded.error();
  FontFace moved = std::move(loaded).value();
  EXPECT_TRUE(moved.measure(run_of("moved"), 1.0f).has_value());
  EXPECT_FALSE(moved.family_name().empty());
}

TEST(Measure, TextGivesABoxThatGrowsWithSize) {
  std::optional<RectF> previous;
  for (float size : {12.0f, 18.0f, 24.0f}) {
    SCOPED_TRACE(size);
    const std::optional<RectF> box = test_face().measure(run_of("Health: 12/12", size), 1.0f);
    ASSERT_TRUE(box.has_value());
    EXPECT_GT(box->w, 0.0f);
    EXPECT_GT(box->h, 0.0f);
    if (previous) {
      EXPECT_GT(box->w, previous->w);
      EXPECT_GT(box->h, previous->h);
    }
    previous = box;
  }
}

TEST(Measure, NothingWhenNoGlyphShows) {
  for (std::string_view text : {"", " ", "    ", "\n", " \n \n ", "\r\n"}) {
    SCOPED_TRACE(testing::PrintToString(std::string(text)));
    EXPECT_FALSE(test_face().measure(run_of(text), 1.0f).has_value());
  }
}

TEST(Measure, DegenerateSizesShowNothingAndNeverCrash) {
  Text run = run_of("Stats:");
  for (float size : {0.0f, -12.0f, 0.4f, NAN}) {
    run.size = size;
    EXPECT_FALSE(test_face().measure(run, 1.0f).has_value()) << size;
  }
  run.size = 18.0f;
  run.x = INFINITY;
  run.y = NAN;
  EXPECT_TRUE(test_face().measure(run, NAN).has_value());
  run.size = 1.0e9f;  // clamped to the largest glyph size
  EXPECT_TRUE(test_face().measure(run, 1.0f).has_value());
}

TEST(Measure, BoxStartsAtTheLineTopAndIsOneLineHigh) {
  Text run = run_of("Sword", 18.0f);
  run.x = 570.0f;
  run.y = 20.0f;
  const std::optional<RectF> box = test_face().measure(run, 1.0f);
  ASSERT_TRUE(box.has_value());
  const LineMetrics metrics = test_face().line_metrics(18.0f, 1.0f);
  EXPECT_EQ(box->x, 570.0f);  // 'S' has ink, so its cell starts at the pen
  EXPECT_EQ(box->y, 20.0f);
  EXPECT_EQ(box->h, static_cast<float>(metrics.line_height));
  EXPECT_GE(metrics.line_height, 18);
}

TEST(Measure, PositionsAreTruncatedToWholeDevicePixels) {
  struct Case {
    float x, scale, expected;
  };
  for (const Case& c : {Case{10.7f, 1.0f, 10.0f}, Case{10.7f, 2.0f, 10.5f},
                        Case{-3.7f, 1.0f, -3.0f}, Case{5.9f, 1.5f, 8.0f / 1.5f}}) {
    Text run = run_of("Hi");
    run.x = c.x;
    const std::optional<RectF> box = test_face().measure(run, c.scale);
    ASSERT_TRUE(box.has_value());
    EXPECT_FLOAT_EQ(box->x, c.expected) << c.x << " at scale " << c.scale;
  }
}

TEST(Measure, LeadingAndTrailingSpacesAreNotPartOfTheBox) {
  const std::optional<RectF> plain = test_face().measure(run_of("Apple"), 1.0f);
  const std::optional<RectF> padded = test_face().measure(run_of("  Apple  "), 1.0f);
  ASSERT_TRUE(plain && padded);
  EXPECT_EQ(padded->w, plain->w);
  EXPECT_GT(padded->x, plain->x);
}

TEST(Layout, LineFeedsBreakLines) {
  const LineMetrics metrics = test_face().line_metrics(18.0f, 1.0f);
  const auto height = [](std::string_view text) {
    return test_face().measure(run_of(text), 1.0f).value_or(RectF{}).h;
  };
  const auto line = static_cast<float>(metrics.line_height);
  EXPECT_EQ(height("one"), line);
  EXPECT_EQ(height("one\ntwo"), 2 * line);
  EXPECT_EQ(height("one\n\nthree"), 3 * line);
  EXPECT_EQ(height("\none"), line);  // the empty first line shows no ink
}

TEST(Layout, WrapsALongSentenceWithNoLineWiderThanTheWidth) {
  Text run = run_of(kSentence, 18.0f);
  run.x = 580.0f;
  run.wrap_width = 180.0f;
  TextLayout layout;
  test_face().layout(run, 1.0f, layout);
  ASSERT_TRUE(layout.box.has_value());
  const auto line = static_cast<float>(test_face().line_metrics(18.0f, 1.0f).line_height);
  EXPECT_GE(layout.box->h, 3 * line);
  EXPECT_LE(layout.box->w, 180.0f);
  EXPECT_GE(layout.box->x, 580.0f);
  // Greedy: the first line is filled until the next word would overflow.
  const auto lines = ink_lines(layout, run.y, line);
  ASSERT_GE(lines.size(), 3u);
  const float unwrapped = test_face().measure(run_of(kSentence, 18.0f), 1.0f)->w;
  EXPECT_GT(unwrapped, 180.0f * 2);
}

TEST(Layout, WrapWidthNeverSplitsAWord) {
  Text run = run_of("Incomprehensibilities", 18.0f);
  run.wrap_width = 40.0f;
  const std::optional<RectF> box = test_face().measure(run, 1.0f);
  ASSERT_TRUE(box.has_value());
  EXPECT_GT(box->w, 40.0f);
  EXPECT_EQ(box->h, static_cast<float>(test_face().line_metrics(18.0f, 1.0f).line_height));

  run.wrap_width = -5.0f;  // counts as 0: one word per line
  run.text = "a b c";
  const std::optional<RectF> stacked = test_face().measure(run, 1.0f);
  ASSERT_TRUE(stacked.has_value());
  EXPECT_EQ(stacked->h,
            3.0f * static_cast<float>(test_face().line_metrics(18.0f, 1.0f).line_height));
}

TEST(Layout, WrapBreaksExactlyWhereTheNextWordWouldOverflow) {
  const float two_words = test_face().measure(run_of("Better luck"), 1.0f)->w;
  Text run = run_of("Better luck next time!");
  const auto line = static_cast<float>(test_face().line_metrics(18.0f, 1.0f).line_height);
  run.wrap_width = two_words;  // "Better luck" just fits
  std::optional<RectF> box = test_face().measure(run, 1.0f);
  ASSERT_TRUE(box.has_value());
  EXPECT_EQ(box->w, two_words);
  EXPECT_EQ(box->h, 2 * line);
  run.wrap_width = two_words - 1.0f;  // now "luck" goes down too
  box = test_face().measure(run, 1.0f);
  ASSERT_TRUE(box.has_value());
  EXPECT_EQ(box->h, 3 * line);
}

TEST(Layout, CentreCentresEachLineWithinTheWrapWidth) {
  Text run = run_of("Game over.", 24.0f);
  run.x = 80.0f;
  run.wrap_width = 370.0f;
  run.align = Align::Centre;
  const std::optional<RectF> box = test_face().measure(run, 1.0f);
  ASSERT_TRUE(box.has_value());
  const float centre = box->x + box->w / 2.0f;
  EXPECT_NEAR(centre, 80.0f + 185.0f, 1.0f);

  // Two lines of different widths: both centred on the same axis.
  run.text = "Victory!\nCongratulations!";
  TextLayout layout;
  test_face().layout(run, 1.0f, layout);
  const auto lines = ink_lines(
      layout, run.y, static_cast<float>(test_face().line_metrics(24.0f, 1.0f).line_height));
  ASSERT_EQ(lines.size(), 2u);
  // Ink is not quite symmetric within the advance cells: a few pixels of slack.
  for (const auto& [left, right] : lines)
    EXPECT_NEAR((left + right) / 2.0f, 265.0f, 4.0f);
}

TEST(Layout, CentreWithoutWrapWidthIsLeft) {
  Text left = run_of("Press R to retry.");
  Text centred = left;
  centred.align = Align::Centre;
  EXPECT_EQ(test_face().measure(left, 1.0f)->x, test_face().measure(centred, 1.0f)->x);
}

TEST(Layout, HighDpiRasterisesAtDeviceSizeAndLandsOnDevicePixels) {
  Text run = run_of("Inventory:", 12.0f);
  run.x = 570.0f;
  run.y = 20.0f;
  TextLayout sharp;
  test_face().layout(run, 2.0f, sharp);
  EXPECT_EQ(test_face().line_metrics(12.0f, 2.0f).pixel_size, 24);
  ASSERT_FALSE(sharp.glyphs.empty());
  for (const PositionedGlyph& g : sharp.glyphs) {
    for (float v : {g.quad.x, g.quad.y, g.quad.w, g.quad.h})
      EXPECT_EQ(v * 2.0f, std::trunc(v * 2.0f));
  }
  // The scale-2 layout of 12 px text matches the scale-1 layout of 24 px
  // text halved: same glyphs, same device pixels.
  Text doubled = run;
  doubled.size = 24.0f;
  doubled.x = 1140.0f;
  doubled.y = 40.0f;
  const std::optional<RectF> big = test_face().measure(doubled, 1.0f);
  ASSERT_TRUE(sharp.box && big);
  EXPECT_EQ(sharp.box->x * 2.0f, big->x);
  EXPECT_EQ(sharp.box->w * 2.0f, big->w);
  EXPECT_EQ(sharp.box->h * 2.0f, big->h);
}

TEST(Layout, EachGlyphIsRasterisedOncePerSizeAndScale) {
  auto loaded = FontFace::load(test::font_bytes());
  const FontFace& face = loaded.value();
  TextLayout layout;
  face.layout(run_of("abcabc", 18.0f), 1.0f, layout);
  EXPECT_EQ(face.cached_glyph_count(), 3u);
  face.layout(run_of("cab", 18.0f), 1.0f, layout);
  EXPECT_EQ(face.cached_glyph_count(), 3u);
  face.layout(run_of("cab", 18.0f), 2.0f, layout);  // 36 px: new bitmaps
  EXPECT_EQ(face.cached_glyph_count(), 6u);
  face.layout(run_of("cab", 36.0f), 1.0f, layout);  // also 36 px: shared
  EXPECT_EQ(face.cached_glyph_count(), 6u);
}

TEST(Layout, MalformedUtf8BecomesOneReplacementPerByte) {
  constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD, well formed
  const auto quads = [](std::string_view text) {
    TextLayout layout;
    test_face().layout(run_of(text), 1.0f, layout);
    std::vector<float> xs;
    for (const PositionedGlyph& g : layout.glyphs)
      xs.push_back(g.quad.x);
    return xs;
  };
  const std::string r(kReplacement);
  struct Case {
    std::string broken, equivalent;
  };
  for (const Case& c : {Case{"a\xC3"
                             "b",
                             "a" + r + "b"},               // lead byte without its tail
                        Case{"ab\xE4\xB8", "ab" + r + r},  // cut short at the end
                        Case{"\xFF"
                             "a",
                             r + "a"},  // never valid
                        Case{"\xED\xA0\x80"
                             "a",
                             r + r + r + "a"},  // a UTF-16 surrogate
                        Case{"\xC0\xAF"
                             "a",
                             r + r + "a"}}) {  // overlong encoding
    EXPECT_EQ(quads(c.broken), quads(c.equivalent)) << testing::PrintToString(c.broken);
  }
  // The decoder picks up again after the damage: 'b' is drawn.
  EXPECT_GE(quads("a\xC3"
                  "b")
                .size(),
            2u);
}

TEST(Layout, UnknownCharactersTakeTheNotdefGlyph) {
  // U+0378 and U+0379 are unassigned, so no font has them: both show .notdef (which
  // may be empty), so they lay out alike and never crash.
  const std::optional<RectF> a = test_face().measure(run_of("x\xCD\xB8x"), 1.0f);
  const std::optional<RectF> b = test_face().measure(run_of("x\xCD\xB9x"), 1.0f);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->w, b->w);
}

TEST(Layout, GlyphInkStaysWithinTheLinesOfTheBox) {
  Text run = run_of(kSentence, 12.0f);
  run.text = "Gypsy jugs, quirky pots; (brackets) {braces} _under_";
  run.wrap_width = 174.0f;
  for (float scale : {1.0f, 2.0f}) {
    TextLayout layout;
    test_face().layout(run, scale, layout);
    ASSERT_TRUE(layout.box.has_value());
    for (const PositionedGlyph& g : layout.glyphs) {
      EXPECT_GE(g.quad.y, layout.box->y);
      EXPECT_LE(g.quad.y + g.quad.h, layout.box->y + layout.box->h);
    }
  }
}

}  // namespace
}  // namespace cinder::render
