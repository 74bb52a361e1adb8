// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// The renderer's test scene (scene.hpp) drawn in a browser, on WebGL, the way
// the game draws: an SDL window on the page's canvas, SDL's GL context, the
// entry points through SDL_GL_GetProcAddress. The game's own font and sprite
// sheet are the scene's. The page calls render_scene(scale) and reads the
// pixels it returns; the web tests compare them with render_scene's PNG of
// the same scene drawn on the desktop.
#include <SDL.h>
#include <emscripten.h>

#include <cstdint>
#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

#include "cindervault/assets/assets.hpp"
#include "cindervault/render/gl_functions.hpp"
#include "cindervault/render/gl_loader.hpp"
#include "cindervault/render/png.hpp"
#include "cindervault/render/renderer.hpp"
#include "scene.hpp"

namespace {

using namespace cinder::render;
using cinder::Result;

struct Drawn {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // top row first
};

std::optional<Drawn> draw(float scale) {
  Result<Image> sheet = decode_png(cinder::assets::sprite_sheet_png());
  if (!sheet) {
    std::fprintf(stderr, "render_scene_web: %s\n", sheet.error().c_str());
    return std::nullopt;
  }
  const cinder::render_scene::SceneSize size = cinder::render_scene::scene_size(&*sheet);
  Drawn drawn;
  drawn.width = static_cast<int>(size.width * scale);
  drawn.height = static_cast<int>(size.height * scale);

  if (SDL_Init(SDL_INIT_VIDEO) != 0) return std::nullopt;
  SDL_Window* window =
      SDL_CreateWindow("scene", 0, 0, drawn.width, drawn.height, SDL_WINDOW_OPENGL);
  SDL_GLContext context = window != nullptr ? SDL_GL_CreateContext(window) : nullptr;
  if (context == nullptr || !load_gl(&SDL_GL_GetProcAddress)) {
    std::fprintf(stderr, "render_scene_web: no GL context: %s\n", SDL_GetError());
    return std::nullopt;
  }
  gl::Viewport(0, 0, drawn.width, drawn.height);
  {
    Renderer renderer;
    // One frame: reading the error flag costs nothing worth counting here.
    renderer.set_error_checks(true);
    const auto font = cinder::assets::font_ttf();
    const Result<void> done = cinder::render_scene::draw_scene(
        renderer, std::vector<std::byte>(font.begin(), font.end()), &*sheet, scale);
    if (!done) {
      std::fprintf(stderr, "render_scene_web: %s\n", done.error().c_str());
      return std::nullopt;
    }
    if (const std::uint32_t error = renderer.gl_error_last_frame(); error != 0) {
      std::fprintf(stderr, "render_scene_web: OpenGL error 0x%04x in the scene's frame\n",
                   static_cast<unsigned>(error));
      return std::nullopt;
    }
    const auto row = static_cast<std::size_t>(drawn.width) * 4;
    std::vector<std::uint8_t> bottom_up(row * static_cast<std::size_t>(drawn.height));
    gl::PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl::ReadPixels(0, 0, drawn.width, drawn.height, GL_RGBA, GL_UNSIGNED_BYTE, bottom_up.data());
    drawn.rgba.resize(bottom_up.size());
    for (int y = 0; y < drawn.height; ++y) {
      const auto from =
          bottom_up.begin() + static_cast<std::ptrdiff_t>(row) * (drawn.height - 1 - y);
      std::copy(from, from + static_cast<std::ptrdiff_t>(row),
                drawn.rgba.begin() + static_cast<std::ptrdiff_t>(row) * y);
    }
  }
  return drawn;
}

}  // namespace

extern "C" {

// Draws the scene once at `scale` and returns its pixels (RGBA, top row
// first, as many as the canvas has), or null. The page calls it once.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* render_scene(float scale) {
  static std::optional<Drawn> drawn;
  drawn = draw(scale);
  return drawn ? drawn->rgba.data() : nullptr;
}
}

int main() {
  return 0;
}
