// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include "cindervault/core/world/entity.hpp"

#include <algorithm>

namespace cinder {
namespace {

// Sprite-sheet rows of the templates.
constexpr std::int32_t kPlayerRow = 0;
constexpr std::int32_t kWallRow = 1;
constexpr std::int32_t kSkeletonRow = 3;
constexpr std::int32_t kZombieRow = 12;
constexpr std::int32_t kDragonRow = 13;
constexpr std::int32_t kDoorRow = 15;
constexpr std::int32_t kFireRow = 16;
constexpr std::int32_t kHoleRow = 17;

constexpr std::int32_t kPlayerHp = 12;
constexpr std::int32_t kPlayerDamage = 2;
constexpr std::int32_t kSkeletonHp = 10;
constexpr std::int32_t kSkeletonDamage = 2;
constexpr std::int32_t kZombieHp = 12;
constexpr std::int32_t kZombieDamage = 2;
constexpr std::int32_t kDragonHp = 36;
constexpr std::int32_t kDragonDamage = 5;
constexpr std::int32_t kFireDamage = 3;

Entity monster(std::int32_t row, std::int32_t hp, std::int32_t damage, AiKind ai_kind) {
  Entity e;
  e.effects.emplace();
  e.sprite = sprite_cell(row);
  e.health = Health{hp, hp};
  e.damage = damage;
  e.hidden_outside_room = true;
  e.solid = true;
  e.ai_kind = ai_kind;
  return e;
}

}  // namespace

std::vector<EntityTrace> traces_of(const std::vector<Entity>& entities) {
  std::vector<EntityTrace> traces;
  traces.reserve(entities.size());
  for (const Entity& entity : entities)
    traces.push_back(trace_of(entity));
  return traces;
}

bool has_effect(const Entity& entity, EffectKind kind) {
  if (!entity.effects) return false;
  return std::any_of(entity.effects->begin(), entity.effects->end(),
                     [kind](const StatusEffect& effect) { return effect.kind == kind; });
}

Entity place(const Entity& tmpl, std::int32_t x, std::int32_t y) {
  Entity e = tmpl;
  e.x = x;
  e.y = y;
  return e;
}

namespace templates {

Entity player() {
  Entity e;
  e.effects.emplace();
  e.sprite = sprite_cell(kPlayerRow);
  e.health = Health{kPlayerHp, kPlayerHp};
  e.damage = kPlayerDamage;
  e.solid = true;
  e.inventory = Inventory{};
  return e;
}

Entity wall() {
  Entity e;
  e.effects.emplace();
  e.sprite = sprite_cell(kWallRow);
  e.solid = true;
  return e;
}

Entity skeleton() {
  return monster(kSkeletonRow, kSkeletonHp, kSkeletonDamage, AiKind::Skeleton);
}

Entity zombie() {
  return monster(kZombieRow, kZombieHp, kZombieDamage, AiKind::Zombie);
}

Entity dragon() {
  Entity e = monster(kDragonRow, kDragonHp, kDragonDamage, AiKind::Dragon);
  e.boss = true;
  return e;
}

Entity door() {
  Entity e;
  e.sprite = sprite_cell(kDoorRow);
  e.solid = true;
  e.door = true;
  return e;
}

Entity hole() {
  Entity e;
  e.sprite = sprite_cell(kHoleRow);
  e.hidden_outside_room = true;
  e.hole = true;
  return e;
}

Entity fire() {
  Entity e;
  e.sprite = sprite_cell(kFireRow);
  e.damage = kFireDamage;
  e.hidden_outside_room = true;
  e.ai_kind = AiKind::Fire;
  return e;
}

Entity item(ItemKind kind) {
  Entity e;
  e.sprite = item_sprite(kind);
  e.hidden_outside_room = true;
  e.item = kind;
  return e;
}

Entity apple() {
  return item(ItemKind::Apple);
}

}  // namespace templates
}  // namespace cinder
