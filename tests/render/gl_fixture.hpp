// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// A fixture with a fresh Renderer on the offscreen context, and helpers to
// draw one frame and compare pixels.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "cindervault/render/gl_functions.hpp"
#include "cindervault/render/renderer.hpp"
#include "test_support.hpp"

namespace cinder::render::test {

inline constexpr Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr auto kSide = static_cast<float>(kSurfaceSize);

class GlTest : public testing::Test {
 protected:
  void SetUp() override {
    const test_support::OffscreenGl& surface = offscreen_surface();
    if (!surface.ready()) {
      // scripts/test and CI expect a context: there a missing one is a fault.
      if (std::getenv("CINDERVAULT_REQUIRE_GL") != nullptr) {
        FAIL() << "no offscreen OpenGL context, and CINDERVAULT_REQUIRE_GL is set: "
               << surface.error();
      }
      GTEST_SKIP() << "no offscreen OpenGL context: " << surface.error();
    }
    gl::Viewport(0, 0, kSurfaceSize, kSurfaceSize);
    renderer_.emplace();
  }
  void TearDown() override {
    if (!offscreen_surface().ready()) return;
    renderer_.reset();
    EXPECT_EQ(gl::GetError(), static_cast<GLenum>(GL_NO_ERROR));
  }

  // One whole frame: begin, draw, finish, render, read back.
  template <typename Draw>
  Pixels frame(Draw draw, float logical = kSide, float scale = 1.0f, Color clear = kBlack) {
    DrawTarget& target = renderer_->begin_frame(logical, logical, scale);
    draw(target);
    renderer_->finish_frame();
    renderer_->render(logical, logical, clear);
    renderer_->synchronize();
    // Every drawing test checks that its frame raised no OpenGL error.
    EXPECT_EQ(renderer_->gl_error_last_frame(), 0u)
        << "OpenGL error " << renderer_->gl_error_last_frame() << " in the frame";
    return Pixels();
  }

  SheetHandle solid_sheet() { return renderer_->create_sprite_sheet(nullptr, SheetSettings{}); }
  SheetHandle image_sheet(const Image& image, Filter mag = Filter::Nearest) {
    SheetSettings settings;
    settings.mag_filter = mag;
    settings.min_filter = mag;
    return renderer_->create_sprite_sheet(&image, settings);
  }

  std::optional<Renderer> renderer_;
};

inline testing::AssertionResult near(Pixel p, int r, int g, int b, int tolerance = 2) {
  if (std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance &&
      std::abs(p.b - b) <= tolerance) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << "pixel (" << p.r << ", " << p.g << ", " << p.b
                                     << ") is not (" << r << ", " << g << ", " << b << ")";
}

inline Sprite solid(RectF dest, Color tint, float depth) {
  Sprite quad;
  quad.dest = dest;
  quad.tint = tint;
  quad.depth = depth;
  return quad;
}

// The game's map sheet settings: smooth when shrunk, sharp when enlarged.
inline constexpr SheetSettings kMapSettings{.min_filter = Filter::Linear,
                                            .mag_filter = Filter::Nearest};

inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kGreen{0, 1, 0, 1};
inline constexpr Color kBlue{0, 0, 1, 1};

}  // namespace cinder::render::test
