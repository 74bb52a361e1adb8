// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// The cell index answers exactly what a scan of the entity list answers,
// and a turn played with it is the turn played without.

#include "cindervault/core/world/cell_index.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "checked_build.hpp"
#include "chooser.hpp"
#include "cindervault/core/world/debug_spawn.hpp"
#include "cindervault/core/world/turn.hpp"
#include "test_world.hpp"

namespace cinder {
namespace {

using testing::Chooser;

std::vector<std::size_t> scan_at(const std::vector<Entity>& entities, std::int32_t x,
                                 std::int32_t y) {
  std::vector<std::size_t> found;
  for (std::size_t k = 0; k < entities.size(); ++k) {
    if (entities[k].x == x && entities[k].y == y) found.push_back(k);
  }
  return found;
}

// Every cell of the entities' area, and a ring around it, holds in the index
// exactly the slots a scan finds, in index order.
void expect_agrees(const CellIndex& index, const std::vector<Entity>& entities) {
  ASSERT_TRUE(index.usable());
  std::int32_t min_x = entities[0].x;
  std::int32_t max_x = min_x;
  std::int32_t min_y = entities[0].y;
  std::int32_t max_y = min_y;
  for (const Entity& e : entities) {
    min_x = std::min(min_x, e.x);
    max_x = std::max(max_x, e.x);
    min_y = std::min(min_y, e.y);
    max_y = std::max(max_y, e.y);
  }
  std::vector<std::size_t> found;
  for (std::int32_t y = min_y - 12; y <= max_y + 12; ++y) {
    for (std::int32_t x = min_x - 12; x <= max_x + 12; ++x) {
      index.slots_at(x, y, found);
      ASSERT_EQ(found, scan_at(entities, x, y)) << "cell " << x << ", " << y;
    }
  }
}

// A level with a crowd of debug monsters around the player, who cannot die.
World crowded_world(std::uint64_t seed, Chooser& choose, int monsters) {
  World world = new_world(seed);
  world.entities[0].health->hp = 1'000'000;
  const DebugMonster kinds[] = {DebugMonster::Skeleton, DebugMonster::Zombie, DebugMonster::Dragon};
  for (int k = 0; k < monsters; ++k)
    spawn_debug_monster(world, kinds[choose.below(3)]);
  return world;
}

Action any_action(Chooser& choose) {
  return static_cast<Action>(choose.below(7));
}

TEST(CellIndex, AgreesWithAScanAfterTurnsAndMoves) {
  for (std::uint64_t seed = 0; seed < 4; ++seed) {
    Chooser choose{seed};
    World world = crowded_world(seed, choose, 60);
    for (int turn = 0; turn < 40; ++turn)
      take_turn(world, any_action(choose), true, CellLookup::Index);
    std::optional<CellIndex> index = CellIndex::build(world.entities);
    ASSERT_TRUE(index);
    expect_agrees(*index, world.entities);

    // Moves in every direction, and spawns into new slots, kept as they go.
    for (int step = 0; step < 300; ++step) {
      const auto k = static_cast<std::size_t>(choose.below(world.entities.size() + 1));
      if (k == world.entities.size()) {
        world.entities.push_back(
            place(templates::fire(), world.entities[0].x, world.entities[0].y));
      } else {
        world.entities[k].x += static_cast<std::int32_t>(choose.below(3)) - 1;
        world.entities[k].y += static_cast<std::int32_t>(choose.below(3)) - 1;
      }
      index->update(k, world.entities[k].x, world.entities[k].y);
    }
    expect_agrees(*index, world.entities);
  }
}

// What may happen to the entities between two turns without the index
// being told: a debug spawn, a player's step, a whole new level. A kept
// index brought up to date must answer what a fresh one would.
enum class Change : std::uint8_t { Moves, NewSlots, ReusedSlots, NewLevel };

void apply(Change change, World& world, Chooser& choose) {
  std::vector<Entity>& entities = world.entities;
  switch (change) {
    case Change::Moves:
      // A cell at most, within the grid's margin; many stay where they are.
      for (Entity& e : entities) {
        e.x += static_cast<std::int32_t>(choose.below(3)) - 1;
        e.y += static_cast<std::int32_t>(choose.below(3)) - 1;
      }
      break;
    case Change::NewSlots:
      for (int k = 0; k < 30; ++k)
        spawn_debug_monster(world, DebugMonster::Zombie);
      break;
    case Change::ReusedSlots:
      for (std::size_t k = 1; k < entities.size(); k += 3)
        remove_entity(world, k);
      for (int k = 0; k < 30; ++k)
        spawn_debug_monster(world, DebugMonster::Skeleton);
      break;
    case Change::NewLevel:
      next_level(world);
      break;
  }
}

TEST(CellIndex, SyncFollowsWhateverChangedSinceItLastLooked) {
  for (const Change change :
       {Change::Moves, Change::NewSlots, Change::ReusedSlots, Change::NewLevel}) {
    for (std::uint64_t seed = 0; seed < 3; ++seed) {
      SCOPED_TRACE(::testing::Message()
                   << "change " << static_cast<int>(change) << ", seed " << seed);
      Chooser choose{seed};
      World world = crowded_world(seed, choose, 80);
      std::optional<CellIndex> index = CellIndex::build(world.entities);
      ASSERT_TRUE(index);
      apply(change, world, choose);
      if (!index->sync(traces_of(world.entities))) {
        // Only a level of other bounds may refuse; a fresh build then serves.
        ASSERT_EQ(change, Change::NewLevel);
        index = CellIndex::build(world.entities);
        ASSERT_TRUE(index);
      }
      expect_agrees(*index, world.entities);
    }
  }
}

TEST(CellIndex, SyncRefusesWhatItCannotFollow) {
  std::vector<Entity> entities = testing::entities_with_player(2, 3);
  for (std::int32_t k = 0; k < 5; ++k)
    entities.push_back(place(templates::skeleton(), 4 + k, 4));
  const std::optional<CellIndex> built = CellIndex::build(entities);
  ASSERT_TRUE(built);

  std::vector<Entity> far = entities;
  far[3].x = 100'000;
  std::vector<Entity> fewer = entities;
  fewer.pop_back();
  for (const std::vector<Entity>* now : {&far, &fewer}) {
    CellIndex index = *built;
    EXPECT_FALSE(index.sync(traces_of(*now)));
  }
  CellIndex unusable = *built;
  unusable.update(1, -100'000, 4);
  EXPECT_FALSE(unusable.sync(traces_of(entities)));
}

TEST(CellIndex, AnEntityFarOutsideMakesItUnusable) {
  std::vector<Entity> entities = testing::entities_with_player(2, 3);
  entities.push_back(place(templates::skeleton(), 4, 4));
  std::optional<CellIndex> index = CellIndex::build(entities);
  ASSERT_TRUE(index);
  index->update(1, 4, 5);
  EXPECT_TRUE(index->usable());
  index->update(1, 100'000, 4);
  EXPECT_FALSE(index->usable());
  // Entities spread too far apart for a grid get no index at all.
  entities[1].x = 1'000'000;
  EXPECT_FALSE(CellIndex::build(entities));
}

void expect_same_world(const World& a, const World& b) {
  ASSERT_EQ(a.entities, b.entities);
  ASSERT_EQ(a.previous_entities, b.previous_entities);
  ASSERT_EQ(a.seen_rooms, b.seen_rooms);
  ASSERT_EQ(a.behaviours.size(), b.behaviours.size());
  for (std::size_t i = 0; i < a.behaviours.size(); ++i) {
    ASSERT_EQ(a.behaviours[i].has_value(), b.behaviours[i].has_value()) << i;
    if (!a.behaviours[i]) continue;
    EXPECT_EQ(a.behaviours[i]->sprite_frame(i, a.entities),
              b.behaviours[i]->sprite_frame(i, b.entities))
        << i;
  }
}

TEST(TakeTurn, PlaysTheSameWithACellIndexAsWithScans) {
  // Crowds of every kind on the debug cell beside the player: moves blocked
  // by the crowd, hits on stacked cells, dragons' fire reusing removed
  // slots, the player opening doors and picking things up.
  const std::uint64_t seeds = testing::kCheckedBuild ? 3 : 12;
  for (std::uint64_t seed = 0; seed < seeds; ++seed) {
    SCOPED_TRACE(::testing::Message() << "seed " << seed);
    Chooser choose{seed};
    World scanned = crowded_world(seed * 31 + 5, choose, 40);
    World indexed = scanned;
    for (int step = 0; step < 300; ++step) {
      if (choose.below(20) == 0) {
        const auto monster = static_cast<DebugMonster>(choose.below(3));
        ASSERT_EQ(spawn_debug_monster(scanned, monster), spawn_debug_monster(indexed, monster));
        continue;
      }
      const Action action = any_action(choose);
      const bool debug = choose.below(2) == 0;
      take_turn(scanned, action, debug, CellLookup::Scan);
      take_turn(indexed, action, debug, CellLookup::Index);
      expect_same_world(scanned, indexed);
      // The index the world keeps for its next turn is the one a fresh
      // build would give.
      if (step % 50 == 49 && indexed.cell_index)
        expect_agrees(*indexed.cell_index, indexed.entities);
      if (::testing::Test::HasFailure()) return;
    }
  }
}

}  // namespace
}  // namespace cinder
