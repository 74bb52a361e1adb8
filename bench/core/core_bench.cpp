// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// Level generation and game turns, at the sizes the game meets and at a
// debug-spawned crowd.

#include <benchmark/benchmark.h>

#include <algorithm>

#include "cindervault/core/generator.hpp"
#include "cindervault/core/turn.hpp"
#include "cindervault/core/world.hpp"

namespace cinder {
namespace {

void BM_GenerateLevel(benchmark::State& state) {
  const auto depth = static_cast<std::int32_t>(state.range(0));
  std::uint64_t seed = 1;
  for (auto _ : state) {
    RandomSource rng = RandomSource::seeded(seed++);
    GeneratedLevel level = generate(rng, depth, {});
    benchmark::DoNotOptimize(level);
  }
}
BENCHMARK(BM_GenerateLevel)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

// A depth-4 world with the player standing inside the dragon's room, two
// cells from a hurt dragon, so that it breathes every seventh turn and its
// fire warns, burns, goes out and leaves slots to reuse.
World dragon_room_world() {
  World world = new_world(1234);
  world.depth = 3;
  next_level(world);
  const auto dragon = std::find_if(world.entities.begin(), world.entities.end(),
                                   [](const Entity& e) { return e.boss; });
  world.entities[0].x = dragon->x - 2;
  world.entities[0].y = dragon->y;
  dragon->health->hp = dragon->health->max_hp / 2;
  world.entities[0].health->hp = 1'000'000;  // survives every repetition
  return world;
}

void BM_TurnInDragonRoom(benchmark::State& state) {
  const World prepared = dragon_room_world();
  World world = prepared;
  for (auto _ : state) {
    take_turn(world, Action::Wait, false);
    benchmark::ClobberMemory();
  }
  state.counters["entities"] = static_cast<double>(world.entities.size());
}
BENCHMARK(BM_TurnInDragonRoom)->Unit(benchmark::kMicrosecond);

// 2,000 skeletons spawned at (5, 5) in debug mode, all in the first room.
void BM_TurnWithSkeletonCrowd(benchmark::State& state) {
  World world = new_world(1234);
  for (int k = 0; k < 2000; ++k)
    spawn(world, place(templates::skeleton(), 5, 5));
  for (auto _ : state) {
    take_turn(world, Action::Wait, true);
    benchmark::ClobberMemory();
  }
  state.counters["entities"] = static_cast<double>(world.entities.size());
}
BENCHMARK(BM_TurnWithSkeletonCrowd)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cinder
