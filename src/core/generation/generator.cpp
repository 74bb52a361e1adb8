// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include "cindervault/core/generation/generator.hpp"

#include <algorithm>
#include <cstddef>
#include <limits>

#include "cindervault/core/world/items.hpp"
#include "occupancy.hpp"

namespace cinder {
namespace {

// The first room's corner; the first room grows from a notional doorway one
// lattice step to its left.
constexpr Doorway kFirstDoorway{0, 0, -1 - kRoomPitchX, 0, 1, 0};
constexpr std::int32_t kMaxExtraRooms = 4;
constexpr std::int32_t kDoorwayColumn = 5;  // middle of the top and bottom sides
constexpr std::int32_t kDoorwayRow = 3;     // middle of the left and right sides
constexpr std::int32_t kLastColumn = kRoomWidth - 1;
constexpr std::int32_t kLastRow = kRoomHeight - 1;

constexpr std::int32_t kScatterAttempts = 50;
constexpr std::int32_t kScatterLeft = 2;  // scatter area: 6 x 2 cells from (2, 2)
constexpr std::int32_t kScatterTop = 2;
constexpr std::int32_t kScatterWidth = 6;
constexpr std::int32_t kScatterHeight = 2;

constexpr std::uint32_t kPercent = 100;
constexpr std::uint32_t kAppleThreshold = 31;  // an apple when the roll is at least this
constexpr std::int32_t kItemRerolls = 3;
constexpr std::int32_t kSmallPoolDepth = 2;  // up to here only the first four items
constexpr std::uint32_t kSmallPool = 4;
constexpr std::int32_t kLastHoleDepth = 3;
constexpr std::int32_t kZombiesOnlyDepth = 2;        // up to here every monster is a zombie
constexpr std::uint32_t kFewSkeletonsPercent = 30;   // at the last hole depth
constexpr std::uint32_t kManySkeletonsPercent = 60;  // on the dragon's levels

// The item rooms draw from this table; its order is part of the levels.
constexpr std::array<ItemKind, 7> kItemTable{
    ItemKind::Sword,  ItemKind::Shield, ItemKind::Hammer,        ItemKind::Dagger,
    ItemKind::Garlic, ItemKind::Scythe, ItemKind::StopwatchTock,
};

struct Sides {
  bool top;
  bool bottom;
  bool left;
  bool right;
};

// The level being built: the lists that live for one generate call.
struct Builder {
  RandomSource& rng;
  std::int32_t depth;
  Inventory carried;  // what the player brings down: the item rooms pass it over
  std::vector<Entity> entities;
  std::vector<Rect> rooms;
  std::vector<Doorway> doorways;
  OccupancyGrid occupied;

