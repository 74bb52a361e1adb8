// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "cindervault/core/monsters/behaviour.hpp"
#include "test_world.hpp"

namespace cinder {
namespace {

using testing::entities_with_player;

// The player is at index 0 and the dragon at index 1, always starting on (10, 10). The tests pass
// that 1 to act() and sprite_frame().
std::vector<Entity> dragon_and_player(std::int32_t px, std::int32_t py) {
  std::vector<Entity> entities = entities_with_player(px, py);
  entities.push_back(place(templates::dragon(), 10, 10));
  return entities;
}

TEST(Dragon, ChargesANearPlayerNextTurnTiesGoingVertical) {
  std::vector<Entity> entities = dragon_and_player(6, 6);  // 4 left, 4 up
  DragonBehaviour dragon;
  EXPECT_FALSE(dragon.act(1, entities));
  // A charge holds its direction and the steps left. Both distances are 4, and the tie goes to the
  // vertical axis, so the dragon heads up, towards smaller y.
  EXPECT_EQ(dragon.charge, (Charge{0, -1, 5}));
  EXPECT_EQ(entities[1].y, 10);  // the first step comes next turn
  EXPECT_EQ(dragon.sprite_frame(1, entities), (SpriteFrame{1, true}));
}

TEST(Dragon, ChargeKeepsItsLineForFiveStepsThenDecidesAgain) {
  std::vector<Entity> entities = dragon_and_player(13, 10);
  DragonBehaviour dragon;
  dragon.act(1, entities);
  ASSERT_EQ(dragon.charge, (Charge{1, 0, 5}));
  EXPECT_EQ(dragon.sprite_frame(1, entities), (SpriteFrame{1, false}));
  // The direction was fixed when the charge was decided, so moving the player neither turns nor
  // ends it. It also clears the cell at x = 13, which would otherwise block the third step.
  entities[0].y = 30;  // the player steps far aside
  for (std::int32_t step = 1; step <= 5; ++step) {
    dragon.act(1, entities);
    EXPECT_EQ(entities[1].x, 10 + step);
  }
  EXPECT_FALSE(dragon.charge);
  // Next turn it decides again: the player is far, so it breathes.
  EXPECT_TRUE(dragon.act(1, entities));
  EXPECT_TRUE(dragon.breath);
}

TEST(Dragon, BlockedChargeHitsThePlayerAndStops) {
  std::vector<Entity> entities = dragon_and_player(13, 10);
  DragonBehaviour dragon;
  dragon.act(1, entities);  // decides
  // These two calls are the steps to x = 11 and x = 12, next to the player. No damage falls until
  // a step is blocked.
  dragon.act(1, entities);
  dragon.act(1, entities);
  EXPECT_EQ(entities[1].x, 12);
  EXPECT_EQ(entities[0].health->hp, 12);
  dragon.act(1, entities);  // blocked by the player on the third step
  EXPECT_EQ(entities[1].x, 12);
  // The full hit of 5 lands without the dragon moving, and the charge ends with its remaining
  // steps unused.
  EXPECT_EQ(entities[0].health->hp, 7);
  EXPECT_FALSE(dragon.charge);
}

TEST(Dragon, BlockedChargeAgainstAShieldOrAWall) {
  std::vector<Entity> entities = dragon_and_player(12, 10);
  entities[0].inventory->slots[1] = ItemKind::Shield;
  // Starting with a charge already set skips the deciding turn, so the first act() is already a
  // step.
  DragonBehaviour dragon{Charge{1, 0, 5}, std::nullopt};
  dragon.act(1, entities);
  // The first step reached x = 11; this one is blocked by the player at 12. The shield halves 5 to
  // 2, which leaves 10.
  dragon.act(1, entities);
  EXPECT_EQ(entities[0].health->hp, 10);

  std::vector<Entity> walled = dragon_and_player(30, 30);
  // The wall stands on the very first cell of the charge, so the dragon never moves. The player,
  // far away, loses nothing.
  walled.push_back(place(templates::wall(), 11, 10));
  DragonBehaviour blocked{Charge{1, 0, 5}, std::nullopt};
  blocked.act(1, walled);
  EXPECT_EQ(walled[1].x, 10);
  EXPECT_FALSE(blocked.charge);
  EXPECT_EQ(walled[0].health->hp, 12);
}

TEST(Dragon, BreathesAtAFarPlayerFacingItsSide) {
  struct Case {
    std::int32_t px;
    std::int32_t facing;
  };
  // The player is 20 rows below in each case, so only the column decides the facing. In the
  // dragon's own column, x = 10, it faces right.
  for (const Case c : {Case{10, 1}, Case{30, 1}, Case{-5, -1}}) {
    std::vector<Entity> entities = dragon_and_player(c.px, 30);
    DragonBehaviour dragon;
    const ActResult fire = dragon.act(1, entities);
    ASSERT_TRUE(fire);
    EXPECT_EQ(dragon.breath, (Breath{0, c.facing}));
    EXPECT_EQ(*fire, fire_pattern(10, 10, c.facing));
  }
}

TEST(Dragon, HurtDragonBreathesEvenAtANearPlayer) {
  std::vector<Entity> entities = dragon_and_player(9, 10);
  // 18 is half of the dragon's 36 hit points. At full health a player this close would be charged
  // instead.
  entities[1].health->hp = 18;
  DragonBehaviour dragon;
  EXPECT_TRUE(dragon.act(1, entities));
  EXPECT_EQ(dragon.breath, (Breath{0, -1}));
}

TEST(Dragon, FirePatternIsNineteenCellsRowByRow) {
  // Five rows of four columns, minus the dragon's own cell, make 19. Row 10 therefore holds only
  // three cells, at indices 8 to 10, and row 11 starts at index 11.
  const std::vector<Entity> right = fire_pattern(10, 10, 1);
  ASSERT_EQ(right.size(), 19U);
  EXPECT_EQ((std::pair{right[0].x, right[0].y}), (std::pair{10, 8}));
  EXPECT_EQ((std::pair{right[3].x, right[3].y}), (std::pair{13, 8}));
  EXPECT_EQ((std::pair{right[8].x, right[8].y}), (std::pair{11, 10}));  // own cell skipped
  EXPECT_EQ((std::pair{right[18].x, right[18].y}), (std::pair{13, 12}));
  // Facing left covers x = 7 to 10, still listed from low x to high. The skipped cell now ends its
  // row, so index 10 is (9, 10).
  const std::vector<Entity> left = fire_pattern(10, 10, -1);
  EXPECT_EQ((std::pair{left[0].x, left[0].y}), (std::pair{7, 8}));
  EXPECT_EQ((std::pair{left[10].x, left[10].y}), (std::pair{9, 10}));
  EXPECT_EQ((std::pair{left[11].x, left[11].y}), (std::pair{7, 11}));
  EXPECT_EQ((std::pair{left[18].x, left[18].y}), (std::pair{10, 12}));
  for (const Entity& fire : left) {
    EXPECT_EQ(fire.ai_kind, AiKind::Fire);
    EXPECT_EQ(fire.damage, 3);
  }
}

TEST(Dragon, BreathTimelineOfSixTurns) {
  std::vector<Entity> entities = dragon_and_player(9, 10);  // beside it, yet resting
  entities[1].health->hp = 10;
  DragonBehaviour dragon;
  dragon.act(1, entities);  // turn 0: breathes
  // Entry n is the frame shown after turn n: five turns on frame 2, then one on frame 3.
  const std::array<SpriteFrame, 6> frames{
      {{2, true}, {2, true}, {2, true}, {2, true}, {2, true}, {3, true}}};
  EXPECT_EQ(dragon.sprite_frame(1, entities), frames[0]);
  for (std::size_t turn = 1; turn <= 5; ++turn) {
    // Fire is returned only on the turn the breath starts. Until it ends the dragon neither moves
    // on to a new decision nor hits the player beside it.
    EXPECT_FALSE(dragon.act(1, entities));
    EXPECT_EQ(dragon.sprite_frame(1, entities), frames[turn]) << turn;
  }
  // Ending the breath uses up a whole turn, so the next fire comes one act() later.
  EXPECT_FALSE(dragon.act(1, entities));  // turn 6: the breath ends
  EXPECT_EQ(dragon.sprite_frame(1, entities), (SpriteFrame{0, false}));
  EXPECT_EQ(entities[0].health->hp, 12);
  EXPECT_TRUE(dragon.act(1, entities));  // turn 7: decides again
}

}  // namespace
}  // namespace cinder
