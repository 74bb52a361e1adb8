// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// The map of the current level: every visible entity as a 48-pixel sprite,
// slid, faded and tilted by its animation values, tinted by where it lies
// relative to the player, with hearts over each creature's head.
//
// The camera keeps the player at the centre of the area left of the side
// panel. Only rooms the player has stood in are shown; monsters, items,
// holes and fire warnings only in the room the player stands in now. In
// debug mode everything is shown, dark red outside the current room.
#pragma once

#include <cstdint>

#include "cindervault/core/monsters/behaviour.hpp"
#include "cindervault/core/world/entity.hpp"
#include "cindervault/core/world/rect.hpp"
#include "cindervault/core/world/world.hpp"
#include "cindervault/render/draw.hpp"

namespace cinder::view {

// A 32-pixel sheet cell is drawn at one and a half times its size.
inline constexpr float kCellPixels = 48.0f;

// Larger is in front; the HUD draws from 0.5 up, so the map stays behind it.
inline constexpr float kCorpseDepth = 0.1f;
inline constexpr float kLivingDepth = 0.2f;
inline constexpr float kHeartDepth = 0.4f;

// Tints. Their alpha channel is multiplied by the entity's alpha.current.
inline constexpr render::Color kLitTint{1.0f, 1.0f, 1.0f, 1.0f};             // in the current room
inline constexpr render::Color kRememberedTint{0.25f, 0.25f, 0.25f, 1.0f};   // elsewhere
inline constexpr render::Color kDebugOutsideTint{0.4f, 0.05f, 0.05f, 1.0f};  // elsewhere, debug
inline constexpr render::Color kHeartContainerTint{0.2f, 0.5f, 0.8f, 0.3f};  // max_hp row
inline constexpr render::Color kHeartFillTint{0.7f, 0.05f, 0.05f, 1.0f};     // hp row

// One heart stands for this many hit points; at most this many per row.
inline constexpr std::int32_t kHitPointsPerHeart = 4;
inline constexpr std::int32_t kHeartsPerRow = 3;

// What one frame of the map is drawn with: recomputed every frame.
struct WorldView {
  float cell_size = kCellPixels;
  float camera_x = 0.0f;  // screen position of cell (0, 0)'s top-left corner
  float camera_y = 0.0f;
  Rect current_room{0, 0, 0, 0};  // empty when the player stands in no room
  bool debug_mode = false;
  render::SheetHandle sprite_sheet;
  render::DrawTarget* frame = nullptr;
};

// The animated values of an entity that move, fade and tilt its sprite.
struct AnimationValues {
  float offset_x = 0.0f;  // cells
  float offset_y = 0.0f;  // cells
  float alpha = 1.0f;
  float angle = 0.0f;  // radians
};

// The current values of the entity's tweens.
AnimationValues animation_values(const Entity& entity);

// The camera and current room for this world on this frame.
WorldView make_world_view(const World& world, render::DrawTarget& frame,
                          render::SheetHandle sprite_sheet, bool debug_mode);

// Queues the whole map. Requires at least one entity (the player) and
// behaviours at least as long as entities. Changes nothing in the world.
void draw_world(const World& world, render::DrawTarget& frame, render::SheetHandle sprite_sheet,
                bool debug_mode);

// Draws one sprite of the cell (cell_x, cell_y), or nothing when it lies
// outside the current room, debug mode is off and `hide` is set.
void draw_entity_sprite(const WorldView& view, std::int32_t cell_x, std::int32_t cell_y,
                        const Rect& sprite, const AnimationValues& animation, SpriteFrame frame,
                        float depth, bool hide);

// Draws one layer of hearts (amount of maximum hit points) centred above the
// cell whose top-left screen corner is (x, y).
void draw_hearts(render::DrawTarget& frame, render::SheetHandle sprite_sheet, render::Color tint,
                 std::int32_t amount, std::int32_t maximum, float x, float y, float cell_size);

}  // namespace cinder::view
