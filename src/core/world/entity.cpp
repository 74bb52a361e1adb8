// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include "cindervault/core/world/entity.hpp"

#include <algorithm>

namespace cinder {
namespace {

// Builds the starting value of each kind of entity, plus small helpers over entities. A template
// leaves its cell to place, which copies it and sets the position before spawn stores it. The
// optional parts a template fills steer later code: attack passes over an entity without health,
// and effects land only on one with an effect list.
constexpr std::int32_t kPlayerHp = 12;
constexpr std::int32_t kPlayerDamage = 2;
constexpr std::int32_t kSkeletonHp = 10;
constexpr std::int32_t kSkeletonDamage = 2;
constexpr std::int32_t kZombieHp = 12;
constexpr std::int32_t kZombieDamage = 2;
constexpr std::int32_t kDragonHp = 36;
constexpr std::int32_t kDragonDamage = 5;
constexpr std::int32_t kFireDamage = 3;

// Health starts at its maximum, which the Scythe measures against: a skeleton with 10 falls at
// once from 5 down.
Entity monster(const sheet::Sprite& sprite, std::int32_t hp, std::int32_t damage, AiKind ai_kind) {
  Entity e;
  e.effects.emplace();
  e.sprite = sprite.first;
  e.health = Health{hp, hp};
  e.damage = damage;
  e.hidden_outside_room = true;
  e.solid = true;
  e.ai_kind = ai_kind;
  return e;
}

}  // namespace

// Entry i describes entity i, removed ones included, because the animation pairs both lists by
// index.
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
  e.sprite = sheet::kPlayer.first;
  e.health = Health{kPlayerHp, kPlayerHp};
  e.damage = kPlayerDamage;
  e.solid = true;
  // Even empty it must exist, since pick_up stores nothing for a player without one.
  e.inventory = Inventory{};
  return e;
}

Entity wall() {
  Entity e;
  e.effects.emplace();
  e.sprite = sheet::kWall.first;
  e.solid = true;
  return e;
}

Entity skeleton() {
  return monster(sheet::kSkeleton, kSkeletonHp, kSkeletonDamage, AiKind::Skeleton);
}

Entity zombie() {
  return monster(sheet::kZombie, kZombieHp, kZombieDamage, AiKind::Zombie);
}

Entity dragon() {
  Entity e = monster(sheet::kDragon, kDragonHp, kDragonDamage, AiKind::Dragon);
  e.boss = true;
  return e;
}

// Has no health to lose; a bump opens it by flagging it removed, which frees its slot.
Entity door() {
  Entity e;
  e.sprite = sheet::kDoor.first;
  e.solid = true;
  e.door = true;
  return e;
}

// Not solid, so the player can stand on it, as descending requires.
Entity hole() {
  Entity e;
  e.sprite = sheet::kHole.first;
  e.hidden_outside_room = true;
  e.hole = true;
  return e;
}

Entity fire() {
  Entity e;
  e.sprite = sheet::kFire.first;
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
