// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include "cindervault/view/world_view.hpp"

#include <cstddef>
#include <optional>

#include "cindervault/core/world/sheet.hpp"
#include "cindervault/view/hud.hpp"

namespace cinder::view {
namespace {

// A heart is 6/16 of a cell: 18 pixels at 48.
constexpr float kHeartNumerator = 6.0f;
constexpr float kHeartDenominator = 16.0f;

render::Color with_alpha(render::Color tint, float alpha) {
  tint.a *= alpha;
  return tint;
}

// A pixel rectangle of the sheet as texture coordinates.
render::RectF sheet_source(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) {
  constexpr auto kWidth = static_cast<float>(sheet::kWidth);
  constexpr auto kHeight = static_cast<float>(sheet::kHeight);
  return {static_cast<float>(x) / kWidth, static_cast<float>(y) / kHeight,
          static_cast<float>(w) / kWidth, static_cast<float>(h) / kHeight};
}

// ⌈value / divisor⌉ for a positive divisor, without overflow near the top.
std::int32_t ceil_div(std::int32_t value, std::int32_t divisor) {
  const std::int32_t quotient = value / divisor;
  return value % divisor > 0 ? quotient + 1 : quotient;
}

const Rect& heart_piece(std::int32_t remaining) {
  switch (remaining) {
    case 3:
      return sheet::kHeartThreeQuarters;
    case 2:
      return sheet::kHeartHalf;
    case 1:
      return sheet::kHeartQuarter;
    default:
      return sheet::kHeartWhole;
  }
}

bool in_any(const std::vector<Rect>& rooms, const Entity& entity) {
  for (const Rect& room : rooms) {
    if (room.contains(entity.x, entity.y)) return true;
  }
  return false;
}

SpriteFrame frame_of(const World& world, std::size_t i) {
  // A slot past the end of the behaviour list has no behaviour.
  if (i >= world.behaviours.size() || !world.behaviours[i]) return {0, false};
  return world.behaviours[i]->sprite_frame(i, world.entities);
}

bool is_corpse(const Entity& entity) {
  return entity.health && entity.health->hp <= 0;
}

// Normal mode shows only what lies in a room the player has stood in.
bool considered(const World& world, const Entity& entity, bool debug_mode) {
  return debug_mode || in_any(world.seen_rooms, entity);
}

void draw_entity(const WorldView& view, const World& world, std::size_t i, float depth, bool hide) {
  const Entity& entity = world.entities[i];
  draw_entity_sprite(view, entity.x, entity.y, entity.sprite, animation_values(entity),
                     frame_of(world, i), depth, hide);
}

float screen_x(const WorldView& view, const Entity& entity) {
  return (static_cast<float>(entity.x) + entity.offset_x.current) * view.cell_size + view.camera_x;
}

float screen_y(const WorldView& view, const Entity& entity) {
  return (static_cast<float>(entity.y) + entity.offset_y.current) * view.cell_size + view.camera_y;
}

// Dead monsters lie beneath everything that still moves.
void draw_corpses(const WorldView& view, const World& world) {
  for (std::size_t i = 1; i < world.entities.size(); ++i) {
    const Entity& entity = world.entities[i];
    if (!is_corpse(entity) || entity.removed) continue;
    if (!considered(world, entity, view.debug_mode)) continue;
    // A corpse is never hidden: it stays on the map of rooms seen before.
    draw_entity(view, world, i, kCorpseDepth, false);
  }
}

void draw_living(const WorldView& view, const World& world) {
  for (std::size_t i = 1; i < world.entities.size(); ++i) {
    const Entity& entity = world.entities[i];
    if (!is_alive(entity) || entity.removed) continue;
    if (!considered(world, entity, view.debug_mode)) continue;
    draw_entity(view, world, i, kLivingDepth, entity.hidden_outside_room && !is_corpse(entity));
  }
}

void draw_all_hearts(const WorldView& view, const World& world) {
  for (const Entity& entity : world.entities) {
    if (!entity.health || !is_alive(entity) || entity.removed) continue;
    if (!considered(world, entity, view.debug_mode)) continue;
    // Hearts give away a monster's presence, so they follow the room rule
    // even in debug mode.
    if (entity.hidden_outside_room && !view.current_room.contains(entity.x, entity.y)) continue;
    const float x = screen_x(view, entity);
    const float y = screen_y(view, entity);
    const float alpha = entity.alpha.current;
    const Health health = *entity.health;
    draw_hearts(*view.frame, view.sprite_sheet, with_alpha(kHeartContainerTint, alpha),
                health.max_hp, health.max_hp, x, y, view.cell_size);
    draw_hearts(*view.frame, view.sprite_sheet, with_alpha(kHeartFillTint, alpha), health.hp,
                health.max_hp, x, y, view.cell_size);
  }
}

}  // namespace

AnimationValues animation_values(const Entity& entity) {
  return {entity.offset_x.current, entity.offset_y.current, entity.alpha.current,
          entity.angle.current};
}

WorldView make_world_view(const World& world, render::DrawTarget& frame,
                          render::SheetHandle sprite_sheet, bool debug_mode) {
  const Entity& player = world.entities[0];
  WorldView view;
  // The player's centre sits at the centre of the area left of the panel,
  // following its slide; the camera is not held back at the map's edges.
  view.camera_x = (frame.width() - kSidePanelWidth) * 0.5f -
                  (static_cast<float>(player.x) + player.offset_x.current + 0.5f) * view.cell_size;
  view.camera_y = frame.height() * 0.5f -
                  (static_cast<float>(player.y) + player.offset_y.current + 0.5f) * view.cell_size;
  view.current_room = current_room(world).value_or(Rect{0, 0, 0, 0});
  view.debug_mode = debug_mode;
  view.sprite_sheet = sprite_sheet;
  view.frame = &frame;
  return view;
}

void draw_world(const World& world, render::DrawTarget& frame, render::SheetHandle sprite_sheet,
                bool debug_mode) {
  if (world.entities.empty()) return;  // no player, no camera: nothing to show
  const WorldView view = make_world_view(world, frame, sprite_sheet, debug_mode);
  draw_corpses(view, world);
  draw_living(view, world);
  // The player is drawn whatever its state: faded and tilted once dead.
  draw_entity(view, world, 0, kLivingDepth, world.entities[0].hidden_outside_room);
  draw_all_hearts(view, world);
}

void draw_entity_sprite(const WorldView& view, std::int32_t cell_x, std::int32_t cell_y,
                        const Rect& sprite, const AnimationValues& animation, SpriteFrame frame,
                        float depth, bool hide) {
  render::Color tint = kLitTint;
  if (!view.current_room.contains(cell_x, cell_y)) {
    if (view.debug_mode) {
      tint = kDebugOutsideTint;
    } else if (hide) {
      return;
    } else {
      tint = kRememberedTint;
    }
  }
  const float size = view.cell_size;
  render::Sprite quad;
  quad.dest = {(static_cast<float>(cell_x) + animation.offset_x) * size + view.camera_x,
               (static_cast<float>(cell_y) + animation.offset_y) * size + view.camera_y, size,
               size};
  std::int32_t left = sprite.x + static_cast<std::int32_t>(frame.frame) * sprite.w;
  std::int32_t width = sprite.w;
  if (frame.mirrored) {
    left += sprite.w;
    width = -sprite.w;
  }
  quad.source = sheet_source(left, sprite.y, width, sprite.h);
  quad.tint = with_alpha(tint, animation.alpha);
  quad.angle = animation.angle;
  quad.pivot_x = size * 0.5f;
  quad.pivot_y = size * 0.5f;
  quad.depth = depth;
  view.frame->sprite(view.sprite_sheet, quad);
}

void draw_hearts(render::DrawTarget& frame, render::SheetHandle sprite_sheet, render::Color tint,
                 std::int32_t amount, std::int32_t maximum, float x, float y, float cell_size) {
  const std::int32_t count = ceil_div(amount, kHitPointsPerHeart);
  if (count <= 0) return;
  const std::int32_t full = ceil_div(maximum, kHitPointsPerHeart);
  const std::int32_t rows = ceil_div(full, kHeartsPerRow);
  const std::int32_t columns = rows > 1 ? kHeartsPerRow : full;
  const float d = cell_size * kHeartNumerator / kHeartDenominator;
  // Centred over the cell, standing on its top edge.
  const float left = x + cell_size / 2.0f - static_cast<float>(columns) * d / 2.0f;
  const float top = y - static_cast<float>(rows) * d;
  for (std::int32_t i = 0; i < count; ++i) {
    const Rect& piece = heart_piece(amount - kHitPointsPerHeart * i);
    render::Sprite quad;
    quad.dest = {left + static_cast<float>(i % kHeartsPerRow) * d,
                 top + static_cast<float>(i / kHeartsPerRow) * d, d, d};
    quad.source = sheet_source(piece.x, piece.y, piece.w, piece.h);
    quad.tint = tint;
    quad.depth = kHeartDepth;
    frame.sprite(sprite_sheet, quad);
  }
}

}  // namespace cinder::view
