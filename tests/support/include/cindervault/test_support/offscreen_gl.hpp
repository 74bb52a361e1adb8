// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// An OpenGL context without a display, for the renderer's tests, the
// benchmarks and the tools: a hidden window on SDL's offscreen driver (Mesa's
// llvmpipe) with the renderer's entry points loaded, and the pixels read back.
#pragma once

#include <optional>
#include <string>

#include "cindervault/app/sdl_handles.hpp"
#include "cindervault/render/png.hpp"

namespace cinder::test_support {

// A hidden width × height window whose OpenGL context is current, the
// renderer's entry points loaded and the viewport set to the whole window.
// SDL_VIDEODRIVER is set to "offscreen" only when nothing else is chosen, so
// a real display may still be picked with the variable. A context that could
// not be made is not ready and says why; SDL goes again with this object.
class OffscreenGl {
 public:
  OffscreenGl(int width, int height, const char* title = "offscreen");
  OffscreenGl(const OffscreenGl&) = delete;
  OffscreenGl& operator=(const OffscreenGl&) = delete;

  [[nodiscard]] bool ready() const { return error_.empty(); }
  // Why the context could not be made; empty when it is ready.
  [[nodiscard]] const std::string& error() const { return error_; }
  [[nodiscard]] int width() const { return width_; }
  [[nodiscard]] int height() const { return height_; }

 private:
  // In creation order, so that SDL_Quit runs last.
  std::optional<app::SdlLibrary> sdl_;
  std::optional<app::SdlSubsystem> video_;
  app::WindowPtr window_;
  app::GlContextPtr context_;
  std::string error_;
  int width_;
  int height_;
};

// The current framebuffer's bottom-left width × height pixels as RGBA8, top
// row first (OpenGL reads bottom row first).
[[nodiscard]] render::Image read_pixels(int width, int height);

}  // namespace cinder::test_support
