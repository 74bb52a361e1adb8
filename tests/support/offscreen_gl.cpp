// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include "cindervault/test_support/offscreen_gl.hpp"

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "cindervault/render/gl_functions.hpp"
#include "cindervault/render/gl_loader.hpp"

namespace cinder::test_support {

// Sets up a hidden OpenGL window step by step and copies its pixels back into an image. Each step
// of the constructor needs the one before it, and the first failure stores a message in error_ and
// returns, which is what makes the object not ready. read_pixels works on whatever context is
// current, so it needs a successful setup first.
OffscreenGl::OffscreenGl(int width, int height, const char* title)
    : width_(width), height_(height) {
  SDL_setenv("SDL_VIDEODRIVER", "offscreen", 0);
  if (SDL_Init(0) != 0) {
    error_ = std::string("SDL: ") + SDL_GetError();
    return;
  }
  // Filled only once SDL_Init has succeeded; video_ likewise waits for its subsystem.
  sdl_.emplace();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    const char* driver = SDL_getenv("SDL_VIDEODRIVER");
    error_ = std::string("SDL video with the ") + (driver != nullptr ? driver : "default") +
             " driver: " + SDL_GetError();
    return;
  }
  video_.emplace(SDL_INIT_VIDEO);
  window_.reset(
      SDL_CreateWindow(title, 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN));
  if (!window_) {
    error_ = std::string("no OpenGL window: ") + SDL_GetError();
    return;
  }
  context_.reset(SDL_GL_CreateContext(window_.get()));
  if (!context_) {
    error_ = std::string("no OpenGL context: ") + SDL_GetError();
    return;
  }
  // Creating the context also made it current, which the lookup of entry points may depend on.
  if (const auto loaded = render::load_gl(SDL_GL_GetProcAddress); !loaded) {
    error_ = "OpenGL entry point missing: " + loaded.error().front();
    return;
  }
  // Called through a loaded pointer, so it must come after load_gl.
  render::gl::Viewport(0, 0, width, height);
}

render::Image read_pixels(int width, int height) {
  const auto columns = static_cast<std::size_t>(width);
  const auto rows = static_cast<std::size_t>(height);
  const std::size_t row = columns * 4;
  std::vector<std::uint8_t> bottom_up(row * rows);
  // Rows must be packed without padding: with an alignment of 8, a row of 3 pixels would take 16
  // bytes instead of 12 and overrun the buffer.
  render::gl::PixelStorei(GL_PACK_ALIGNMENT, 1);
  render::gl::ReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottom_up.data());
  render::Image image{static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height),
                      std::vector<std::uint8_t>(bottom_up.size())};
  for (std::size_t y = 0; y < rows; ++y) {
    // With 3 rows, image row 0 comes from row 2 of the buffer, and row 2 from row 0.
    std::memcpy(&image.rgba[y * row], &bottom_up[(rows - 1 - y) * row], row);
  }
  return image;
}

}  // namespace cinder::test_support
