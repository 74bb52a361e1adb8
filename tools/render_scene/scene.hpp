// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// The renderer's test scene: solid panels, sprites from a generated texture
// (tinted, rotated, mirrored, translucent, enlarged with nearest filtering),
// text at 12, 18 and 24 pixels, and, when given, every cell of a sprite sheet
// at 48 pixels. render_scene draws it on the desktop, render_scene_web in a
// browser; the web tests compare the two.
#pragma once

#include <cstddef>
#include <vector>

#include "cindervault/base/result.hpp"
#include "cindervault/render/png.hpp"
#include "cindervault/render/renderer.hpp"

namespace cinder::render_scene {

// The scene's size in logical pixels, with the cells of `sheet` (may be null).
struct SceneSize {
  float width;
  float height;
};
[[nodiscard]] SceneSize scene_size(const render::Image* sheet);

// Loads the font and the textures into `renderer` (on a current context) and
// renders one frame of the scene at `scale` device pixels per logical pixel.
// Fails only when the font does not load.
[[nodiscard]] Result<void> draw_scene(render::Renderer& renderer, std::vector<std::byte> font,
                                      const render::Image* sheet, float scale);

}  // namespace cinder::render_scene
