// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// Long random plays over many seeds, checking after every step the
// invariants the rest of the game relies on.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "checked_build.hpp"
#include "chooser.hpp"
#include "cindervault/core/world/debug_state.hpp"
#include "cindervault/core/world/turn.hpp"
#include "test_world.hpp"

namespace cinder {
namespace {

using testing::Chooser;

// Seeds come in batches that run as separate tests, so that ctest can run
// them side by side. The checked build plays several times slower, so it
// plays fewer seeds.
constexpr std::uint64_t kBatches = 4;
std::uint64_t seeds_per_batch() {
  return testing::kCheckedBuild ? 10 : 50;
}
constexpr int kSteps = 1500;

bool wall_at(const World& world, std::int32_t x, std::int32_t y) {
  return std::any_of(world.entities.begin(), world.entities.end(), [x, y](const Entity& e) {
    return e.solid && !e.door && !e.health && !e.removed && e.x == x && e.y == y;
  });
}

Action step_action(std::int32_t dx, std::int32_t dy) {
  if (dx != 0) return dx > 0 ? Action::MoveRight : Action::MoveLeft;
  return dy > 0 ? Action::MoveDown : Action::MoveUp;
}

// A step toward the hole when there is one, around a wall when the direct
// step meets one, so that plays reach the deeper levels and the dragon.
Action toward_hole(const World& world) {
  const Entity& player = world.entities[0];
  const auto hole = std::find_if(world.entities.begin(), world.entities.end(),
                                 [](const Entity& e) { return e.hole && !e.removed; });
  if (hole == world.entities.end()) return Action::Wait;
  const std::int32_t dx = hole->x - player.x;
  const std::int32_t dy = hole->y - player.y;
  if (dx == 0 && dy == 0) return Action::Descend;
  const std::int32_t sx = (dx > 0) - (dx < 0);
  const std::int32_t sy = (dy > 0) - (dy < 0);
  const bool horizontal_first = std::abs(dx) > std::abs(dy);
  const std::int32_t fx = horizontal_first ? sx : 0;
  const std::int32_t fy = horizontal_first ? 0 : sy;
  if (!wall_at(world, player.x + fx, player.y + fy)) return step_action(fx, fy);
  if (horizontal_first && sy != 0) return step_action(0, sy);
  if (!horizontal_first && sx != 0) return step_action(sx, 0);
  return step_action(fx, fy);
}

// Plays one step; returns whether it was a debug spawn instead of a turn.
void play_step(World& world, Chooser& choose) {
  const std::uint64_t roll = choose.below(1000);
  if (roll < 6) {
    const Entity monsters[] = {templates::skeleton(), templates::zombie(), templates::dragon()};
    spawn(world, place(monsters[roll % 3], 5, 5));
  } else if (roll < 400) {
    take_turn(world, toward_hole(world), false);
  } else if (roll < 440) {
    take_turn(world, Action::Wait, true);
  } else {
    take_turn(world, static_cast<Action>(choose.below(7)), false);
  }
}

// Per-entity checks report only when they fail: the happy path stays
// cheap, which matters in the sanitizer build.
void check_entity(const World& world, std::size_t i) {
  const Entity& e = world.entities[i];
  const auto fail = [i](const char* what) { ADD_FAILURE() << "entity " << i << ": " << what; };
  if (e.health && e.health->hp < 0) fail("hp below 0");
  if (i != 0 && e.health && e.health->hp > e.health->max_hp) fail("monster above max_hp");
  const std::optional<Behaviour>& b = world.behaviours[i];
  if (b && b->state().index() != static_cast<std::size_t>(e.ai_kind))
    fail("behaviour of another kind");
  if (!b && e.ai_kind != AiKind::None && !e.removed) fail("behaviour missing");
  if (e.effects) {
    std::size_t poisons = 0;
    std::size_t stuns = 0;
    for (const StatusEffect& effect : *e.effects) {
      poisons += effect.kind == EffectKind::Poisoned ? 1 : 0;
      stuns += effect.kind == EffectKind::Poisoned ? 0 : 1;
    }
    if (poisons > 1) fail("two poisons");
    if (stuns > 1) fail("stunned and cooling down at once");
  }
  if (!b) return;
  if (const auto* fire = std::get_if<FireBehaviour>(&b->state())) {
    if (fire->age < 0 || fire->age > 7) fail("fire age out of range");
    if (e.removed != (fire->age >= 7)) fail("fire removed at the wrong age");
    if (b->sprite_frame(i, world.entities).frame > 4) fail("fire frame off the sheet");
  }
  if (const auto* dragon = std::get_if<DragonBehaviour>(&b->state())) {
    if (dragon->charge && dragon->breath) fail("dragon charging and breathing");
  }
  if (const auto* skeleton = std::get_if<SkeletonBehaviour>(&b->state())) {
    if (skeleton->patrol_step >= 8) fail("patrol step out of range");
  }
}

void check_invariants(const World& world, std::uint64_t seed, int step) {
  SCOPED_TRACE(::testing::Message() << "seed " << seed << " step " << step);
  ASSERT_FALSE(world.entities.empty());
  const Entity& player = world.entities[0];
  ASSERT_TRUE(player.health && player.damage && player.inventory);
  EXPECT_EQ(player.ai_kind, AiKind::None);
  EXPECT_FALSE(player.removed);
  EXPECT_TRUE(player.effects && player.effects->empty());  // only monsters are marked
  ASSERT_EQ(world.behaviours.size(), world.entities.size());
  ASSERT_TRUE(world.previous_entities);
  ASSERT_EQ(world.previous_entities->size(), world.entities.size());
  EXPECT_GE(world.depth, 1);
  EXPECT_LE(world.depth, 4);
  EXPECT_EQ(lock_debug_state()->entity_count, world.entities.size());
  for (std::size_t i = 0; i < world.entities.size(); ++i)
    check_entity(world, i);
  for (std::size_t k = 0; k < world.seen_rooms.size(); ++k) {
    EXPECT_NE(std::find(world.rooms.begin(), world.rooms.end(), world.seen_rooms[k]),
              world.rooms.end());
    EXPECT_EQ(std::count(world.seen_rooms.begin(), world.seen_rooms.end(), world.seen_rooms[k]), 1);
  }
}

class RandomPlays : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(RandomPlays, KeepTheWorldsInvariants) {
  int deepest = 0;
  const std::uint64_t seeds = seeds_per_batch();
  const std::uint64_t first = GetParam() * seeds;
  for (std::uint64_t seed = first; seed < first + seeds; ++seed) {
    World world = new_world(seed * 7919 + 3);
    Chooser choose{seed};
    check_invariants(world, seed, -1);
    for (int step = 0; step < kSteps; ++step) {
      play_step(world, choose);
      check_invariants(world, seed, step);
      if (::testing::Test::HasFailure()) return;
    }
    deepest = std::max(deepest, world.depth);
  }
  EXPECT_EQ(deepest, 4);  // the plays do reach the dragon's level
}

INSTANTIATE_TEST_SUITE_P(Batches, RandomPlays, ::testing::Range<std::uint64_t>(0, kBatches));

TEST(Property, ThePlayIsDeterministic) {
  for (std::uint64_t seed = 0; seed < 5; ++seed) {
    World a = new_world(seed);
    World b = new_world(seed);
    Chooser ca{seed};
    Chooser cb{seed};
    for (int step = 0; step < 500; ++step) {
      play_step(a, ca);
      play_step(b, cb);
    }
    EXPECT_EQ(a.entities, b.entities);
    EXPECT_EQ(a.seen_rooms, b.seen_rooms);
    EXPECT_EQ(a.rng, b.rng);
  }
}

}  // namespace
}  // namespace cinder