  void add(const Entity& tmpl, std::int32_t x, std::int32_t y) {
    entities.push_back(place(tmpl, x, y));
    occupied.mark(x, y);
  }
};

// A side is closed when a room already built covers its probe cell, which
// lies inside the lattice neighbour on that side, level with the doorways.
// Any cell inside it would do; the probes below and to the right lie one
// cell past the neighbour's doorway line, and the levels were built so.
Sides open_sides(const std::vector<Rect>& rooms, std::int32_t rx, std::int32_t ry) {
  const auto covered = [&rooms](std::int32_t cx, std::int32_t cy) {
    return std::any_of(rooms.begin(), rooms.end(),
                       [=](const Rect& room) { return room.contains(cx, cy); });
  };
  return Sides{
      !covered(rx + kDoorwayColumn, ry + kDoorwayRow - kRoomPitchY),
      !covered(rx + kDoorwayColumn, ry + kDoorwayRow + kRoomPitchY + 1),
      !covered(rx + kDoorwayColumn - kRoomPitchX, ry + kDoorwayRow),
      !covered(rx + kDoorwayColumn + kRoomPitchX + 1, ry + kDoorwayRow),
  };
}

Doorway pick_doorway(Builder& b) {
  const auto count = static_cast<std::uint32_t>(std::max<std::size_t>(b.doorways.size(), 1));
  // Drawn for every room, the first included, where it decides nothing.
  const std::uint32_t k = b.rng.roll_below(count);
  if (b.doorways.empty()) return kFirstDoorway;
  const auto at = b.doorways.begin() + static_cast<std::ptrdiff_t>(k);
  const Doorway chosen = *at;
  b.doorways.erase(at);
  // No check for what stands there already: a doorway listed twice can
  // end up holding two doors, or a door and a wall.
  b.add(templates::door(), chosen.x, chosen.y);
  return chosen;
}

void lay_wall(Builder& b, const Entity& wall, std::int32_t x, std::int32_t y) {
  if (!b.occupied.contains(x, y)) b.add(wall, x, y);
}

// Walls and doorways in scan order; a closed side's wall was laid by the
// neighbour. Returns the room's open doorways: top, left, right, bottom.
std::vector<Doorway> lay_walls(Builder& b, std::int32_t rx, std::int32_t ry, Sides open) {
  const Entity wall = templates::wall();
  std::vector<Doorway> own;
  for (std::int32_t r = 0; r <= kLastRow; ++r) {
    for (std::int32_t c = 0; c <= kLastColumn; ++c) {
      const std::int32_t x = rx + c;
      const std::int32_t y = ry + r;
      if (c == 0 && open.left) {
        if (r == kDoorwayRow) {
          own.push_back(Doorway{x, y, rx, ry, -1, 0});
        } else {
          lay_wall(b, wall, x, y);
        }
      } else if (c == kLastColumn && r == kDoorwayRow && open.right) {
        own.push_back(Doorway{x, y, rx, ry, 1, 0});
      } else if (r == 0 && open.top) {
        if (c == kDoorwayColumn) {
          own.push_back(Doorway{x, y, rx, ry, 0, -1});
        } else {
          lay_wall(b, wall, x, y);
        }
      } else if (r == kLastRow && open.bottom) {
        if (c == kDoorwayColumn) {
          own.push_back(Doorway{x, y, rx, ry, 0, 1});
        } else {
          lay_wall(b, wall, x, y);
        }
      } else if (c == kLastColumn && open.right) {
        lay_wall(b, wall, x, y);
      }
    }
  }
  return own;
}

// Drops the entity on a free cell of the room's scatter area, trying at
// most 50 cells; leaves it out when every try is taken.
void scatter(Builder& b, const Entity& tmpl, std::int32_t rx, std::int32_t ry) {
  for (std::int32_t attempt = 0; attempt < kScatterAttempts; ++attempt) {
    // The magnitude draw can give -2, one column left of the area.
    const std::int32_t a = b.rng.roll_magnitude_below(kScatterWidth);
    const std::int32_t c = b.rng.roll_magnitude_below(kScatterHeight);
    const std::int32_t x = rx + kScatterLeft + a;
    const std::int32_t y = ry + kScatterTop + c;
    if (!b.occupied.contains(x, y)) {
      b.add(tmpl, x, y);
      return;
    }
  }
}

void place_item(Builder& b, std::int32_t cx, std::int32_t cy) {
  const std::uint32_t pool =
      b.depth <= kSmallPoolDepth ? kSmallPool : static_cast<std::uint32_t>(kItemTable.size());
  std::uint32_t i = b.rng.roll_below(pool);
  // Held items are passed over, the next row taken, at most three times.
  // A held tick stopwatch is not the table's tock stopwatch.
  for (std::int32_t reroll = 0; reroll < kItemRerolls && b.carried.holds(kItemTable[i]); ++reroll) {
    i = (i + 1) % pool;
  }
  b.add(templates::item(kItemTable[i]), cx, cy);
}

// Skeletons appear from depth 3 on, and more often from depth 4.
bool is_skeleton(std::int32_t depth, std::uint32_t roll) {
  if (depth <= kZombiesOnlyDepth) return false;
  if (depth == kLastHoleDepth) return roll < kFewSkeletonsPercent;
  return roll < kManySkeletonsPercent;
}

void place_monsters(Builder& b, std::int64_t count, std::int32_t rx, std::int32_t ry) {
  const Entity skeleton = templates::skeleton();
  const Entity zombie = templates::zombie();
  for (std::int64_t n = 0; n < count; ++n) {
    // Drawn on every level, also where only zombies appear.
    const std::uint32_t roll = b.rng.roll_below(kPercent);
    scatter(b, is_skeleton(b.depth, roll) ? skeleton : zombie, rx, ry);
  }
}

void fill_room(Builder& b, const PlannedRoom& plan, std::int32_t rx, std::int32_t ry) {
  const std::int32_t cx = rx + kRoomWidth / 2;
  const std::int32_t cy = ry + kRoomHeight / 2;
  switch (plan.content) {
    case RoomContent::Empty:
      break;
    case RoomContent::Item:
      place_item(b, cx, cy);
      break;
    case RoomContent::Monsters:
      place_monsters(b, plan.count, rx, ry);
      break;
    case RoomContent::Hole:
      b.add(templates::hole(), cx, cy);
      break;
    case RoomContent::Dragon:
      b.add(templates::dragon(), cx, cy);
      break;
  }
}

void build_room(Builder& b, const PlannedRoom& plan) {
  const Doorway from = pick_doorway(b);
  // No check whether a room already stands on this lattice place: it may be
  // built a second time over the first.
  const std::int32_t rx = from.room_x + kRoomPitchX * from.dx;
  const std::int32_t ry = from.room_y + kRoomPitchY * from.dy;
  const Sides open = open_sides(b.rooms, rx, ry);
  std::vector<Doorway> own = lay_walls(b, rx, ry, open);
  fill_room(b, plan, rx, ry);
  if (b.rng.roll_below(kPercent) >= kAppleThreshold) scatter(b, templates::apple(), rx, ry);
  b.rooms.push_back(Rect{rx, ry, kRoomWidth, kRoomHeight});
  b.doorways.insert(b.doorways.end(), own.begin(), own.end());
}

}  // namespace

std::vector<PlannedRoom> room_plan(std::int32_t depth) {
  const std::int64_t d = depth;
  const std::array<PlannedRoom, 8> full{{
      {RoomContent::Empty, 0},
      {RoomContent::Item, 0},
      {RoomContent::Monsters, 1},
      {depth <= kLastHoleDepth ? RoomContent::Hole : RoomContent::Dragon, 0},
      {RoomContent::Monsters, depth},
      {RoomContent::Monsters, 2},
      {RoomContent::Item, 0},
      {RoomContent::Monsters,
       static_cast<std::int32_t>(std::clamp<std::int64_t>((3 * d) / 2, INT32_MIN, INT32_MAX))},
  }};
  // The first four rooms are on every level; each level number adds one
  // more of the rest, up to the whole plan.
  const std::int32_t extra = std::min(std::max(depth, 0), kMaxExtraRooms);
  const auto always = static_cast<std::ptrdiff_t>(full.size()) - kMaxExtraRooms;
  return {full.begin(), full.begin() + always + extra};
}

GeneratedLevel generate(RandomSource& rng, std::int32_t depth,
                        const std::array<std::optional<ItemKind>, 2>& slots) {
  Builder b{rng, depth, Inventory{.slots = slots}, {}, {}, {}, OccupancyGrid{}};
  b.entities.reserve(320);
  for (const PlannedRoom& plan : room_plan(depth))
    build_room(b, plan);
  // Every doorway never used is walled up, so the level is closed.
  const Entity wall = templates::wall();
  for (const Doorway& open : b.doorways)
    b.entities.push_back(place(wall, open.x, open.y));
  return GeneratedLevel{std::move(b.entities), std::move(b.rooms), 0, 0};
}

}  // namespace cinder
