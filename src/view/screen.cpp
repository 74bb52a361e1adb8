// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include "cindervault/view/screen.hpp"

#include "cindervault/view/world_view.hpp"

namespace cinder::view {

// Hands one frame and one world to both passes: the map takes the sprite sheet, the HUD the font,
// the panel sheet and all flags.
void draw_screen(render::DrawTarget& frame, const ScreenResources& resources, const World& world,
                 const HudFlags& flags) {
  draw_world(world, frame, resources.sprite_sheet, flags.debug_mode);
  draw_hud(frame, resources.font, resources.panel_sheet, world, flags);
}

}  // namespace cinder::view
