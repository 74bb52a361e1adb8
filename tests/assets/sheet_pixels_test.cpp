// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// The sprite sheet that the browser's build carries made ready: the build's
// texels (tools/embed's cindervault_embed_pixels) must be exactly what the
// renderer makes at run time of the game's decoding of the PNG.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "cindervault/assets/assets.hpp"
#include "cindervault/assets/sheet_pixels.hpp"
#include "cindervault/render/png.hpp"
#include "cindervault/render/renderer.hpp"

namespace cinder::assets {
namespace {

TEST(SpriteSheetTexels, AreWhatTheRendererMakesOfThePng) {
  const SheetTexels embedded = sprite_sheet_texels();
  const Result<render::Image> decoded = render::decode_png(sprite_sheet_png());
  ASSERT_TRUE(decoded.has_value()) << decoded.error();
  const render::SheetTexels made = render::sheet_texels(*decoded);
  EXPECT_EQ(embedded.width, made.width);
  EXPECT_EQ(embedded.height, made.height);
  EXPECT_EQ(embedded.graded_alpha, made.graded_alpha);
  ASSERT_EQ(embedded.texels.size(), made.texels.size());
  EXPECT_TRUE(std::equal(embedded.texels.begin(), embedded.texels.end(), made.texels.begin(),
                         [](std::byte ready, std::uint8_t texel) {
                           return std::to_integer<std::uint8_t>(ready) == texel;
                         }));
}

}  // namespace
}  // namespace cinder::assets
