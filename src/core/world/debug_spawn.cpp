// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include "cindervault/core/world/debug_spawn.hpp"

#include "cindervault/core/world/entity.hpp"

namespace cinder {
namespace {

// Builds the chosen monster from its template and spawns it on one fixed debug cell, whatever
// already stands there.
Entity monster_template(DebugMonster monster) {
  switch (monster) {
    case DebugMonster::Skeleton:
      return templates::skeleton();
    case DebugMonster::Zombie:
      return templates::zombie();
    case DebugMonster::Dragon:
      return templates::dragon();
  }
  // A value that matches no case above falls through to a skeleton.
  return templates::skeleton();
}

}  // namespace

std::size_t spawn_debug_monster(World& world, DebugMonster monster) {
  return spawn(world, place(monster_template(monster), kDebugSpawnX, kDebugSpawnY));
}

}  // namespace cinder
