// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include "cindervault/core/world/turn.hpp"

#include <gtest/gtest.h>

#include "test_world.hpp"

namespace cinder {
namespace {

using testing::add;
using testing::kTestRoom;
using testing::world_with_player;

// Behaviours are looked up by the entity's own index. If that slot holds another kind of
// behaviour, std::get throws and the test fails.
const SkeletonBehaviour& skeleton_state(const World& world, std::size_t i) {
  return std::get<SkeletonBehaviour>(world.behaviours[i]->state());
}

const FireBehaviour& fire_state(const World& world, std::size_t i) {
  return std::get<FireBehaviour>(world.behaviours[i]->state());
}

// A skeleton far from the player in the test room: it patrols whenever the
// monsters act, so its patrol step counts their turns.
std::size_t add_patroller(World& world) {
  return add(world, templates::skeleton(), 7, 4);
}

TEST(TakeTurn, TracesTheEntitiesAndRestartsTheClock) {
  World world = world_with_player(2, 3);
  // A clock that is not zero makes the restart visible.
  world.turn_time = 3.0f;
  // Copied before the turn, so the check below proves that the traces hold the old positions while
  // the player has already moved to x = 3.
  const std::vector<Entity> before = world.entities;
  take_turn(world, Action::MoveRight, false);
  EXPECT_EQ(*world.previous_entities, traces_of(before));
  EXPECT_EQ(world.turn_time, 0.0f);
  EXPECT_EQ(world.entities[0].x, 3);
}

TEST(TakeTurn, MovesStepByTheirDirection) {
  struct Case {
    Action action;
    std::int32_t x, y;
  };
  // Up lowers y: from (5, 3) it leads to (5, 2).
  for (const Case c : {Case{Action::MoveUp, 5, 2}, Case{Action::MoveDown, 5, 4},
                       Case{Action::MoveRight, 6, 3}, Case{Action::MoveLeft, 4, 3}}) {
    World world = world_with_player(5, 3);
    take_turn(world, c.action, false);
    EXPECT_EQ((std::pair{world.entities[0].x, world.entities[0].y}), (std::pair{c.x, c.y}));
  }
}

TEST(TakeTurn, BumpingAWallCostsATurnAndHarmsNothing) {
  World world = world_with_player(1, 3);
  const std::size_t wall = add(world, templates::wall(), 0, 3);
  const std::size_t skeleton = add_patroller(world);
  take_turn(world, Action::MoveLeft, false);
  EXPECT_EQ(world.entities[0].x, 1);
  EXPECT_TRUE(is_alive(world.entities[wall]));
  // One patrol step shows that the monsters acted, so the bump used up the turn although the
  // player did not move.
  EXPECT_EQ(skeleton_state(world, skeleton).patrol_step, 1U);
}

TEST(TakeTurn, BumpingADoorOpensItAndTheNextMoveGoesThrough) {
  World world = world_with_player(9, 3);
  const std::size_t door = add(world, templates::door(), 10, 3);
  take_turn(world, Action::MoveRight, false);
  EXPECT_TRUE(world.entities[door].removed);
  // The bump only opens the door. The player stays at x = 9 and needs a second move to enter the
  // doorway.
  EXPECT_EQ(world.entities[0].x, 9);
  take_turn(world, Action::MoveRight, false);
  EXPECT_EQ(world.entities[0].x, 10);
}

TEST(TakeTurn, TwoDoorsOnOneCellOpenOneBumpEach) {
  // A doorway the generator used twice holds two doors; each bump opens the
  // first one still closed, so the way is never shut for good.
  World world = world_with_player(9, 3);
  const std::size_t first = add(world, templates::door(), 10, 3);
  const std::size_t second = add(world, templates::door(), 10, 3);
  // The door in the lower slot opens first. The other still blocks the cell, so the player gets
  // through only on the third move.
  take_turn(world, Action::MoveRight, false);
  EXPECT_TRUE(world.entities[first].removed);
  EXPECT_FALSE(world.entities[second].removed);
  EXPECT_EQ(world.entities[0].x, 9);
  take_turn(world, Action::MoveRight, false);
  EXPECT_TRUE(world.entities[second].removed);
  EXPECT_EQ(world.entities[0].x, 9);
  take_turn(world, Action::MoveRight, false);
  EXPECT_EQ(world.entities[0].x, 10);
}

TEST(TakeTurn, BumpingAMonsterAttacksItAndCorpsesCanBeWalkedOver) {
  World world = world_with_player(2, 3);
  const std::size_t zombie = add(world, templates::zombie(), 3, 3);
  // With 2 hp left, one blow brings the zombie to exactly 0. The attack takes the whole command,
  // so the player steps onto the corpse only on the next turn.
  world.entities[zombie].health->hp = 2;
  take_turn(world, Action::MoveRight, false);
  EXPECT_EQ(world.entities[zombie].health->hp, 0);
  EXPECT_EQ(world.entities[0].x, 2);
  take_turn(world, Action::MoveRight, false);
  EXPECT_EQ(world.entities[0].x, 3);
}

TEST(TakeTurn, StunnedPlayerLosesTheCommandButTheTurnGoesOn) {
  World world = world_with_player(2, 3);
  world.entities[0].effects = std::vector<StatusEffect>{{EffectKind::Stunned, 0, 0}};
  const std::size_t skeleton = add_patroller(world);
  take_turn(world, Action::MoveRight, false);
  EXPECT_EQ(world.entities[0].x, 2);
  // The stun is spent within the turn it cost and becomes a cooldown, while the skeleton still
  // takes its own turn.
  EXPECT_EQ(*world.entities[0].effects,
            (std::vector<StatusEffect>{{EffectKind::StunCooldown, 0, 0}}));
  EXPECT_EQ(skeleton_state(world, skeleton).patrol_step, 1U);
}

TEST(TakeTurn, DeadPlayerLosesTheCommandAndMonstersActOn) {
  World world = world_with_player(2, 3);
  world.entities[0].health->hp = 0;
  const std::size_t skeleton = add_patroller(world);
  // The debug flag is on in both turns, so this also shows that the debug heal of Wait does not
  // revive a dead player.
  take_turn(world, Action::MoveRight, true);
  take_turn(world, Action::Wait, true);
  EXPECT_EQ(world.entities[0].x, 2);
  EXPECT_EQ(world.entities[0].health->hp, 0);
  EXPECT_EQ(skeleton_state(world, skeleton).patrol_step, 2U);
}

TEST(TakeTurn, DebugWaitHealsPastMaxAndGarlicPullsItBack) {
  World world = world_with_player(2, 3);
  take_turn(world, Action::Wait, false);
  EXPECT_EQ(world.entities[0].health->hp, 12);
  take_turn(world, Action::Wait, true);
  // Each debug wait adds 1 hp with no upper limit at 12: 13 after the first, 14 after the second.
  take_turn(world, Action::Wait, true);
  EXPECT_EQ(world.entities[0].health->hp, 14);
  // Garlic heals on every attack, even one that hits only a wall.
  world.entities[0].inventory->slots[0] = ItemKind::Garlic;
  add(world, templates::wall(), 3, 3);
  take_turn(world, Action::MoveRight, false);
  // Healing through garlic ends capped at the maximum, so it lowers 14 to 12 here.
  EXPECT_EQ(world.entities[0].health->hp, 12);
}

TEST(TakeTurn, PickUpTakesTheItemUnderThePlayer) {
  World world = world_with_player(2, 3);
  const std::size_t sword = add(world, templates::item(ItemKind::Sword), 2, 3);
  take_turn(world, Action::PickUp, false);
  EXPECT_EQ(world.entities[0].inventory->slots[0], ItemKind::Sword);
  EXPECT_TRUE(world.entities[sword].removed);
}

TEST(TakeTurn, SeenRoomsGrowWithoutRepeats) {
  // The rooms overlap in the column x = 10: the left one covers x from 0 to 10 and the right one
  // from 10 to 20. On the shared column the first room in the list is taken as the player's.
  const Rect left{0, 0, 11, 7};
  const Rect right{10, 0, 11, 7};
  World world = world_with_player(9, 3, {left, right});
  world.seen_rooms = {left};
  take_turn(world, Action::MoveRight, false);  // (10, 3): still the left room first
  EXPECT_EQ(world.seen_rooms, (std::vector<Rect>{left}));
  // The player goes to x = 11, back to 10 and to 11 again. The right room is entered twice but
  // must be listed once.
  take_turn(world, Action::MoveRight, false);
  take_turn(world, Action::MoveLeft, false);
  take_turn(world, Action::MoveRight, false);
  EXPECT_EQ(world.seen_rooms, (std::vector<Rect>{left, right}));
}

TEST(TakeTurn, OutsideEveryRoomNothingActsButEffectsRunDown) {
  World world = world_with_player(40, 40);
  const std::size_t skeleton = add_patroller(world);
  world.entities[skeleton].effects->push_back({EffectKind::Poisoned, 1, 6});
  take_turn(world, Action::Wait, false);
  EXPECT_EQ(skeleton_state(world, skeleton).patrol_step, 0U);
  // The poison took the skeleton from 10 to 9 although it did not act: effects run down without a
  // current room.
  EXPECT_EQ(world.entities[skeleton].health->hp, 9);
  EXPECT_TRUE(world.seen_rooms.empty());
}

TEST(TakeTurn, MonstersOutsideThePlayersRoomAreFrozen) {
  World world = world_with_player(2, 3, {kTestRoom, Rect{10, 0, 11, 7}});
  // This skeleton stands in the second room while the player is in the first, so its patrol step
  // must stay at 0.
  const std::size_t outside = add(world, templates::skeleton(), 15, 3);
  take_turn(world, Action::Wait, false);
  EXPECT_EQ(skeleton_state(world, outside).patrol_step, 0U);
  EXPECT_EQ(world.entities[outside].x, 15);
}

TEST(TakeTurn, StopwatchPickedUpInTockLetsMonstersActThenHoldsThemBack) {
  World world = world_with_player(2, 3);
  add(world, templates::item(ItemKind::StopwatchTock), 2, 3);
  const std::size_t skeleton = add_patroller(world);
  world.entities[skeleton].effects->push_back({EffectKind::Poisoned, 1, 6});
  take_turn(world, Action::PickUp, false);
  // The phase flips in the same turn as the pickup, after the item is taken: Tock becomes Tick,
  // and with Tick the monsters act.
  EXPECT_EQ(world.entities[0].inventory->slots[0], ItemKind::StopwatchTick);
  EXPECT_EQ(skeleton_state(world, skeleton).patrol_step, 1U);
  EXPECT_EQ(world.entities[skeleton].health->hp, 9);
  take_turn(world, Action::Wait, false);  // held back: no act, no poison
  EXPECT_EQ(world.entities[0].inventory->slots[0], ItemKind::StopwatchTock);
  EXPECT_EQ(skeleton_state(world, skeleton).patrol_step, 1U);
  // Holding monsters back also pauses their poison, unlike the case of a player outside every
  // room.
  EXPECT_EQ(world.entities[skeleton].health->hp, 9);
  // The phase flips even when the player cannot act.
  world.entities[0].effects->push_back({EffectKind::Stunned, 0, 0});
  // Tock flips back to Tick although the stunned player's command is lost, so the skeleton takes
  // its second step.
  take_turn(world, Action::Wait, false);
  EXPECT_EQ(world.entities[0].inventory->slots[0], ItemKind::StopwatchTick);
  EXPECT_EQ(skeleton_state(world, skeleton).patrol_step, 2U);
}

TEST(TakeTurn, WithTwoStopwatchesSlotOneDecides) {
  for (const bool tick_in_slot_one : {true, false}) {
    World world = world_with_player(2, 3);
    const ItemKind tick = ItemKind::StopwatchTick;
    const ItemKind tock = ItemKind::StopwatchTock;
    world.entities[0].inventory->slots = tick_in_slot_one
                                             ? std::array<std::optional<ItemKind>, 2>{tock, tick}
                                             : std::array<std::optional<ItemKind>, 2>{tick, tock};
    const std::size_t skeleton = add_patroller(world);
    take_turn(world, Action::Wait, false);
    // Both watches flip before the choice is made. A tick in slot 1 becomes Tock and holds the
    // monsters back, giving 0 steps; a tock there becomes Tick and lets them act. Slot 0 always
    // shows the opposite phase, so reading it instead would swap the two results.
    EXPECT_EQ(skeleton_state(world, skeleton).patrol_step, tick_in_slot_one ? 0U : 1U);
    EXPECT_EQ(world.entities[0].inventory->slots[0], tick_in_slot_one ? tick : tock);
  }
}

TEST(TakeTurn, HammerStunCostsTheMonsterItsTurnAtOnce) {
  World world = world_with_player(2, 3);
  world.entities[0].inventory->slots[0] = ItemKind::Hammer;
  const std::size_t zombie = add(world, templates::zombie(), 3, 3);
  take_turn(world, Action::MoveRight, false);
  EXPECT_EQ(world.entities[0].health->hp, 12);  // stunned: no counter-attack
  // The stun lands during the player's action, before the zombie's turn. The zombie loses that
  // turn and already carries the cooldown at its end. While the cooldown lasts a second hammer
  // blow does not stun, so the zombie strikes for 2 and the cooldown expires.
  EXPECT_EQ(*world.entities[zombie].effects,
            (std::vector<StatusEffect>{{EffectKind::StunCooldown, 0, 0}}));
  take_turn(world, Action::MoveRight, false);  // cooldown: no stun, the zombie hits back
  EXPECT_EQ(world.entities[0].health->hp, 10);
  EXPECT_TRUE(world.entities[zombie].effects->empty());
}

TEST(TakeTurn, DaggerPoisonTicksAtTheEndOfTheMonstersOwnTurn) {
  World world = world_with_player(2, 3);
  world.entities[0].inventory->slots[0] = ItemKind::Dagger;
  const std::size_t zombie = add(world, templates::zombie(), 3, 3);
  take_turn(world, Action::MoveRight, false);
  EXPECT_EQ(world.entities[zombie].health->hp, 10);  // 1 from the hit, 1 from the poison
  // The first tick fell in the turn of the hit, which leaves five. Eight turns are more than
  // enough for them, so a poison that lasted too long would show: 12 - 1 - 6 = 5.
  for (int turn = 0; turn < 8; ++turn)
    take_turn(world, Action::MoveUp, false);
  EXPECT_EQ(world.entities[zombie].health->hp, 5);  // six poison ticks in all
}

TEST(TakeTurn, EntitiesSpawnedDuringTheLoopActInTheSameTurn) {
  // The room is made large enough to hold the player, the dragon and the fire around them, since
  // monsters outside the player's room do not act.
  World world = world_with_player(2, 3, {Rect{-10, -10, 40, 40}});
  const std::size_t dragon = add(world, templates::dragon(), 12, 3);  // far: it breathes
  take_turn(world, Action::Wait, false);
  ASSERT_EQ(world.entities.size(), dragon + 1 + 19);
  for (std::size_t i = dragon + 1; i < world.entities.size(); ++i) {
    // An age of 1 means that each fire acted exactly once in the turn that created it.
    EXPECT_EQ(fire_state(world, i).age, 1) << i;
  }
  // The traces must cover the entities spawned during the turn as well, one for each slot.
  EXPECT_EQ(world.previous_entities->size(), world.entities.size());
}

TEST(TakeTurn, FireSpawnedIntoALowerSlotActsAtOnce) {
  World world = world_with_player(2, 3, {Rect{-10, -10, 40, 40}});
  const std::size_t opened = add(world, templates::door(), 0, 0);
  const std::size_t dragon = add(world, templates::dragon(), 12, 3);
  // Removing the door frees its slot below the dragon's, and the first fire spawned takes it over.
  // A single pass over rising indices would already be past that slot when the dragon breathes.
  remove_entity(world, opened);
  take_turn(world, Action::Wait, false);
  ASSERT_EQ(world.entities[opened].ai_kind, AiKind::Fire);
  EXPECT_LT(opened, dragon);
  EXPECT_EQ(fire_state(world, opened).age, 1);
  // The fire in the last slot has acted once too, so catching up on the lower slot must not give
  // others a second turn.
  EXPECT_EQ(fire_state(world, world.entities.size() - 1).age, 1);
}

TEST(TakeTurn, DescendBuildsTheNextLevelWithoutThePlayersTick) {
  World world = new_world(11);
  // This reference is used only up to the descent. The checks afterwards index the list afresh,
  // since a new level is built in between.
  Entity& player = world.entities[0];
  player.effects = std::vector<StatusEffect>{{EffectKind::Poisoned, 1, 6}};
  const auto hole = std::find_if(world.entities.begin(), world.entities.end(),
                                 [](const Entity& e) { return e.hole; });
  ASSERT_NE(hole, world.entities.end());
  // Descend works only on the hole's own cell, so the player is put there directly instead of
  // walking.
  player.x = hole->x;
  player.y = hole->y;
  take_turn(world, Action::Descend, false);
  EXPECT_EQ(world.depth, 2);
  EXPECT_EQ(world.entities[0].health->hp, 12);
  // Full health and 6 poison turns left show that the player's effects did not run in the turn of
  // the descent.
  EXPECT_EQ(world.entities[0].effects->front().turns, 6);
  // The rooms seen on the old level are dropped, and the new level starts with its first room
  // seen.
  EXPECT_EQ(world.seen_rooms, (std::vector<Rect>{world.rooms[0]}));
}

TEST(TakeTurn, DescendAwayFromTheHoleJustPassesTheTurn) {
  World world = world_with_player(2, 3);
  world.entities[0].effects = std::vector<StatusEffect>{{EffectKind::Poisoned, 1, 6}};
  take_turn(world, Action::Descend, false);
  EXPECT_EQ(world.depth, 1);
  // The poison takes 1 hp here, from 12 to 11, because a failed descent is an ordinary turn in
  // which the player's effects do run.
  EXPECT_EQ(world.entities[0].health->hp, 11);
}

}  // namespace
}  // namespace cinder
