// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// The simulator's cost as it grows: `play --debug` with N skeleton spawns
// (one key, one frame each), then 20 waiting turns with all of them in the
// room, the final state printed to /dev/null. A run of 100,000 spawns should
// cost about ten times one of 10,000 (the rules and the printing are linear
// in the entities), and its peak memory should stay small: the state is
// written as it is read, never held as a tree.
//
//   build/r/bench/sim/sim_bench
//
// Each round runs both sizes, the smaller first in even rounds and second in
// odd ones; the benchmark prints the medians, their ratio and the larger
// run's peak resident memory.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "child_process.hpp"

namespace {

using cinder::bench::Child;
using cinder::bench::median;

constexpr int kTurns = 20;

// The simulator playing `spawns` skeleton spawns and kTurns waits.
Child run_sim(int spawns) {
  const std::string keys = std::string(static_cast<std::size_t>(spawns), '1') +
                           std::string(static_cast<std::size_t>(kTurns), '.');
  const char* argv[] = {CINDERVAULT_SIM_PATH, "play", "--seed", "1", "--debug", "--keys",
                        keys.c_str(),         nullptr};
  return cinder::bench::run_child(argv, cinder::bench::Stderr::Keep);
}

constexpr int kSmall = 10'000;
constexpr int kLarge = 100'000;
constexpr int kRounds = 10;

void BM_SpawnCrowdGrowth(benchmark::State& state) {
  std::vector<double> small_seconds;
  std::vector<double> large_seconds;
  std::vector<double> large_peak;
  int round = 0;
  for (auto _ : state) {
    Child small;
    Child large;
    if (round++ % 2 == 0) {
      small = run_sim(kSmall);
      large = run_sim(kLarge);
    } else {
      large = run_sim(kLarge);
      small = run_sim(kSmall);
    }
    if (!small.ok || !large.ok) {
      state.SkipWithError("the simulator failed");
      return;
    }
    small_seconds.push_back(small.seconds);
    large_seconds.push_back(large.seconds);
    large_peak.push_back(large.peak_mb);
    state.SetIterationTime(large.seconds);
  }
  const double small_median = median(small_seconds) * 1000.0;
  const double large_median = median(large_seconds) * 1000.0;
  const double ratio = small_median > 0.0 ? large_median / small_median : 0.0;
  const double peak = *std::max_element(large_peak.begin(), large_peak.end());
  state.counters["ms_10k"] = small_median;
  state.counters["ms_100k"] = large_median;
  state.counters["ratio"] = ratio;
  state.counters["peak_mb_100k"] = peak;
  std::printf(
      "simulator, spawns + %d turns: 10,000 %.1f ms, 100,000 %.1f ms, ratio %.2f "
      "(target 12 at most); peak memory at 100,000: %.1f MB (target 64 at most); "
      "medians of %zu rounds\n",
      kTurns, small_median, large_median, ratio, peak, small_seconds.size());
}
BENCHMARK(BM_SpawnCrowdGrowth)->Iterations(kRounds)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
