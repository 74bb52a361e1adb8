// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// The built-in sprite sheet against its catalogue (core/world/sheet.hpp, the
// layout the game draws from): its format, every catalogued cell and piece,
// and that the committed PNG and catalogue are what their text source makes.

#include "cindervault/core/world/sheet.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "cindervault/assets/assets.hpp"
#include "cindervault/test_support/files.hpp"
#include "cindervault/test_support/png_file.hpp"

namespace cinder::assets::test {
namespace {

using test_support::PngImage;
using test_support::read_file;
using test_support::Rgba;

constexpr auto kSheetWidth = static_cast<uint32_t>(sheet::kWidth);
constexpr auto kSheetHeight = static_cast<uint32_t>(sheet::kHeight);
constexpr int32_t kCellPixels = sheet::kCellPixels;
constexpr int32_t kColumns = sheet::kWidth / sheet::kCellPixels;
constexpr int32_t kHeartRow = sheet::kHeartWhole.y / kCellPixels;
constexpr int32_t kHeartPiecePixels = sheet::kHeartWhole.w;
constexpr uint8_t kNearWhite = 230;  // 0.9 of full intensity

// Pixel rectangle on an image.
struct PixelRect {
  int32_t x, y, w, h;
};

PixelRect pixels(const Rect& rect) {
  return {rect.x, rect.y, rect.w, rect.h};
}

// A catalogued sprite: the rectangle of its first frame and how many frames
// lie to its right.
struct Sprite {
  std::string name;
  PixelRect first;
  int32_t frames;
};

Sprite named(std::string name, const sheet::Sprite& sprite) {
  return {std::move(name), pixels(sprite.first), sprite.frames};
}

const std::vector<Sprite>& sprites() {
  static const std::vector<Sprite> list = {
      named("player", sheet::kPlayer),     named("wall", sheet::kWall),
      named("skeleton", sheet::kSkeleton), named("sword", sheet::kSword),
      named("scythe", sheet::kScythe),     named("hammer", sheet::kHammer),
      named("dagger", sheet::kDagger),     named("shield", sheet::kShield),
      named("garlic", sheet::kGarlic),     named("stopwatch", sheet::kStopwatch),
      named("cobweb", sheet::kCobweb),     named("zombie", sheet::kZombie),
      named("dragon", sheet::kDragon),     named("apple", sheet::kApple),
      named("door", sheet::kDoor),         named("fire", sheet::kFire),
      named("hole", sheet::kHole),
  };
  return list;
}

// The heart pieces, largest first: whole, three quarters, half, quarter.
const PixelRect kHeartPieces[] = {pixels(sheet::kHeartWhole), pixels(sheet::kHeartThreeQuarters),
                                  pixels(sheet::kHeartHalf), pixels(sheet::kHeartQuarter)};

PixelRect frame_rect(const Sprite& sprite, int32_t frame) {
  PixelRect rect = sprite.first;
  rect.x += frame * rect.w;
  return rect;
}

PixelRect cell(int32_t column, int32_t row) {
  return {column * kCellPixels, row * kCellPixels, kCellPixels, kCellPixels};
}

// Number of texels in `rect` whose alpha is not 0.
int32_t opaque_count(const PngImage& image, PixelRect rect) {
  int32_t count = 0;
  for (int32_t y = rect.y; y < rect.y + rect.h; ++y) {
    for (int32_t x = rect.x; x < rect.x + rect.w; ++x) {
      if (image.at(static_cast<uint32_t>(x), static_cast<uint32_t>(y)).a != 0) ++count;
    }
  }
  return count;
}

bool inside_sheet(PixelRect rect) {
  return rect.x >= 0 && rect.y >= 0 && rect.w > 0 && rect.h > 0 &&
         rect.x + rect.w <= static_cast<int32_t>(kSheetWidth) &&
         rect.y + rect.h <= static_cast<int32_t>(kSheetHeight);
}

bool contains(PixelRect rect, int32_t x, int32_t y) {
  return x >= rect.x && x < rect.x + rect.w && y >= rect.y && y < rect.y + rect.h;
}

const PngImage& sheet() {
  static const std::optional<PngImage> image = test_support::decode_png_file(sprite_sheet_png());
  if (!image) throw std::runtime_error("the built-in sprite sheet does not decode");
  return *image;
}

// Lowest row of `rect` holding an opaque texel, relative to the rectangle.
std::optional<int32_t> lowest_opaque_row(const PngImage& image, PixelRect rect) {
  for (int32_t y = rect.h - 1; y >= 0; --y) {
    if (opaque_count(image, {rect.x, rect.y + y, rect.w, 1}) > 0) return y;
  }
  return std::nullopt;
}

TEST(SpriteSheet, EmbeddedBytesAreTheCommittedFile) {
  const auto file = read_file(CINDERVAULT_COMMITTED_SHEET);
  ASSERT_TRUE(file.has_value());
  const auto embedded = sprite_sheet_png();
  EXPECT_TRUE(std::equal(embedded.begin(), embedded.end(), file->begin(), file->end()));
}

TEST(SpriteSheet, IsAnEightBitRgbaPngOf160By576) {
  const PngImage& image = sheet();
  EXPECT_EQ(image.width, kSheetWidth);
  EXPECT_EQ(image.height, kSheetHeight);
  EXPECT_EQ(image.colour_type, test_support::kPngTruecolourAlpha);
  EXPECT_EQ(image.bit_depth, 8);
  EXPECT_EQ(image.interlace, test_support::kPngNotInterlaced);
}

// The generator is run into the build folder by the ctest fixture first.
TEST(SpriteSheet, CommittedFileIsWhatTheTextSourceMakes) {
  const auto file = read_file(CINDERVAULT_REGENERATED_SHEET);
  ASSERT_TRUE(file.has_value()) << "run the tests with ctest: the generator makes "
                                << CINDERVAULT_REGENERATED_SHEET;
  const auto regenerated = test_support::decode_png_file(*file);
  ASSERT_TRUE(regenerated.has_value());
  EXPECT_EQ(regenerated->width, sheet().width);
  EXPECT_EQ(regenerated->height, sheet().height);
  EXPECT_TRUE(regenerated->rgba == sheet().rgba)
      << "assets/sprites.png is out of date: run tools/make_sheet/make_sheet.py";
}

// The generator is run into the build folder by the ctest fixture first.
TEST(SpriteSheet, CommittedCatalogueIsWhatTheTextSourceMakes) {
  const auto committed = read_file(CINDERVAULT_COMMITTED_CATALOGUE);
  const auto regenerated = read_file(CINDERVAULT_REGENERATED_CATALOGUE);
  ASSERT_TRUE(committed.has_value());
  ASSERT_TRUE(regenerated.has_value())
      << "run the tests with ctest: the generator makes " << CINDERVAULT_REGENERATED_CATALOGUE;
  EXPECT_TRUE(*committed == *regenerated)
      << CINDERVAULT_COMMITTED_CATALOGUE << " is out of date: run tools/make_sheet/make_sheet.py";
}

TEST(SpriteSheet, EveryFrameOfEverySpriteLiesInsideTheSheetAndIsDrawn) {
  for (const Sprite& sprite : sprites()) {
    // The fire's empty fifth cell is checked on its own below.
    for (int32_t frame = 0; frame < sprite.frames; ++frame) {
      const PixelRect rect = frame_rect(sprite, frame);
      ASSERT_TRUE(inside_sheet(rect)) << sprite.name << " frame " << frame;
      EXPECT_GT(opaque_count(sheet(), rect), 40) << sprite.name << " frame " << frame;
    }
  }
}

TEST(SpriteSheet, FireWarningsLastCellIsEmpty) {
  const PixelRect empty = cell(4, 16);
  ASSERT_TRUE(inside_sheet(empty));
  EXPECT_EQ(opaque_count(sheet(), empty), 0);
}

TEST(SpriteSheet, CellsPastEachSpritesFramesAreTransparent) {
  std::vector<int32_t> frames_in_row(kSheetHeight / kCellPixels, 0);
  for (const Sprite& sprite : sprites()) {
    frames_in_row[static_cast<std::size_t>(sprite.first.y / kCellPixels)] = sprite.frames;
  }
  for (int32_t row = 0; row < static_cast<int32_t>(frames_in_row.size()); ++row) {
    if (row == kHeartRow) continue;
    for (int32_t column = frames_in_row[static_cast<std::size_t>(row)]; column < kColumns;
         ++column) {
      EXPECT_EQ(opaque_count(sheet(), cell(column, row)), 0)
          << "row " << row << " column " << column;
    }
  }
}

TEST(SpriteSheet, HeartRowIsTransparentOutsideThePieces) {
  const PixelRect row = cell(0, kHeartRow);
  for (int32_t y = row.y; y < row.y + kCellPixels; ++y) {
    for (int32_t x = 0; x < static_cast<int32_t>(kSheetWidth); ++x) {
      const bool in_piece = std::any_of(std::begin(kHeartPieces), std::end(kHeartPieces),
                                        [&](PixelRect piece) { return contains(piece, x, y); });
      if (in_piece) continue;
      EXPECT_EQ(sheet().at(static_cast<uint32_t>(x), static_cast<uint32_t>(y)).a, 0)
          << "texel (" << x << ", " << y << ")";
    }
  }
}

// The game tints the pieces red or blue, so they must carry no colour.
TEST(SpriteSheet, HeartPiecesAreWhite) {
  for (const PixelRect& piece : kHeartPieces) {
    ASSERT_EQ(piece.w, kHeartPiecePixels);
    EXPECT_GT(opaque_count(sheet(), piece), 0);
    for (int32_t y = piece.y; y < piece.y + piece.h; ++y) {
      for (int32_t x = piece.x; x < piece.x + piece.w; ++x) {
        const Rgba texel = sheet().at(static_cast<uint32_t>(x), static_cast<uint32_t>(y));
        if (texel.a == 0) continue;
        EXPECT_TRUE(texel.r >= kNearWhite && texel.g >= kNearWhite && texel.b >= kNearWhite)
            << "texel (" << x << ", " << y << ")";
      }
    }
  }
}

// A partly filled heart is drawn over its container: each smaller piece must
// cover a strict part of the next larger one, never a texel outside it.
TEST(SpriteSheet, EachHeartPieceIsAStrictPartOfTheLargerOne) {
  for (std::size_t i = 1; i < std::size(kHeartPieces); ++i) {
    const PixelRect larger = kHeartPieces[i - 1];
    const PixelRect smaller = kHeartPieces[i];
    for (int32_t dy = 0; dy < kHeartPiecePixels; ++dy) {
      for (int32_t dx = 0; dx < kHeartPiecePixels; ++dx) {
        const auto texel = [&](PixelRect piece) {
          return sheet().at(static_cast<uint32_t>(piece.x + dx),
                            static_cast<uint32_t>(piece.y + dy));
        };
        if (texel(smaller).a != 0) {
          EXPECT_NE(texel(larger).a, 0) << "piece " << i;
        }
      }
    }
    EXPECT_LT(opaque_count(sheet(), smaller), opaque_count(sheet(), larger)) << "piece " << i;
  }
}

// Animation frames swap in place: a creature's feet stay on the same row.
TEST(SpriteSheet, AnimatedCreaturesStandOnTheSameRowInEveryFrame) {
  for (const Sprite& sprite : sprites()) {
    if (sprite.frames < 2 || sprite.name == "fire") continue;
    const auto ground = lowest_opaque_row(sheet(), frame_rect(sprite, 0));
    ASSERT_TRUE(ground.has_value()) << sprite.name;
    for (int32_t frame = 1; frame < sprite.frames; ++frame) {
      EXPECT_EQ(lowest_opaque_row(sheet(), frame_rect(sprite, frame)), ground)
          << sprite.name << " frame " << frame;
    }
  }
}

}  // namespace
}  // namespace cinder::assets::test
