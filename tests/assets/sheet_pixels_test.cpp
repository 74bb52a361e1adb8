// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// The sprite sheet that the browser's build carries decoded: the build's
// decoding (tools/embed's cindervault_embed_pixels) must give exactly what
// the game's decoder makes of the PNG at run time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "cindervault/assets/assets.hpp"
#include "cindervault/assets/sheet_pixels.hpp"
#include "cindervault/render/png.hpp"

namespace cinder::assets {
namespace {

TEST(SpriteSheetPixels, AreWhatTheGameDecodesFromThePng) {
  const Pixels pixels = sprite_sheet_pixels();
  const Result<render::Image> decoded = render::decode_png(sprite_sheet_png());
  ASSERT_TRUE(decoded.has_value()) << decoded.error();
  EXPECT_EQ(pixels.width, decoded->width);
  EXPECT_EQ(pixels.height, decoded->height);
  ASSERT_EQ(pixels.rgba.size(), decoded->rgba.size());
  EXPECT_TRUE(std::equal(pixels.rgba.begin(), pixels.rgba.end(), decoded->rgba.begin(),
                         [](std::byte embedded, std::uint8_t made) {
                           return std::to_integer<std::uint8_t>(embedded) == made;
                         }));
}

}  // namespace
}  // namespace cinder::assets
