// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include "cindervault/core/monsters/behaviour.hpp"

#include <gtest/gtest.h>

#include "test_world.hpp"

namespace cinder {
namespace {

using testing::entities_with_player;

// Drives one monster at a time, without playing whole turns, and checks what it does and which
// sprite frame it shows. The player sits in slot 0 with 12 hit points and the monster in slot 1,
// which is why act and sprite_frame are given 1; walls are added behind them. act changes both the
// entities and the behaviour's own state, such as the patrol step, the acted flag or the fire's
// age, so consecutive calls build on each other.
std::vector<Entity> with_monster(const Entity& tmpl, std::int32_t mx, std::int32_t my,
                                 std::int32_t px, std::int32_t py) {
  std::vector<Entity> entities = entities_with_player(px, py);
  entities.push_back(place(tmpl, mx, my));
  return entities;
}

TEST(MakeBehaviour, OneKindPerAiKindAndNoneOtherwise) {
  EXPECT_TRUE(std::holds_alternative<SkeletonBehaviour>(make_behaviour(AiKind::Skeleton)->state()));
  EXPECT_TRUE(std::holds_alternative<ZombieBehaviour>(make_behaviour(AiKind::Zombie)->state()));
  EXPECT_TRUE(std::holds_alternative<DragonBehaviour>(make_behaviour(AiKind::Dragon)->state()));
  EXPECT_TRUE(std::holds_alternative<FireBehaviour>(make_behaviour(AiKind::Fire)->state()));
  // No AI means an empty result, not a behaviour that does nothing.
  EXPECT_FALSE(make_behaviour(AiKind::None));
}

TEST(Skeleton, PatrolsALoopBackToItsStart) {
  // The player is far away, so neither an attack nor a flight interrupts the patrol.
  std::vector<Entity> entities = with_monster(templates::skeleton(), 5, 5, 50, 50);
  SkeletonBehaviour skeleton;
  // Right, right, up, left, down, left, up, down: the moves cancel out, so eight steps end at (5,
  // 5) and the step counter wraps to 0.
  const std::array<std::pair<std::int32_t, std::int32_t>, 8> cells{
      {{6, 5}, {7, 5}, {7, 4}, {6, 4}, {6, 5}, {5, 5}, {5, 4}, {5, 5}}};
  for (std::size_t k = 0; k < cells.size(); ++k) {
    EXPECT_FALSE(skeleton.act(1, entities));
    EXPECT_EQ((std::pair{entities[1].x, entities[1].y}), cells[k]) << k;
  }
  EXPECT_EQ(skeleton.patrol_step, 0U);
}

TEST(Skeleton, BlockedPatrolStepStillAdvances) {
  std::vector<Entity> entities = with_monster(templates::skeleton(), 5, 5, 50, 50);
  // Stands on the first cell of the patrol.
  entities.push_back(place(templates::wall(), 6, 5));
  SkeletonBehaviour skeleton;
  skeleton.act(1, entities);
  EXPECT_EQ(entities[1].x, 5);
  EXPECT_EQ(skeleton.patrol_step, 1U);
}

TEST(Skeleton, AttacksAPlayerBesideIt) {
  std::vector<Entity> entities = with_monster(templates::skeleton(), 5, 5, 5, 6);
  SkeletonBehaviour skeleton;
  skeleton.act(1, entities);
  EXPECT_EQ(entities[0].health->hp, 10);
  // An attack takes the place of the patrol step, so the loop later resumes where it stopped.
  EXPECT_EQ(skeleton.patrol_step, 0U);
  EXPECT_EQ((std::pair{entities[1].x, entities[1].y}), (std::pair{5, 5}));
}

TEST(Skeleton, HurtFleesANearPlayerAndNeverAttacks) {
  // The player's cell, then the cell where the skeleton must end after starting at (5, 5).
  struct Case {
    std::int32_t px, py;
    std::int32_t ex, ey;
  };
  const std::vector<Case> cases{
      {7, 5, 4, 5},  // two right: steps left
      {5, 3, 5, 6},  // two up: steps down
      {8, 5, 5, 5},  // three away: stays
      {6, 5, 4, 5},  // beside: flees instead of attacking
  };
  for (const Case& c : cases) {
    std::vector<Entity> entities = with_monster(templates::skeleton(), 5, 5, c.px, c.py);
    entities[1].health->hp = 5;
    SkeletonBehaviour skeleton;
    skeleton.act(1, entities);
    EXPECT_EQ((std::pair{entities[1].x, entities[1].y}), (std::pair{c.ex, c.ey}));
    EXPECT_EQ(entities[0].health->hp, 12);
    // A hurt skeleton does not patrol either, even when the player is too far away to flee from.
    EXPECT_EQ(skeleton.patrol_step, 0U);
  }
}

TEST(Skeleton, SpriteFrameShowsHurtThenBesideThenStanding) {
  SkeletonBehaviour skeleton;
  std::vector<Entity> entities = with_monster(templates::skeleton(), 5, 5, 6, 5);
  EXPECT_EQ(skeleton.sprite_frame(1, entities), (SpriteFrame{1, false}));
  entities[1].health->hp = 5;
  // The player is still beside it, so being hurt wins over being beside.
  EXPECT_EQ(skeleton.sprite_frame(1, entities), (SpriteFrame{2, false}));
  entities[1].health->hp = 0;  // a corpse is hurt too
  EXPECT_EQ(skeleton.sprite_frame(1, entities), (SpriteFrame{2, false}));
  // Diagonal cells do not count as beside.
  entities = with_monster(templates::skeleton(), 5, 5, 6, 6);
  EXPECT_EQ(skeleton.sprite_frame(1, entities), (SpriteFrame{0, false}));
}

TEST(Zombie, AttacksThenRestsEvenWithThePlayerStillBeside) {
  std::vector<Entity> entities = with_monster(templates::zombie(), 5, 5, 4, 5);
  ZombieBehaviour zombie;
  zombie.act(1, entities);
  EXPECT_EQ(entities[0].health->hp, 10);
  EXPECT_TRUE(zombie.acted);
  // The set flag makes this a rest: it is cleared and nobody is hit, so the hit points go 10, 10,
  // 8.
  zombie.act(1, entities);
  EXPECT_EQ(entities[0].health->hp, 10);
  EXPECT_FALSE(zombie.acted);
  zombie.act(1, entities);
  EXPECT_EQ(entities[0].health->hp, 8);
}

TEST(Zombie, ShufflesTowardAPlayerWithinFour) {
  // The player is 4 across and 3 up: in range although the sum is 7, and the step goes along the
  // longer axis.
  std::vector<Entity> entities = with_monster(templates::zombie(), 5, 5, 9, 2);
  ZombieBehaviour zombie;
  zombie.act(1, entities);
  EXPECT_EQ((std::pair{entities[1].x, entities[1].y}), (std::pair{6, 5}));
  entities[0].x = 11;  // now out of range
  // Skips the rest turn, so that only the distance can keep the zombie still.
  zombie.acted = false;
  zombie.act(1, entities);
  EXPECT_EQ(entities[1].x, 6);
  // The turn counts as used even though nothing was done.
  EXPECT_TRUE(zombie.acted);
}

TEST(Zombie, BlockedStepIsNotRetried) {
  std::vector<Entity> entities = with_monster(templates::zombie(), 5, 5, 5, 2);
  entities.push_back(place(templates::wall(), 5, 4));
  ZombieBehaviour zombie;
  zombie.act(1, entities);
  // It neither tries a way around the wall nor keeps its turn for later.
  EXPECT_EQ((std::pair{entities[1].x, entities[1].y}), (std::pair{5, 5}));
  EXPECT_TRUE(zombie.acted);
}

TEST(Zombie, SpriteFrameFollowsActedAndLife) {
  std::vector<Entity> entities = with_monster(templates::zombie(), 5, 5, 9, 9);
  ZombieBehaviour zombie;
  EXPECT_EQ(zombie.sprite_frame(1, entities), (SpriteFrame{1, true}));
  zombie.acted = true;
  EXPECT_EQ(zombie.sprite_frame(1, entities), (SpriteFrame{0, false}));
  entities[1].health->hp = 0;
  // acted is still true here, so death decides the frame.
  EXPECT_EQ(zombie.sprite_frame(1, entities), (SpriteFrame{1, true}));
}

TEST(Fire, WarnsBurnsTwiceAndGoesOut) {
  std::vector<Entity> entities = with_monster(templates::fire(), 3, 3, 3, 3);
  Behaviour fire{FireBehaviour{}};
  EXPECT_EQ(fire.sprite_frame(1, entities), (SpriteFrame{4, false}));  // age 0: nothing
  // Three turns of warning, two of burning, then an empty cell for two.
  const std::array<SpriteFrame, 7> frames{
      {{0, false}, {1, false}, {2, false}, {3, false}, {3, true}, {4, false}, {4, false}}};
  // The fourth and fifth turns burn for 3 each: 12, 9, 6.
  const std::array<std::int32_t, 7> hp{12, 12, 12, 9, 6, 6, 6};
  for (std::size_t turn = 0; turn < 7; ++turn) {
    EXPECT_FALSE(fire.act(1, entities));
    EXPECT_EQ(fire.sprite_frame(1, entities), frames[turn]) << turn;
    EXPECT_EQ(entities[0].health->hp, hp[turn]) << turn;
    // The fire outlasts its flames by one turn and is removed on the seventh.
    EXPECT_EQ(entities[1].removed, turn == 6) << turn;
  }
}

TEST(Fire, ShieldTakesTheEdgeOff) {
  std::vector<Entity> entities = with_monster(templates::fire(), 3, 3, 3, 3);
  entities[0].inventory->slots[0] = ItemKind::Shield;
  // Age 3 is the end of the warning, so the next act burns: 1 point with the shield instead of 3.
  FireBehaviour fire{3};
  fire.act(1, entities);
  EXPECT_EQ(entities[0].health->hp, 11);
}

}  // namespace
}  // namespace cinder
