// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include "cindervault/core/monsters/movement.hpp"

#include <gtest/gtest.h>

#include "test_world.hpp"

namespace cinder {
namespace {

using testing::entities_with_player;
using Cell = std::pair<std::int32_t, std::int32_t>;

// The mover is index 1 at (3, 3) and steps right onto (4, 3), where index 2 holds the entity under
// test. A refused move must leave the mover at x = 3.
TEST(TryMove, OnlySolidLivingThingsBlock) {
  struct Case {
    Entity on_target;
    bool moves;
  };
  // The corpse and the open door below both keep their solid flag. Only the 0 hp of the one and
  // the removed flag of the other let the mover through.
  Entity corpse = templates::skeleton();
  corpse.health->hp = 0;
  Entity open_door = templates::door();
  open_door.removed = true;
  const std::vector<Case> cases{
      {corpse, true},
      {templates::fire(), true},
      {templates::item(ItemKind::Sword), true},
      {templates::hole(), true},
      {open_door, true},
      {templates::wall(), false},
      {templates::door(), false},
      {templates::zombie(), false},
      {templates::player(), false},
  };
  for (const Case& c : cases) {
    std::vector<Entity> entities = entities_with_player(9, 9);
    entities.push_back(place(templates::skeleton(), 3, 3));
    entities.push_back(place(c.on_target, 4, 3));
    EXPECT_EQ(try_move(1, entities, 1, 0), c.moves);
    EXPECT_EQ(entities[1].x, c.moves ? 4 : 3);
    EXPECT_EQ(entities[2].x, 4);  // what lies there stays
  }
}

// Here the blocker is at index 0, ahead of the mover in the list, whereas the table above puts it
// behind.
TEST(TryMove, ThePlayerBlocksAMonster) {
  std::vector<Entity> entities = entities_with_player(4, 3);
  entities.push_back(place(templates::zombie(), 3, 3));
  EXPECT_FALSE(try_move(1, entities, 1, 0));
}

TEST(StepTowardPlayer, ReachIsASquareAndTiesGoVertical) {
  struct Case {
    std::int32_t px, py, range;
    std::optional<Step> expected;
  };
  // The monster stands at (10, 10) and y grows downward. Reach is the larger of the two distances:
  // (14, 14) is 4 away both ways and within range 4, while (15, 10) is 5 away and gives nullopt. A
  // zero step differs from nullopt: the player is in reach, but there is nowhere to go.
  const std::vector<Case> cases{
      {13, 7, 4, Step{0, -1}},  // 3 right, 3 up: a tie
      {14, 7, 4, Step{1, 0}},   // 4 right, 3 up
      {15, 10, 4, std::nullopt}, {14, 14, 4, Step{0, 1}},  {6, 10, 4, Step{-1, 0}},
      {10, 10, 4, Step{0, 0}},  // on the player's cell
      {10, 8, 2, Step{0, -1}},   {10, 7, 2, std::nullopt}, {12, 10, 2, Step{1, 0}},
  };
  for (const Case& c : cases) {
    std::vector<Entity> entities = entities_with_player(c.px, c.py);
    entities.push_back(place(templates::zombie(), 10, 10));
    EXPECT_EQ(step_toward_player(1, entities, c.range), c.expected) << c.px << "," << c.py;
  }
}

// The two distances must add up to exactly 1: (4, 4) gives 2 and the shared cell (5, 5) gives 0,
// so neither counts.
TEST(BesidePlayer, OnlyTheFourOrthogonalNeighbours) {
  const std::vector<std::pair<Cell, bool>> cases{
      {{5, 4}, true},  {{5, 6}, true},  {{4, 5}, true},  {{6, 5}, true},
      {{4, 4}, false}, {{6, 6}, false}, {{5, 5}, false}, {{5, 7}, false},
  };
  for (const auto& [player, beside] : cases) {
    std::vector<Entity> entities = entities_with_player(player.first, player.second);
    entities.push_back(place(templates::skeleton(), 5, 5));
    EXPECT_EQ(beside_player(1, entities), beside) << player.first << "," << player.second;
  }
}

}  // namespace
}  // namespace cinder
