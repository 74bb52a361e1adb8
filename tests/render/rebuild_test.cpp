// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// The renderer's GPU objects made anew after a lost context. A desktop
// context is not lost, so the loss is played: the names the renderer held
// before the rebuild are deleted behind its back, as the lost context would
// have taken them. A renderer that kept drawing from one of them would then
// sample a texture that is gone (the sheet's colours turn to the bare tint,
// glyphs to solid boxes) or read an empty index buffer.
#include <gtest/gtest.h>

#include <vector>

#include "gl_fixture.hpp"

namespace cinder::render {
namespace {

using test::GlTest;
using test::near;

// Past every name a renderer of this test makes.
constexpr GLuint kNamesLooked = 256;

struct LiveNames {
  std::vector<GLuint> textures;
  std::vector<GLuint> buffers;
};

LiveNames live_names() {
  LiveNames live;
  for (GLuint name = 1; name < kNamesLooked; ++name) {
    if (gl::IsTexture(name) == GL_TRUE) live.textures.push_back(name);
    if (gl::IsBuffer(name) == GL_TRUE) live.buffers.push_back(name);
  }
  return live;
}

// What a lost context does to the objects made in it.
void take_away(const LiveNames& names) {
  gl::DeleteTextures(static_cast<GLsizei>(names.textures.size()), names.textures.data());
  gl::DeleteBuffers(static_cast<GLsizei>(names.buffers.size()), names.buffers.data());
}

class Rebuild : public GlTest {
 protected:
  void SetUp() override {
    GlTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    load();
  }

  // The font and the two sheets, in the renderer there is now.
  void load() {
    auto created = renderer_->create_font(test::font_bytes());
    ASSERT_TRUE(created.has_value()) << created.error();
    font_ = *created;
    // Four colours, one per quarter, sampled sharp when enlarged and smooth
    // when shrunk, like the game's map sheet.
    const Image image = test::make_image(4, 4, [](std::uint32_t x, std::uint32_t y) {
      return x < 2 ? (y < 2 ? 0xFF0000FFu : 0x00FF00FFu) : (y < 2 ? 0x0000FFFFu : 0xFFFF00FFu);
    });
    SheetSettings settings;
    settings.min_filter = Filter::Linear;
    settings.mag_filter = Filter::Nearest;
    sheet_ = renderer_->create_sprite_sheet(&image, settings);
    panels_ = renderer_->create_sprite_sheet(nullptr, SheetSettings{});
  }

  // A panel, the four-colour sheet enlarged and text over them.
  test::Pixels draw(std::string_view words) {
    return frame([&](DrawTarget& f) {
      f.sprite(panels_, test::solid({0, 0, 64, 20}, {0.2f, 0.3f, 0.4f, 1.0f}, 0.0f));
      Sprite quad;
      quad.dest = {0, 24, 32, 32};
      quad.source = RectF{0, 0, 1, 1};
      quad.depth = 0.5f;
      f.sprite(sheet_, quad);
      Text run;
      run.text = words;
      run.x = 2.0f;
      run.y = 2.0f;
      run.size = 14.0f;
      run.color = {1, 1, 1, 1};
      run.depth = 1.0f;
      f.text(font_, run);
    });
  }

  FontHandle font_;
  SheetHandle sheet_;
  SheetHandle panels_;
};

TEST_F(Rebuild, TheFrameAfterALostContextIsTheFrameBefore) {
  const test::Pixels before = draw("Hp 7");
  const LiveNames old = live_names();
  ASSERT_FALSE(old.textures.empty());
  ASSERT_FALSE(old.buffers.empty());

  renderer_->rebuild_gl_objects();
  take_away(old);
  const test::Pixels after = draw("Hp 7");

  int differing = 0;
  for (int y = 0; y < test::kSurfaceSize; ++y) {
    for (int x = 0; x < test::kSurfaceSize; ++x) {
      const test::Pixel a = before.at(x, y);
      if (!near(after.at(x, y), a.r, a.g, a.b, 0)) ++differing;
    }
  }
  EXPECT_EQ(differing, 0) << "pixels that differ from the frame before the loss";
  // The four colours are the sheet's, not the bare tint of a lost texture.
  EXPECT_TRUE(near(after.at(4, 28), 255, 0, 0));
  EXPECT_TRUE(near(after.at(28, 52), 255, 255, 0));
}

TEST_F(Rebuild, GlyphsFirstDrawnAfterTheRebuildJoinTheRebuiltPage) {
  const test::Pixels reference = draw("Mw");  // the glyphs a fresh atlas draws
  renderer_.emplace();
  load();
  draw("Hp");
  const LiveNames old = live_names();
  renderer_->rebuild_gl_objects();
  take_away(old);
  const test::Pixels after = draw("Mw");
  int differing = 0;
  for (int y = 0; y < test::kSurfaceSize; ++y) {
    for (int x = 0; x < test::kSurfaceSize; ++x) {
      const test::Pixel a = reference.at(x, y);
      if (!near(after.at(x, y), a.r, a.g, a.b, 0)) ++differing;
    }
  }
  EXPECT_EQ(differing, 0) << "pixels that differ from the same text drawn without a loss";
  EXPECT_EQ(renderer_->glyph_atlas_pages(), 1u);
}

}  // namespace
}  // namespace cinder::render
