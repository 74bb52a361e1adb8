// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#pragma once

// The level generator: equal rooms on a fixed lattice, joined by doors,
// closed by walls, filled with monsters, items, apples and the hole or the
// dragon. It draws only from the random source it is handed.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "cindervault/core/world/entity.hpp"
#include "cindervault/core/world/items.hpp"
#include "cindervault/core/generation/random.hpp"
#include "cindervault/core/world/types.hpp"

namespace cinder {

inline constexpr std::int32_t kRoomWidth = 11;
inline constexpr std::int32_t kRoomHeight = 7;
inline constexpr std::int32_t kRoomPitchX = 10;  // neighbours share a wall column
inline constexpr std::int32_t kRoomPitchY = 6;   // and a wall row

enum class RoomContent { Empty, Item, Monsters, Hole, Dragon };

// One entry of a level's room plan.
struct PlannedRoom {
  RoomContent content;
  std::int32_t count = 0;  // monsters, for Monsters

  friend bool operator==(const PlannedRoom&, const PlannedRoom&) = default;
};

// An open doorway of a room already built.
struct Doorway {
  std::int32_t x;  // the doorway cell, on the owning room's wall line
  std::int32_t y;
  std::int32_t room_x;  // top-left corner of the owning room
  std::int32_t room_y;
  std::int32_t dx;  // direction out of the owning room
  std::int32_t dy;

  friend bool operator==(const Doorway&, const Doorway&) = default;
};

struct GeneratedLevel {
  std::vector<Entity> entities;  // everything but the player, in creation order
  std::vector<Rect> rooms;       // creation order; a place may be listed twice
  std::int32_t start_x = 0;
  std::int32_t start_y = 0;
};

// The rooms built at this depth, in order.
std::vector<PlannedRoom> room_plan(std::int32_t depth);

// Builds one level. slots are the player's held items, which the item rooms
// avoid offering.
GeneratedLevel generate(RandomSource& rng, std::int32_t depth,
                        const std::array<std::optional<ItemKind>, 2>& slots);

}  // namespace cinder
