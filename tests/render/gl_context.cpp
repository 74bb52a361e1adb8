// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <variant>

#include "cindervault/render/gl_functions.hpp"
#include "cindervault/render/gl_loader.hpp"
#include "test_support.hpp"

namespace cinder::render::test {

std::vector<std::byte> font_bytes() {
  std::ifstream file(CINDERVAULT_TEST_FONT, std::ios::binary);
  std::vector<char> chars((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::vector<std::byte> bytes(chars.size());
  std::memcpy(bytes.data(), chars.data(), chars.size());
  return bytes;
}

const FontFace& test_face() {
  static const FontFace face = [] {
    auto loaded = FontFace::load(font_bytes());
    if (auto* error = std::get_if<std::string>(&loaded)) {
      std::fprintf(stderr, "cannot load the test font %s: %s\n", CINDERVAULT_TEST_FONT,
                   error->c_str());
      std::abort();
    }
    return std::get<FontFace>(std::move(loaded));
  }();
  return face;
}

namespace {

// Owns SDL, the hidden window and its context for the whole test run.
class OffscreenContext {
 public:
  OffscreenContext() {
    // The offscreen driver renders with Mesa's llvmpipe and needs no display.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
      surface_.reason = std::string("SDL video with the offscreen driver: ") + SDL_GetError();
      return;
    }
    window_ = SDL_CreateWindow("render tests", 0, 0, kSurfaceSize, kSurfaceSize,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (window_ == nullptr) {
      surface_.reason = std::string("no OpenGL window: ") + SDL_GetError();
      return;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (context_ == nullptr) {
      surface_.reason = std::string("no OpenGL context: ") + SDL_GetError();
      return;
    }
    if (const auto missing = load_gl(SDL_GL_GetProcAddress); !missing.empty()) {
      surface_.reason = "OpenGL entry point missing: " + missing.front();
      return;
    }
    gl::Viewport(0, 0, kSurfaceSize, kSurfaceSize);
    surface_.ready = true;
  }
  ~OffscreenContext() {
    if (context_ != nullptr) SDL_GL_DeleteContext(context_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    SDL_Quit();
  }
  OffscreenContext(const OffscreenContext&) = delete;
  OffscreenContext& operator=(const OffscreenContext&) = delete;

  [[nodiscard]] const Surface& surface() const { return surface_; }

 private:
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  Surface surface_;
};

}  // namespace

const Surface& offscreen_surface() {
  static OffscreenContext context;
  return context.surface();
}

Pixels::Pixels() {
  image_.width = kSurfaceSize;
  image_.height = kSurfaceSize;
  image_.rgba.resize(std::size_t{kSurfaceSize} * kSurfaceSize * 4);
  std::vector<std::uint8_t> bottom_up(image_.rgba.size());
  gl::PixelStorei(GL_PACK_ALIGNMENT, 1);
  gl::ReadPixels(0, 0, kSurfaceSize, kSurfaceSize, GL_RGBA, GL_UNSIGNED_BYTE, bottom_up.data());
  const std::size_t row = std::size_t{kSurfaceSize} * 4;
  for (std::size_t y = 0; y < kSurfaceSize; ++y) {
    std::memcpy(&image_.rgba[y * row], &bottom_up[(kSurfaceSize - 1 - y) * row], row);
  }
}

Pixel Pixels::at(int x, int y) const {
  const std::uint8_t* p =
      &image_.rgba[(static_cast<std::size_t>(y) * kSurfaceSize + static_cast<std::size_t>(x)) * 4];
  return {p[0], p[1], p[2], p[3]};
}

}  // namespace cinder::render::test
