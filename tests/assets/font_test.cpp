// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// The built-in font: FreeType loads it from memory, it covers every character
// the game shows, and it stays crisp at the smallest text size.

#include <ft2build.h>
#include <gtest/gtest.h>
#include FT_FREETYPE_H
#include FT_FONT_FORMATS_H

#include <algorithm>
#include <cstdint>

#include "cindervault/assets/assets.hpp"
#include "cindervault/test_support/files.hpp"
#include "cindervault/test_support/freetype.hpp"

namespace cinder::assets::test {
namespace {

constexpr FT_ULong kFirstAscii = 0x20;
constexpr FT_ULong kLastAscii = 0x7e;
constexpr FT_ULong kFirstLatin1 = 0xa0;
constexpr FT_ULong kLastLatin1 = 0xff;
constexpr FT_UInt kTextSizes[] = {12, 18, 24};
constexpr FT_UInt kSmallestTextSize = 12;

class BuiltInFont : public ::testing::Test {
 protected:
  void SetUp() override {
    FT_Library raw_library = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&raw_library), 0);
    library_.reset(raw_library);
    const auto bytes = font_ttf();
    FT_Face raw_face = nullptr;
    ASSERT_EQ(FT_New_Memory_Face(library_.get(), reinterpret_cast<const FT_Byte*>(bytes.data()),
                                 static_cast<FT_Long>(bytes.size()), 0, &raw_face),
              0);
    face_.reset(raw_face);
  }

  FT_Face face() const { return face_.get(); }

 private:
  test_support::FreeTypeLibrary library_;  // declared first: the face must go before its library
  test_support::FreeTypeFace face_;
};

TEST(BuiltInFontFile, EmbeddedBytesAreTheCommittedFile) {
  const auto file = test_support::read_file(CINDERVAULT_FONT_FILE);
  ASSERT_TRUE(file.has_value());
  const auto embedded = font_ttf();
  EXPECT_TRUE(std::equal(embedded.begin(), embedded.end(), file->begin(), file->end()));
}

TEST_F(BuiltInFont, IsAScalableTrueTypeOutlineFont) {
  EXPECT_TRUE(FT_IS_SFNT(face()));
  EXPECT_TRUE(FT_IS_SCALABLE(face()));
  EXPECT_TRUE(FT_HAS_HORIZONTAL(face()));
  EXPECT_STREQ(FT_Get_Font_Format(face()), "TrueType");
}

TEST_F(BuiltInFont, CoversPrintableAsciiAndLatin1) {
  for (FT_ULong code = kFirstAscii; code <= kLastAscii; ++code) {
    EXPECT_NE(FT_Get_Char_Index(face(), code), 0u) << "U+" << std::hex << code;
  }
  for (FT_ULong code = kFirstLatin1; code <= kLastLatin1; ++code) {
    EXPECT_NE(FT_Get_Char_Index(face(), code), 0u) << "U+" << std::hex << code;
  }
}

TEST_F(BuiltInFont, RendersEveryVisibleAsciiGlyphAtEachTextSize) {
  for (const FT_UInt size : kTextSizes) {
    ASSERT_EQ(FT_Set_Pixel_Sizes(face(), 0, size), 0);
    for (FT_ULong code = kFirstAscii + 1; code <= kLastAscii; ++code) {
      ASSERT_EQ(FT_Load_Char(face(), code, FT_LOAD_RENDER), 0) << "U+" << std::hex << code;
      const FT_Bitmap& bitmap = face()->glyph->bitmap;
      EXPECT_GT(bitmap.width * bitmap.rows, 0u) << "U+" << std::hex << code << " at " << size;
    }
  }
}

// Hinting snaps horizontal strokes to whole pixels: the bar of an 'H' at 12
// pixels is one row of nearly fully covered texels rather than two grey rows.
// The font's bar is a little thinner than a pixel at this size, so the
// snapped row is about 240 of 255 covered; left unhinted it lies across two
// rows of about 196 and 44.
constexpr std::uint8_t kSnappedCoverage = 224;

TEST_F(BuiltInFont, HintingKeepsTheSmallestTextCrisp) {
  ASSERT_EQ(FT_Set_Pixel_Sizes(face(), 0, kSmallestTextSize), 0);
  ASSERT_EQ(FT_Load_Char(face(), 'H', FT_LOAD_RENDER), 0);
  const FT_Bitmap& bitmap = face()->glyph->bitmap;
  int32_t widest_solid_run = 0;
  for (unsigned row = 0; row < bitmap.rows; ++row) {
    int32_t run = 0;
    for (unsigned column = 0; column < bitmap.width; ++column) {
      const auto value = bitmap.buffer[static_cast<std::ptrdiff_t>(row) * bitmap.pitch + column];
      run = value >= kSnappedCoverage ? run + 1 : 0;
      widest_solid_run = std::max(widest_solid_run, run);
    }
  }
  EXPECT_GE(widest_solid_run, 4);
}

}  // namespace
}  // namespace cinder::assets::test
