// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include "cindervault/core/world/world.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "cindervault/core/generation/generator.hpp"
#include "cindervault/core/world/debug_spawn.hpp"
#include "cindervault/core/world/debug_state.hpp"
#include "cindervault/core/world/turn.hpp"
#include "test_world.hpp"

namespace cinder {
namespace {

using testing::add;
using testing::world_with_player;

std::size_t debug_count() {
  return lock_debug_state()->entity_count;
}

void expect_aligned(const World& world) {
  ASSERT_EQ(world.behaviours.size(), world.entities.size());
  ASSERT_TRUE(world.previous_entities);
  ASSERT_EQ(world.previous_entities->size(), world.entities.size());
  for (std::size_t i = 0; i < world.entities.size(); ++i) {
    EXPECT_EQ(world.behaviours[i].has_value(), world.entities[i].ai_kind != AiKind::None) << i;
  }
}

TEST(NewWorld, StartsOnLevelOneWithThePlayerInTheFirstRoom) {
  const World world = new_world(4321);
  RandomSource rng = RandomSource::seeded(4321);
  const GeneratedLevel level = generate(rng, 1, {});

  EXPECT_EQ(world.depth, 1);
  EXPECT_EQ(world.rng, rng);
  EXPECT_EQ(world.rooms, level.rooms);
  ASSERT_EQ(world.entities.size(), level.entities.size() + 1);
  EXPECT_EQ(world.entities[0], place(templates::player(), 2, 3));
  for (std::size_t k = 0; k < level.entities.size(); ++k) {
    EXPECT_EQ(world.entities[k + 1], level.entities[k]) << k;
  }
  EXPECT_EQ(world.seen_rooms, (std::vector<Rect>{Rect{-1, 0, 11, 7}}));
  EXPECT_EQ(*world.previous_entities, traces_of(world.entities));
  EXPECT_EQ(world.turn_time, 0.0f);
  expect_aligned(world);
  EXPECT_EQ(debug_count(), world.entities.size());
}

TEST(NewWorld, SameSeedSameWorld) {
  const World a = new_world(99);
  const World b = new_world(99);
  EXPECT_EQ(a.entities, b.entities);
  EXPECT_EQ(a.rng, b.rng);
  const World clock = new_world();
  EXPECT_EQ(clock.depth, 1);
}

TEST(Spawn, AppendsToEveryListWhenNoSlotIsFree) {
  World world = world_with_player(2, 3);
  const std::size_t slot = add(world, templates::skeleton(), 4, 4);
  EXPECT_EQ(slot, 1U);
  expect_aligned(world);
  EXPECT_EQ(world.previous_entities->back(), trace_of(world.entities.back()));
  EXPECT_EQ(debug_count(), 2U);
}

TEST(Spawn, ReusesTheLowestRemovedSlot) {
  World world = world_with_player(2, 3);
  add(world, templates::skeleton(), 4, 4);
  add(world, templates::door(), 6, 4);
  add(world, templates::fire(), 5, 4);
  add(world, templates::fire(), 7, 4);
  for (int turn = 0; turn < 7; ++turn)
    world.behaviours[3]->act(3, world.entities);
  ASSERT_TRUE(world.entities[3].removed);  // burnt out
  note_removed(world, 3);                  // as the turn does after the fire's act
  remove_entity(world, 4);

  const std::size_t slot = add(world, templates::fire(), 1, 1);
  EXPECT_EQ(slot, 3U);
  EXPECT_EQ(world.entities.size(), 5U);
  EXPECT_EQ((*world.previous_entities)[3], trace_of(world.entities[3]));
  EXPECT_EQ(std::get<FireBehaviour>(world.behaviours[3]->state()).age, 0);
  EXPECT_EQ(debug_count(), 5U);  // removed slots count

  // An entity without behaviour leaves the reused slot without one.
  remove_entity(world, 2);  // the door opens
  EXPECT_EQ(add(world, templates::item(ItemKind::Sword), 1, 1), 2U);
  EXPECT_FALSE(world.behaviours[2]);
  EXPECT_EQ(add(world, templates::hole(), 1, 1), 4U);
  EXPECT_FALSE(world.behaviours[4]);
  expect_aligned(world);
}

TEST(Spawn, DeadMonsterSlotIsNotReused) {
  World world = world_with_player(2, 3);
  add(world, templates::skeleton(), 4, 4);
  world.entities[1].health->hp = 0;
  EXPECT_EQ(add(world, templates::zombie(), 4, 4), 2U);
}

// The slot a plain search would reuse: the lowest removed one, or the end.
std::size_t lowest_removed(const World& world) {
  const auto free = std::find_if(world.entities.begin(), world.entities.end(),
                                 [](const Entity& e) { return e.removed; });
  return static_cast<std::size_t>(free - world.entities.begin());
}

// The slot of the first boss by a plain search, as World::first_boss keeps it.
std::optional<std::size_t> first_boss_by_search(const World& world) {
  const auto boss = std::find_if(world.entities.begin(), world.entities.end(),
                                 [](const Entity& e) { return e.boss; });
  if (boss == world.entities.end()) return std::nullopt;
  return static_cast<std::size_t>(boss - world.entities.begin());
}

TEST(Spawn, AlwaysReusesTheLowestRemovedSlotWhateverTheOrderOfRemovals) {
  // Removals in scattered order, repeated removals, entities stored already
  // removed, bosses among them and a level change in between; each spawn
  // must land where the plain search says, and the first boss must be the
  // one the plain search finds.
  World world = new_world(99);
  std::uint64_t state = 12345;
  const auto roll = [&state](std::uint64_t n) {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return (state >> 33U) % n;
  };
  for (int step = 0; step < 4000; ++step) {
    const std::uint64_t choice = roll(10);
    if (choice < 4) {
      remove_entity(world, static_cast<std::size_t>(1 + roll(world.entities.size() - 1)));
    } else if (choice == 4 && step % 500 == 0) {
      next_level(world);
      world.depth = 1;
    } else {
      Entity entity = place(roll(8) == 0 ? templates::dragon() : templates::skeleton(), 1, 1);
      entity.removed = choice == 5 && roll(4) == 0;
      const std::size_t expected = lowest_removed(world);
      ASSERT_EQ(spawn(world, entity), expected) << "step " << step;
    }
    ASSERT_EQ(world.first_boss, first_boss_by_search(world)) << "step " << step;
  }
  expect_aligned(world);
}

// Every way a turn removes an entity, played through take_turn: the next
// spawn must take the removed slot, as the plain search finds it. A removal
// that skips its bookkeeping leaves the slot unused and the spawn appends.
struct RemovalCase {
  const char* name;
  Entity removed;  // placed at (x, y) in slot 2, between two walls
  std::int32_t x;
  std::int32_t y;
  std::vector<Action> actions;
};

TEST(Spawn, TakesTheSlotOfEveryKindOfRemoval) {
  const std::vector<Action> seven_waits(7, Action::Wait);
  const RemovalCase cases[] = {
      {"door opened", templates::door(), 3, 3, {Action::MoveRight}},
      {"item picked up", templates::item(ItemKind::Sword), 2, 3, {Action::PickUp}},
      {"fire burnt out", templates::fire(), 6, 2, seven_waits},
      {"apple eaten", templates::item(ItemKind::Apple), 2, 3, {Action::PickUp}},
  };
  for (const RemovalCase& c : cases) {
    SCOPED_TRACE(c.name);
    World world = world_with_player(2, 3);
    world.entities[kPlayer].health->hp = 5;  // so that the apple is eaten
    add(world, templates::wall(), 10, 1);
    const std::size_t slot = add(world, c.removed, c.x, c.y);
    add(world, templates::wall(), 10, 2);
    for (const Action action : c.actions)
      take_turn(world, action, false);
    ASSERT_TRUE(world.entities[slot].removed);
    ASSERT_EQ(lowest_removed(world), slot);
    EXPECT_EQ(add(world, templates::skeleton(), 8, 5), slot);
    // The next one has no removed slot left and goes to the end. (The end is
    // read before the spawn: the order in which a call's arguments are
    // evaluated is the compiler's choice.)
    const std::size_t end = lowest_removed(world);
    EXPECT_EQ(end, world.entities.size());
    EXPECT_EQ(add(world, templates::skeleton(), 8, 4), end);
    EXPECT_EQ(world.entities.size(), 5U);
  }
}

TEST(Spawn, ASlotNotedRemovedTwiceIsHandedOutOnce) {
  // A caller that flags a removal and notes it after remove_entity already
  // did leaves two entries for one slot; the second, stale once the slot
  // is reused, must not hand out the living entity's slot again.
  World world = world_with_player(2, 3);
  add(world, templates::skeleton(), 4, 4);
  add(world, templates::zombie(), 6, 4);
  remove_entity(world, 1);
  note_removed(world, 1);

  EXPECT_EQ(add(world, templates::fire(), 5, 5), 1U);
  EXPECT_EQ(add(world, templates::fire(), 6, 5), 3U);
  EXPECT_EQ(world.entities[1].ai_kind, AiKind::Fire);
  EXPECT_FALSE(world.entities[1].removed);
  EXPECT_EQ(world.entities.size(), 4U);
  expect_aligned(world);
}

TEST(Spawn, WithoutPreviousEntitiesOnlyTheTwoListsGrow) {
  World world;
  spawn(world, templates::player());
  spawn(world, templates::zombie());
  EXPECT_FALSE(world.previous_entities);
  EXPECT_EQ(world.behaviours.size(), 2U);
}

TEST(NextLevel, KeepsThePlayerAndReplacesEverythingElse) {
  World world = new_world(7);
  Entity& player = world.entities[0];
  player.health->hp = 5;
  player.effects = std::vector<StatusEffect>{{EffectKind::Poisoned, 1, 4}};
  player.inventory->slots = {ItemKind::StopwatchTick, ItemKind::Garlic};
  player.inventory->next_slot = NextSlot::First;
  player.x = 30;
  add(world, templates::skeleton(), 40, 40);

  RandomSource rng = world.rng;
  const GeneratedLevel level = generate(rng, 2, {ItemKind::StopwatchTick, ItemKind::Garlic});
  next_level(world);

  EXPECT_EQ(world.depth, 2);
  EXPECT_EQ(world.rng, rng);
  const Entity& moved = world.entities[0];
  EXPECT_EQ((std::pair{moved.x, moved.y}), (std::pair{2, 3}));
  EXPECT_EQ(moved.health->hp, 5);
  EXPECT_EQ(moved.effects->front().turns, 4);
  EXPECT_EQ(moved.inventory->slots[0], ItemKind::StopwatchTick);
  EXPECT_EQ(moved.inventory->next_slot, NextSlot::First);
  ASSERT_EQ(world.entities.size(), level.entities.size() + 1);
  EXPECT_EQ(world.entities.back(), level.entities.back());
  EXPECT_EQ(*world.previous_entities, traces_of(world.entities));
  EXPECT_EQ(world.seen_rooms, (std::vector<Rect>{world.rooms[0]}));
  expect_aligned(world);
  EXPECT_EQ(debug_count(), world.entities.size());
}

TEST(CurrentRoom, FirstRoomContainingThePlayer) {
  World world =
      world_with_player(10, 3, {Rect{20, 0, 11, 7}, Rect{0, 0, 11, 7}, Rect{10, 0, 11, 7}});
  EXPECT_EQ(current_room(world), (Rect{0, 0, 11, 7}));
  world.entities[0].x = 40;
  EXPECT_FALSE(current_room(world));
}

TEST(DebugState, TextHasThreeLines) {
  EXPECT_EQ(debug_state_text(DebugState{42}), "DebugState {\n    entity_count: 42,\n}");
}

TEST(Rect, ContainsIsHalfOpen) {
  const Rect r{-1, 0, 11, 7};
  EXPECT_TRUE(r.contains(-1, 0));
  EXPECT_TRUE(r.contains(9, 6));
  EXPECT_FALSE(r.contains(10, 6));
  EXPECT_FALSE(r.contains(9, 7));
  EXPECT_FALSE(r.contains(-2, 3));
}

}  // namespace
}  // namespace cinder

namespace cinder {
namespace {

TEST(DebugSpawn, MonstersStackOnTheDebugCell) {
  World world = new_world(1234);
  const std::size_t before = world.entities.size();
  const std::size_t skeleton = spawn_debug_monster(world, DebugMonster::Skeleton);
  const std::size_t zombie = spawn_debug_monster(world, DebugMonster::Zombie);
  const std::size_t dragon = spawn_debug_monster(world, DebugMonster::Dragon);
  EXPECT_EQ(world.entities.size(), before + 3);
  EXPECT_EQ(world.behaviours.size(), world.entities.size());
  const std::vector<std::pair<std::size_t, Entity>> expected{{skeleton, templates::skeleton()},
                                                             {zombie, templates::zombie()},
                                                             {dragon, templates::dragon()}};
  for (const auto& [slot, tmpl] : expected) {
    EXPECT_EQ(world.entities[slot], place(tmpl, kDebugSpawnX, kDebugSpawnY)) << slot;
    EXPECT_TRUE(world.behaviours[slot].has_value()) << slot;
  }
}

}  // namespace
}  // namespace cinder
