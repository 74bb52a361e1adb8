// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// Long random plays over many seeds, checking after every step the
// invariants the rest of the game relies on.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "checked_build.hpp"
#include "chooser.hpp"
#include "cindervault/core/world/turn.hpp"
#include "cindervault/test_support/world_invariants.hpp"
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

// Plays one step: a debug spawn now and then, else a turn, mostly toward
// the hole. Notes in `history` what lifts a rule of the world.
void play_step(World& world, Chooser& choose, test_support::PlayHistory& history) {
  const std::int32_t depth = world.depth;
  const std::uint64_t roll = choose.below(1000);
  if (roll < 6) {
    const Entity monsters[] = {templates::skeleton(), templates::zombie(), templates::dragon()};
    spawn(world, place(monsters[roll % 3], 5, 5));
    history.stacked_spawns = true;  // (5, 5) may be taken
  } else if (roll < 400) {
    take_turn(world, toward_hole(world), false);
  } else if (roll < 440) {
    take_turn(world, Action::Wait, true);
    history.debug_healed = true;
  } else {
    take_turn(world, static_cast<Action>(choose.below(7)), false);
  }
  if (world.depth != depth) history.stacked_spawns = false;  // a new level, laid out afresh
}

void check_invariants(const World& world, const test_support::PlayHistory& history,
                      std::uint64_t seed, int step) {
  SCOPED_TRACE(::testing::Message() << "seed " << seed << " step " << step);
  test_support::check_world(world, history, [](std::string_view what) { ADD_FAILURE() << what; });
}

class RandomPlays : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(RandomPlays, KeepTheWorldsInvariants) {
  int deepest = 0;
  const std::uint64_t seeds = seeds_per_batch();
  const std::uint64_t first = GetParam() * seeds;
  for (std::uint64_t seed = first; seed < first + seeds; ++seed) {
    World world = new_world(seed * 7919 + 3);
    Chooser choose{seed};
    test_support::PlayHistory history;
    check_invariants(world, history, seed, -1);
    for (int step = 0; step < kSteps; ++step) {
      play_step(world, choose, history);
      check_invariants(world, history, seed, step);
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
    test_support::PlayHistory ha;
    test_support::PlayHistory hb;
    for (int step = 0; step < 500; ++step) {
      play_step(a, ca, ha);
      play_step(b, cb, hb);
    }
    EXPECT_EQ(a.entities, b.entities);
    EXPECT_EQ(a.seen_rooms, b.seen_rooms);
    EXPECT_EQ(a.rng, b.rng);
  }
}

}  // namespace
}  // namespace cinder
