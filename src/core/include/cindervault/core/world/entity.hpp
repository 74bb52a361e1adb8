// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#pragma once

// The one record everything on the map is made of, and its templates.

#include <cstdint>
#include <optional>
#include <vector>

#include "cindervault/core/world/items.hpp"
#include "cindervault/core/world/sheet.hpp"
#include "cindervault/core/world/types.hpp"

namespace cinder {

// Which behaviour moves an entity. The numbers are the game's own (the
// simulator prints them); None is an entity that never acts.
enum class AiKind : std::uint8_t { Skeleton = 0, Zombie = 1, Dragon = 2, Fire = 3, None = 4 };

struct Health {
  std::int32_t hp;
  std::int32_t max_hp;

  friend bool operator==(const Health&, const Health&) = default;
};

struct Entity {
  // Present (maybe empty) on the player, monsters and walls; without a list
  // an entity can never be stunned or poisoned.
  std::optional<std::vector<StatusEffect>> effects;
  std::int32_t x = 0;
  std::int32_t y = 0;
  Rect sprite{0, 0, sheet::kCellPixels, sheet::kCellPixels};  // first animation frame
  Tween offset_x{0.0f, 0.0f, 0.0f};  // draw offset in cells, eases toward 0
  Tween offset_y{0.0f, 0.0f, 0.0f};
  Tween alpha{1.0f, 1.0f, 1.0f};  // opacity
  Tween angle{0.0f, 0.0f, 0.0f};  // rotation in radians
  std::optional<Health> health;
  std::optional<std::int32_t> damage;
  bool hidden_outside_room = false;  // drawn only inside the player's room
  bool solid = false;                // while alive, nothing may move in
  std::optional<Inventory> inventory;
  AiKind ai_kind = AiKind::None;
  std::optional<ItemKind> item;  // lying here to be picked up
  bool removed = false;          // gone; the slot may be reused
  bool door = false;             // opens when the player walks into it
  bool hole = false;             // leads to the next level
  bool boss = false;             // the run is won when this one dies

  friend bool operator==(const Entity&, const Entity&) = default;
};

// What the animation needs of an entity as it was at the start of a turn:
// where it stood and whether it was alive.
struct EntityTrace {
  std::int32_t x = 0;
  std::int32_t y = 0;
  bool alive = false;

  friend bool operator==(const EntityTrace&, const EntityTrace&) = default;
};

// With health: alive while hp > 0. Without: alive while not removed.
// Inline: the turn asks it of every entity, often several times.
inline bool is_alive(const Entity& entity) {
  if (entity.health) return entity.health->hp > 0;
  return !entity.removed;
}
// The entity's trace as it stands now.
inline EntityTrace trace_of(const Entity& entity) {
  return {entity.x, entity.y, is_alive(entity)};
}
// The traces of every entity, in slot order.
std::vector<EntityTrace> traces_of(const std::vector<Entity>& entities);
// Whether the entity's effect list holds an effect of this kind.
bool has_effect(const Entity& entity, EffectKind kind);
// A copy of the template standing on (x, y).
Entity place(const Entity& tmpl, std::int32_t x, std::int32_t y);

namespace templates {
Entity player();
Entity wall();
Entity skeleton();
Entity zombie();
Entity dragon();
Entity door();
Entity hole();
Entity fire();
Entity item(ItemKind kind);
Entity apple();
}  // namespace templates

}  // namespace cinder
