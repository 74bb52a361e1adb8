// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include "cindervault/core/generation/generator.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <utility>

namespace cinder {
namespace {

using Cell = std::pair<std::int32_t, std::int32_t>;
using Slots = std::array<std::optional<ItemKind>, 2>;

GeneratedLevel level_for(std::uint64_t seed, std::int32_t depth, const Slots& slots = {}) {
  RandomSource rng = RandomSource::seeded(seed);
  return generate(rng, depth, slots);
}

bool is_wall(const Entity& e) {
  return e.solid && !e.door && !e.health;
}

std::size_t count_if(const GeneratedLevel& level, bool (*pred)(const Entity&)) {
  return static_cast<std::size_t>(
      std::count_if(level.entities.begin(), level.entities.end(), pred));
}

TEST(RoomPlan, GrowsWithDepthUpToEightRooms) {
  using enum RoomContent;
  const std::vector<PlannedRoom> level1{
      {Empty, 0}, {Item, 0}, {Monsters, 1}, {Hole, 0}, {Monsters, 1}};
  EXPECT_EQ(room_plan(1), level1);
  const std::vector<PlannedRoom> level4{{Empty, 0},    {Item, 0},     {Monsters, 1}, {Dragon, 0},
                                        {Monsters, 4}, {Monsters, 2}, {Item, 0},     {Monsters, 6}};
  EXPECT_EQ(room_plan(4), level4);
  const std::vector<PlannedRoom> level5 = room_plan(5);
  ASSERT_EQ(level5.size(), 8U);
  EXPECT_EQ(level5[4].count, 5);
  EXPECT_EQ(level5[7].count, 7);  // (3 x 5) / 2, truncated
  EXPECT_EQ(room_plan(3).size(), 7U);
  EXPECT_EQ(room_plan(3)[3].content, Hole);
  EXPECT_EQ(room_plan(0).size(), 4U);
  EXPECT_EQ(room_plan(-5).size(), 4U);
}

TEST(Generator, FirstRoomHasFourDoorwaysAndTwentyEightWalls) {
  RandomSource rng = RandomSource::seeded(1234);
  const GeneratedLevel level = generate(rng, 1, {});
  ASSERT_EQ(level.rooms.size(), 5U);
  EXPECT_EQ(level.rooms[0], (Rect{-1, 0, 11, 7}));
  EXPECT_EQ(level.start_x, 0);
  EXPECT_EQ(level.start_y, 0);

  // The first 28 entities are the first room's walls, in scan order; its
  // four doorway cells stay open for later rooms.
  std::vector<Cell> expected;
  for (std::int32_t r = 0; r < 7; ++r) {
    for (std::int32_t c = 0; c < 11; ++c) {
      const bool ring = r == 0 || r == 6 || c == 0 || c == 10;
      const bool doorway = (r == 3 && (c == 0 || c == 10)) || (c == 5 && (r == 0 || r == 6));
      if (ring && !doorway) expected.emplace_back(-1 + c, r);
    }
  }
  ASSERT_EQ(expected.size(), 28U);
  for (std::size_t k = 0; k < expected.size(); ++k) {
    EXPECT_TRUE(is_wall(level.entities[k])) << k;
    EXPECT_EQ((Cell{level.entities[k].x, level.entities[k].y}), expected[k]) << k;
  }
  // Whatever comes next is not a wall of the first room.
  EXPECT_FALSE(is_wall(level.entities[28]) &&
               level.rooms[0].contains(level.entities[28].x, level.entities[28].y) &&
               level.entities[28].y != 3);
}

TEST(Generator, DrawsInTheDocumentedOrder) {
  // Replays the draws of the first two rooms by hand and checks where the
  // second room, its door and its item end up.
  const std::uint64_t seed = 77;
  RandomSource replay = RandomSource::seeded(seed);
  EXPECT_EQ(replay.roll_below(1), 0U);  // the first room's doorway pick
  const std::uint32_t apple = replay.roll_below(100);
  std::optional<Cell> apple_cell;
  if (apple >= 31) {
    // The first room is empty inside, so the first scatter attempt wins.
    const std::int32_t a = replay.roll_magnitude_below(6);
    const std::int32_t b = replay.roll_magnitude_below(2);
    apple_cell = Cell{-1 + 2 + a, 2 + b};
  }
  const std::array<Cell, 4> doorways{Cell{4, 0}, Cell{-1, 3}, Cell{9, 3}, Cell{4, 6}};
  const std::array<Cell, 4> corners{Cell{-1, -6}, Cell{-11, 0}, Cell{9, 0}, Cell{-1, 6}};
  const std::uint32_t k = replay.roll_below(4);
  const std::uint32_t row = replay.roll_below(4);
  const std::array<ItemKind, 4> pool{ItemKind::Sword, ItemKind::Shield, ItemKind::Hammer,
                                     ItemKind::Dagger};

  const GeneratedLevel level = level_for(seed, 1);
  std::size_t next = 28;
  if (apple_cell) {
    EXPECT_EQ(level.entities[next].item, ItemKind::Apple);
    EXPECT_EQ((Cell{level.entities[next].x, level.entities[next].y}), *apple_cell);
    ++next;
  }
  const Entity& door = level.entities[next];
  EXPECT_TRUE(door.door);
  EXPECT_EQ((Cell{door.x, door.y}), doorways[k]);
  EXPECT_EQ((Cell{level.rooms[1].x, level.rooms[1].y}), corners[k]);
  const auto item = std::find_if(level.entities.begin(), level.entities.end(), [](const Entity& e) {
    return e.item && e.item != ItemKind::Apple;
  });
  ASSERT_NE(item, level.entities.end());
  EXPECT_EQ(item->item, pool[row]);
  EXPECT_EQ((Cell{item->x, item->y}), (Cell{corners[k].first + 5, corners[k].second + 3}));
}

// Index of the first closing wall: the walls after the last room's content.
std::size_t closing_start(const GeneratedLevel& level) {
  std::size_t k = level.entities.size();
  while (k > 0 && is_wall(level.entities[k - 1]))
    --k;
  return k;
}

TEST(Generator, RoomReachedThroughADoorwayLaysNoWallOnTheSharedSide) {
  // A level whose second room was reached through the first room's right
  // doorway: the shared column x = 9 keeps the first room's six walls and
  // gains only the door.
  std::optional<GeneratedLevel> found;
  for (std::uint64_t seed = 0; seed < 200 && !found; ++seed) {
    GeneratedLevel level = level_for(seed, 1);
    if (level.rooms[1] == Rect{9, 0, 11, 7}) found = std::move(level);
  }
  ASSERT_TRUE(found);
  std::map<std::int32_t, std::vector<std::size_t>> on_column;
  for (std::size_t k = 0; k < closing_start(*found); ++k) {
    const Entity& e = found->entities[k];
    if (e.x == 9 && e.y >= 0 && e.y <= 6) on_column[e.y].push_back(k);
  }
  for (std::int32_t y = 0; y <= 6; ++y) {
    ASSERT_EQ(on_column[y].size(), 1U) << y;
    const Entity& e = found->entities[on_column[y][0]];
    if (y == 3) {
      EXPECT_TRUE(e.door);
    } else {
      EXPECT_TRUE(is_wall(e));
      EXPECT_LT(on_column[y][0], 28U);  // laid by the first room
    }
  }
}

// Seeds whose level-1 item room offers a given row with no item held.
std::optional<std::uint64_t> seed_offering(ItemKind kind, std::int32_t depth) {
  for (std::uint64_t seed = 0; seed < 2000; ++seed) {
    const GeneratedLevel level = level_for(seed, depth);
    const auto item =
        std::find_if(level.entities.begin(), level.entities.end(),
                     [](const Entity& e) { return e.item && e.item != ItemKind::Apple; });
    if (item != level.entities.end() && item->item == kind) return seed;
  }
  return std::nullopt;
}

ItemKind first_item(const GeneratedLevel& level) {
  const auto item = std::find_if(level.entities.begin(), level.entities.end(), [](const Entity& e) {
    return e.item && e.item != ItemKind::Apple;
  });
  return *item->item;
}

TEST(Generator, HeldItemsAreRerolledToTheNextRow) {
  const std::optional<std::uint64_t> seed = seed_offering(ItemKind::Hammer, 1);
  ASSERT_TRUE(seed);
  // Row 2 (Hammer) is held, row 3 (Dagger) is held, row 0 wraps round.
  EXPECT_EQ(first_item(level_for(*seed, 1, {ItemKind::Hammer, ItemKind::Dagger})), ItemKind::Sword);
  EXPECT_EQ(first_item(level_for(*seed, 1, {ItemKind::Hammer, std::nullopt})), ItemKind::Dagger);
  EXPECT_EQ(first_item(level_for(*seed, 1, {std::nullopt, ItemKind::Dagger})), ItemKind::Hammer);
  // Rerolls draw nothing: the rest of the level is unchanged.
  const GeneratedLevel plain = level_for(*seed, 1);
  const GeneratedLevel rerolled = level_for(*seed, 1, {ItemKind::Hammer, ItemKind::Dagger});
  EXPECT_EQ(plain.rooms, rerolled.rooms);
  EXPECT_EQ(plain.entities.size(), rerolled.entities.size());
}

TEST(Generator, HeldTickStopwatchDoesNotBlockTheTableTockStopwatch) {
  const std::optional<std::uint64_t> seed = seed_offering(ItemKind::StopwatchTock, 3);
  ASSERT_TRUE(seed);
  EXPECT_EQ(first_item(level_for(*seed, 3, {ItemKind::StopwatchTick, std::nullopt})),
            ItemKind::StopwatchTock);
  // The held tock stopwatch does block it; row 6 wraps to row 0.
  EXPECT_EQ(first_item(level_for(*seed, 3, {ItemKind::StopwatchTock, std::nullopt})),
            ItemKind::Sword);
}

bool is_monster(const Entity& e) {
  return e.ai_kind == AiKind::Skeleton || e.ai_kind == AiKind::Zombie;
}
bool is_dragon(const Entity& e) {
  return e.boss;
}
bool is_hole(const Entity& e) {
  return e.hole;
}
bool is_item(const Entity& e) {
  return e.item && e.item != ItemKind::Apple;
}
bool is_skeleton(const Entity& e) {
  return e.ai_kind == AiKind::Skeleton;
}

struct DepthCase {
  std::int32_t depth;
  std::size_t rooms;
  std::size_t max_monsters;
  std::size_t items;
  bool dragon;
};

class LevelContents : public ::testing::TestWithParam<DepthCase> {};

TEST_P(LevelContents, HoldWhatThePlanSays) {
  const DepthCase c = GetParam();
  std::size_t skeletons = 0;
  for (std::uint64_t seed = 0; seed < 40; ++seed) {
    const GeneratedLevel level = level_for(seed, c.depth);
    ASSERT_EQ(level.rooms.size(), c.rooms);
    EXPECT_LE(count_if(level, is_monster), c.max_monsters);
    EXPECT_EQ(count_if(level, is_item), c.items);
    EXPECT_EQ(count_if(level, is_dragon), c.dragon ? 1U : 0U);
    EXPECT_EQ(count_if(level, is_hole), c.dragon ? 0U : 1U);
    skeletons += count_if(level, is_skeleton);
    // The hole or the dragon sits in the centre of the fourth room.
    const auto special = std::find_if(level.entities.begin(), level.entities.end(),
                                      [](const Entity& e) { return e.hole || e.boss; });
    EXPECT_EQ(special->x, level.rooms[3].x + 5);
    EXPECT_EQ(special->y, level.rooms[3].y + 3);
  }
  if (c.depth <= 2) {
    EXPECT_EQ(skeletons, 0U);
  }
  if (c.depth >= 3) {
    EXPECT_GT(skeletons, 0U);
  }
}

INSTANTIATE_TEST_SUITE_P(Depths, LevelContents,
                         ::testing::Values(DepthCase{1, 5, 2, 1, false},
                                           DepthCase{2, 6, 5, 1, false},
                                           DepthCase{3, 7, 6, 2, false},
                                           DepthCase{4, 8, 13, 2, true},
                                           DepthCase{6, 8, 3 + 6 + 9, 2, true}));

TEST(Generator, EveryLevelIsClosedByWallsAndDoors) {
  for (std::int32_t depth = 1; depth <= 5; ++depth) {
    for (std::uint64_t seed = 0; seed < 30; ++seed) {
      const GeneratedLevel level = level_for(seed, depth);
      std::set<Cell> solid;
      for (const Entity& e : level.entities) {
        if (e.solid && !e.health) solid.emplace(e.x, e.y);
      }
      for (const Rect& room : level.rooms) {
        for (std::int32_t c = 0; c < room.w; ++c) {
          for (std::int32_t r = 0; r < room.h; ++r) {
            if (c != 0 && r != 0 && c != room.w - 1 && r != room.h - 1) continue;
            EXPECT_TRUE(solid.contains({room.x + c, room.y + r}))
                << "seed " << seed << " depth " << depth << " cell " << room.x + c << ","
                << room.y + r;
          }
        }
      }
      // The closing walls come last, one per doorway never used.
      EXPECT_TRUE(is_wall(level.entities.back()));
    }
  }
}

TEST(Generator, MonstersAndApplesNeverShareACellWithEarlierEntities) {
  for (std::uint64_t seed = 0; seed < 30; ++seed) {
    const GeneratedLevel level = level_for(seed, 4);
    std::set<Cell> taken;
    for (const Entity& e : level.entities) {
      const bool scattered = is_monster(e) || e.item == ItemKind::Apple;
      if (scattered) {
        EXPECT_FALSE(taken.contains({e.x, e.y})) << seed;
      }
      taken.emplace(e.x, e.y);
    }
  }
}

TEST(Generator, RoomBuiltTwiceOnOneLatticePlaceAddsNoSecondWalls) {
  bool found = false;
  for (std::uint64_t seed = 0; seed < 500 && !found; ++seed) {
    const GeneratedLevel level = level_for(seed, 4);
    std::set<std::pair<std::int32_t, std::int32_t>> corners;
    bool twice = false;
    for (const Rect& r : level.rooms)
      twice |= !corners.emplace(r.x, r.y).second;
    if (!twice) continue;
    found = true;
    EXPECT_LT(corners.size(), level.rooms.size());
    // Walls laid by the rooms are never doubled; only the closing walls
    // (after the last room) and doors may land on a taken cell.
    std::set<Cell> walls;
    for (std::size_t k = 0; k < closing_start(level); ++k) {
      const Entity& e = level.entities[k];
      if (is_wall(e)) {
        EXPECT_TRUE(walls.emplace(e.x, e.y).second) << "seed " << seed;
      }
    }
  }
  EXPECT_TRUE(found) << "no level with a room built twice among the seeds tried";
}

// A generator whose state is later_state after two steps.
RandomSource stepping_back_from(std::uint64_t later_state, std::uint64_t increment) {
  constexpr std::uint64_t kMultiplier = 0x5851f42d4c957f2dULL;
  std::uint64_t inverse = kMultiplier;  // Newton's iteration for the inverse mod 2^64
  for (int k = 0; k < 6; ++k)
    inverse *= 2 - kMultiplier * inverse;
  std::uint64_t state = later_state;
  for (int k = 0; k < 2; ++k)
    state = (state - increment) * inverse;
  return RandomSource{state, increment};
}

TEST(Generator, MagnitudeMinusTwoScattersOntoTheLeftDoorway) {
  // Draws of the first room: doorway pick, apple roll, then the apple's
  // first attempt. A raw 0x80000000 gives a = -2: the column of the left
  // doorway, which is still free.
  const std::uint64_t minus_two_state = (1ULL << 58) | (1ULL << 40);
  ASSERT_EQ(pcg_output(minus_two_state), 0x80000000U);
  for (std::uint64_t increment = 1;; increment += 2) {
    const RandomSource start = stepping_back_from(minus_two_state, increment);
    RandomSource probe = start;
    probe.next_u32();
    const bool apple = probe.roll_below(100) >= 31;
    probe.next_u32();
    const bool lower_row = (probe.next_u32() & 1U) == 1U;
    if (!apple || !lower_row) continue;

    RandomSource rng = start;
    const GeneratedLevel level = generate(rng, 1, {});
    const Entity& dropped = level.entities[28];
    EXPECT_EQ(dropped.item, ItemKind::Apple);
    EXPECT_EQ((Cell{dropped.x, dropped.y}), (Cell{-1, 3}));
    break;
  }
}

TEST(Generator, SameSeedDepthAndItemsGiveTheSameLevel) {
  RandomSource a = RandomSource::seeded(5);
  RandomSource b = RandomSource::seeded(5);
  const GeneratedLevel first = generate(a, 4, {ItemKind::Sword, std::nullopt});
  const GeneratedLevel second = generate(b, 4, {ItemKind::Sword, std::nullopt});
  EXPECT_EQ(first.entities, second.entities);
  EXPECT_EQ(first.rooms, second.rooms);
  EXPECT_EQ(a, b);
}

}  // namespace
}  // namespace cinder
