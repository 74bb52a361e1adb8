// Long random plays over many seeds, checking after every step the
// invariants the rest of the game relies on.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "core/debug_state.hpp"
#include "core/turn.hpp"
#include "test_world.hpp"

namespace cinder {
namespace {

// Seeds come in batches that run as separate tests, so that ctest can run
// them side by side (the sanitizer build is many times slower).
constexpr std::uint64_t kBatches = 4;
constexpr std::uint64_t kSeedsPerBatch = 40;
constexpr int kSteps = 1500;

// The test's own source of choices (splitmix64), apart from the game's.
struct Chooser {
  std::uint64_t state;
  std::uint64_t next() {
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30U)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27U)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31U);
  }
  std::uint32_t below(std::uint32_t n) { return static_cast<std::uint32_t>(next() % n); }
};

// A step toward the hole when there is one, so that plays reach the
// deeper levels and the dragon.
Action toward_hole(const World& world) {
  const Entity& player = world.entities[0];
  const auto hole = std::find_if(world.entities.begin(), world.entities.end(),
                                 [](const Entity& e) { return e.hole && !e.removed; });
  if (hole == world.entities.end()) return Action::Wait;
  if (hole->x == player.x && hole->y == player.y) return Action::Descend;
  if (std::abs(hole->x - player.x) > std::abs(hole->y - player.y)) {
    return hole->x > player.x ? Action::MoveRight : Action::MoveLeft;
  }
  return hole->y > player.y ? Action::MoveDown : Action::MoveUp;
}

// Plays one step; returns whether it was a debug spawn instead of a turn.
void play_step(World& world, Chooser& choose) {
  const std::uint32_t roll = choose.below(1000);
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

std::size_t behaviour_index(std::uint8_t ai_kind) {
  return ai_kind;
}

void check_invariants(const World& world, std::uint64_t seed, int step) {
  SCOPED_TRACE(::testing::Message() << "seed " << seed << " step " << step);
  ASSERT_FALSE(world.entities.empty());
  const Entity& player = world.entities[0];
  ASSERT_TRUE(player.health && player.damage && player.inventory);
  EXPECT_EQ(player.ai_kind, kNoBehaviour);
  EXPECT_FALSE(player.removed);
  EXPECT_TRUE(player.effects && player.effects->empty());  // only monsters are marked
  ASSERT_EQ(world.behaviours.size(), world.entities.size());
  ASSERT_TRUE(world.previous_entities);
  ASSERT_EQ(world.previous_entities->size(), world.entities.size());
  EXPECT_GE(world.depth, 1);
  EXPECT_LE(world.depth, 4);
  EXPECT_EQ(lock_debug_state()->entity_count, world.entities.size());

  for (std::size_t i = 0; i < world.entities.size(); ++i) {
    const Entity& e = world.entities[i];
    if (e.health) {
      EXPECT_GE(e.health->hp, 0) << i;
      if (i != 0) {
        EXPECT_LE(e.health->hp, e.health->max_hp) << i;
      }
    }
    const std::optional<Behaviour>& b = world.behaviours[i];
    if (b) {
      EXPECT_EQ(b->state().index(), behaviour_index(e.ai_kind)) << i;
    } else {
      EXPECT_TRUE(e.ai_kind == kNoBehaviour || e.removed) << i;
    }
    if (e.effects) {
      const auto count = [&e](EffectKind kind) {
        return std::count_if(e.effects->begin(), e.effects->end(),
                             [kind](const StatusEffect& s) { return s.kind == kind; });
      };
      EXPECT_LE(count(EffectKind::Poisoned), 1) << i;
      EXPECT_LE(count(EffectKind::Stunned) + count(EffectKind::StunCooldown), 1) << i;
    }
    if (!b) continue;
    if (const auto* fire = std::get_if<FireBehaviour>(&b->state())) {
      EXPECT_TRUE(fire->age >= 0 && fire->age <= 7) << i;
      EXPECT_EQ(e.removed, fire->age >= 7) << i;
      EXPECT_LE(b->sprite_frame(i, world.entities).frame, 4U);
    }
    if (const auto* dragon = std::get_if<DragonBehaviour>(&b->state())) {
      EXPECT_FALSE(dragon->charge && dragon->breath) << i;
    }
    if (const auto* skeleton = std::get_if<SkeletonBehaviour>(&b->state())) {
      EXPECT_LT(skeleton->patrol_step, 8U) << i;
    }
  }
  for (std::size_t k = 0; k < world.seen_rooms.size(); ++k) {
    EXPECT_NE(std::find(world.rooms.begin(), world.rooms.end(), world.seen_rooms[k]),
              world.rooms.end());
    EXPECT_EQ(std::count(world.seen_rooms.begin(), world.seen_rooms.end(), world.seen_rooms[k]), 1);
  }
}

class RandomPlays : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(RandomPlays, KeepTheWorldsInvariants) {
  int deepest = 0;
  const std::uint64_t first = GetParam() * kSeedsPerBatch;
  for (std::uint64_t seed = first; seed < first + kSeedsPerBatch; ++seed) {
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
