// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// The whole picture of one frame: the map, then the panels over it. The
// window draws it into the GPU frame, the simulator's `frames` into a
// recording frame, so both show the same calls in the same order.
#pragma once

#include "cindervault/core/world/world.hpp"
#include "cindervault/render/draw.hpp"
#include "cindervault/view/hud.hpp"

namespace cinder::view {

// What a frame draws with; made once by whoever owns the frame.
struct ScreenResources {
  render::FontHandle font;
  render::SheetHandle sprite_sheet;  // the map's sprites and hearts
  render::SheetHandle panel_sheet;   // texture-less: solid panels and boxes
};

// draw_world, then draw_hud. `flags.debug_mode` is also the map's debug mode.
void draw_screen(render::DrawTarget& frame, const ScreenResources& resources, const World& world,
                 const HudFlags& flags);

}  // namespace cinder::view
