// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#pragma once

// The debug mode's spawn keys: a fresh monster on a fixed cell of the first
// room, stacked on whatever already stands there.

#include <cstddef>
#include <cstdint>

#include "cindervault/core/world/world.hpp"

namespace cinder {

enum class DebugMonster : std::uint8_t { Skeleton, Zombie, Dragon };

// The cell where debug monsters appear; it lies in every level's first room.
inline constexpr std::int32_t kDebugSpawnX = 5;
inline constexpr std::int32_t kDebugSpawnY = 5;

// Places the monster's template on the debug cell and spawns it, without
// checking that the cell is free. Returns its slot.
std::size_t spawn_debug_monster(World& world, DebugMonster monster);

}  // namespace cinder
