// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// Level generation and game turns, at the sizes the game meets and at a
// debug-spawned crowd.

#include <benchmark/benchmark.h>

#include <algorithm>

#include "cindervault/core/world/debug_spawn.hpp"
#include "cindervault/core/generation/generator.hpp"
#include "cindervault/core/world/turn.hpp"
#include "cindervault/core/world/world.hpp"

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
    spawn_debug_monster(world, DebugMonster::Skeleton);
  for (auto _ : state) {
    take_turn(world, Action::Wait, true);
    benchmark::ClobberMemory();
  }
  state.counters["entities"] = static_cast<double>(world.entities.size());
}
BENCHMARK(BM_TurnWithSkeletonCrowd)->Unit(benchmark::kMillisecond);

// The debug spawn key held down: n skeletons stacked on the spawn cell of a
// fresh level, one spawn after another. Linear in n when finding the slot
// for each spawn takes constant or logarithmic time. The repetitions reuse
// memory that the one before freed; the first crowd of a fresh process also
// pays for the kernel's first touch of its pages.
void BM_SpawnSkeletons(benchmark::State& state) {
  const auto n = static_cast<std::size_t>(state.range(0));
  const World fresh = new_world(1234);
  for (auto _ : state) {
    state.PauseTiming();
    World world = fresh;
    state.ResumeTiming();
    for (std::size_t k = 0; k < n; ++k)
      spawn_debug_monster(world, DebugMonster::Skeleton);
    benchmark::DoNotOptimize(world.entities.data());
    state.PauseTiming();
    world = World{};  // freeing the crowd is not part of spawning it
    state.ResumeTiming();
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SpawnSkeletons)
    ->RangeMultiplier(10)
    ->Range(1'000, 100'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

// One turn (a debug wait) with n skeletons spawned on the debug cell of the
// player's room; the crowd spreads out over the repetitions as it patrols.
// per_skeleton is the turn's time divided by n: flat from 5,000 to 100,000
// when nothing in a turn grows faster than the crowd.
void BM_TurnWithSkeletons(benchmark::State& state) {
  const auto n = static_cast<std::size_t>(state.range(0));
  World world = new_world(1234);
  for (std::size_t k = 0; k < n; ++k)
    spawn_debug_monster(world, DebugMonster::Skeleton);
  take_turn(world, Action::Wait, true);  // the crowd starts to spread
  for (auto _ : state) {
    take_turn(world, Action::Wait, true);
    benchmark::ClobberMemory();
  }
  state.SetComplexityN(state.range(0));
  state.counters["entities"] = static_cast<double>(world.entities.size());
  state.counters["per_skeleton"] =
      benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate |
                                                     benchmark::Counter::kInvert);
}
BENCHMARK(BM_TurnWithSkeletons)
    ->Arg(1'000)
    ->Arg(5'000)
    ->Arg(10'000)
    ->Arg(20'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
}  // namespace cinder
