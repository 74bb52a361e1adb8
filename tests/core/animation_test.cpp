// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include "cindervault/core/world/animation.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "cindervault/core/world/turn.hpp"
#include "test_world.hpp"

namespace cinder {
namespace {

using testing::add;
using testing::world_with_player;

// Checks how entities slide, fade and tilt after a turn. A test sets up a world, mostly plays a
// turn with take_turn, then steps the animation through frame() and reads the current values. A
// frame draws the time gathered before it and only then adds its own length, so the first frame
// after a turn shows the start of the motion. Motions here take 0.2 s: with frames of 0.1 s the
// second is halfway and the third at the end. The tolerance is for values that rounding may put
// slightly off.
constexpr float kTolerance = 1e-5f;

// One frame of the given length, as the main loop would run it.
void frame(World& world, float elapsed) {
  update_animation(world, elapsed, kAnimationSeconds);
}

TEST(Animation, OneMoveSlidesFromTheOldCell) {
  World world = world_with_player(2, 3);
  take_turn(world, Action::MoveRight, false);
  frame(world, 0.1f);
  EXPECT_FLOAT_EQ(world.entities[0].offset_x.current, -1.0f);
  frame(world, 0.1f);
  // 0.1 of 0.2 s has passed, so half of the one-cell offset is left.
  EXPECT_NEAR(world.entities[0].offset_x.current, -0.5f, kTolerance);
  frame(world, 0.1f);
  EXPECT_FLOAT_EQ(world.entities[0].offset_x.current, 0.0f);
  // Time past the end must not carry the sprite beyond its cell.
  frame(world, 0.5f);
  EXPECT_FLOAT_EQ(world.entities[0].offset_x.current, 0.0f);
  EXPECT_FLOAT_EQ(world.entities[0].offset_y.current, 0.0f);
}

TEST(Animation, SecondMoveContinuesFromWhereTheSpriteIs) {
  World world = world_with_player(2, 3);
  take_turn(world, Action::MoveRight, false);
  frame(world, 0.1f);
  frame(world, 0.1f);  // drawn at -0.5
  take_turn(world, Action::MoveRight, false);
  frame(world, 0.1f);
  // The new cell is one further right, so the -0.5 still to go becomes -1.5 and the sprite does
  // not jump.
  EXPECT_NEAR(world.entities[0].offset_x.start, -1.5f, kTolerance);
  EXPECT_NEAR(world.entities[0].offset_x.current, -1.5f, kTolerance);
  frame(world, 0.1f);
  EXPECT_NEAR(world.entities[0].offset_x.current, -0.75f, kTolerance);
}

TEST(Animation, DeathFadesAndTiltsThenStays) {
  World world = world_with_player(2, 3);
  const std::size_t zombie = add(world, templates::zombie(), 3, 3);
  // One hit point, so that the player's single blow kills.
  world.entities[zombie].health->hp = 1;
  take_turn(world, Action::MoveRight, false);
  ASSERT_FALSE(is_alive(world.entities[zombie]));
  frame(world, 0.1f);
  EXPECT_FLOAT_EQ(world.entities[zombie].alpha.current, 1.0f);
  EXPECT_FLOAT_EQ(world.entities[zombie].angle.current, 0.0f);
  frame(world, 0.1f);
  // Halfway from 1 to the dead alpha of 0.2.
  EXPECT_NEAR(world.entities[zombie].alpha.current, 0.6f, kTolerance);
  EXPECT_NEAR(world.entities[zombie].angle.current, kDeadAngle / 2.0f, kTolerance);
  frame(world, 0.2f);
  EXPECT_FLOAT_EQ(world.entities[zombie].alpha.current, kDeadAlpha);
  EXPECT_FLOAT_EQ(world.entities[zombie].angle.current, kDeadAngle);
  // The next turn keeps the corpse as it is.
  take_turn(world, Action::Wait, false);
  frame(world, 0.0f);
  EXPECT_FLOAT_EQ(world.entities[zombie].alpha.current, kDeadAlpha);
}

TEST(Animation, ComingBackToLifeRisesAgain) {
  World world = world_with_player(2, 3);
  world.entities[0].health->hp = 0;
  take_turn(world, Action::Wait, false);
  world.entities[0].health->hp = 5;  // alive now, dead in the copy
  // Starts the motion over, so the rise is seen from its first frame.
  world.turn_time = 0.0f;
  frame(world, 0.1f);
  EXPECT_FLOAT_EQ(world.entities[0].alpha.current, kDeadAlpha);
  EXPECT_FLOAT_EQ(world.entities[0].angle.current, kDeadAngle);
  frame(world, 0.1f);
  EXPECT_NEAR(world.entities[0].alpha.current, 0.6f, kTolerance);
  frame(world, 0.1f);
  EXPECT_FLOAT_EQ(world.entities[0].alpha.current, 1.0f);
  EXPECT_FLOAT_EQ(world.entities[0].angle.current, 0.0f);
}

TEST(Animation, ZeroOrNegativeDurationJumpsToTheEnd) {
  for (const float duration : {0.0f, -1.0f}) {
    World world = world_with_player(2, 3);
    take_turn(world, Action::MoveDown, false);
    update_animation(world, 0.016f, duration);
    EXPECT_FLOAT_EQ(world.entities[0].offset_y.current, 0.0f);
    // The slide is still set up from the old cell; only the current value skips to the end.
    EXPECT_FLOAT_EQ(world.entities[0].offset_y.start, -1.0f);
  }
}

TEST(Animation, WithoutPreviousEntitiesNothingMoves) {
  World world = world_with_player(2, 3);
  world.previous_entities.reset();
  world.turn_time = 0.0f;
  update_animation(world, 0.5f, kAnimationSeconds);
  // With no earlier state to move from, not even the clock advances.
  EXPECT_EQ(world.turn_time, 0.0f);
}

TEST(Animation, RemovedEntitiesTakeTheDeadLook) {
  World world = world_with_player(2, 3);
  const std::size_t sword = add(world, templates::item(ItemKind::Sword), 2, 3);
  take_turn(world, Action::PickUp, false);
  frame(world, 0.3f);
  // Zero long, but it draws the 0.3 s the frame before added, which is past the end.
  frame(world, 0.0f);
  EXPECT_FLOAT_EQ(world.entities[sword].alpha.current, kDeadAlpha);
}

TEST(Animation, NanGivesTheEnd) {
  World world = world_with_player(2, 3);
  // A new slide continues from the current value, so a NaN left here could otherwise spread from
  // turn to turn.
  world.entities[0].offset_x.current = std::nanf("");
  take_turn(world, Action::Wait, false);
  frame(world, 0.0f);
  EXPECT_FLOAT_EQ(world.entities[0].offset_x.current, 0.0f);
}

}  // namespace
}  // namespace cinder
