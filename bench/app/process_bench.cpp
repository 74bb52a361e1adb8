// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// The game's start-up and memory as whole processes, each against its floor:
// a minimal SDL2 program that opens the same OpenGL window, clears, swaps
// once and exits (floor.cpp). The game's side is startup_driver, which starts
// exactly as the game does. A second reference, the same program drawing one
// textured quad before the swap, shows what any program that draws pays on
// top of the floor (the software driver sets up its shader compiler on the
// first draw), and so how much of the gap is the game's own. All run on
// SDL's offscreen driver (Mesa's llvmpipe), one after the other, round after
// round, in an order that turns by one each round, so that whatever else the
// machine does falls on all alike.
//
//   build/r/bench/app/process_bench
//
// Each benchmark prints the medians and the ratios as counters and as a
// summary line.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "child_process.hpp"

namespace {

using cinder::bench::Child;
using cinder::bench::median;

// Runs `path` with `argument` (if any) to its end, its output discarded.
Child run(const char* path, const char* argument) {
  const char* const argv[] = {path, argument, nullptr};
  return cinder::bench::run_child(argv, cinder::bench::Stderr::Discard);
}

// The programs of one round, in the order the first round runs them.
struct Program {
  const char* path;
  const char* argument;  // the game's own is given per benchmark
};
enum Slot : std::size_t { kFloor, kDrawingFloor, kGame, kPrograms };

// One benchmark iteration is one round: the floor, the drawing floor and the
// game, each once. Each round starts one program later than the one before,
// so that each program runs first, second and third equally often: whatever
// warms up (the page cache, the CPU's clock) or cools down over a round
// falls on all alike. In one fixed order, fifteen rounds gave ratios of 1.24
// and then 1.11 on the same build.
template <typename Measure>
void compare(benchmark::State& state, const char* game_argument, Measure measure, const char* what,
             const char* unit) {
  const Program programs[kPrograms] = {
      {CINDERVAULT_FLOOR_PATH, nullptr},
      {CINDERVAULT_FLOOR_PATH, "quad"},
      {CINDERVAULT_DRIVER_PATH, game_argument},
  };
  std::vector<double> measured[kPrograms];
  std::size_t round = 0;
  for (auto _ : state) {
    Child children[kPrograms];
    for (std::size_t turn = 0; turn < kPrograms; ++turn) {
      const std::size_t slot = (round + turn) % kPrograms;
      children[slot] = run(programs[slot].path, programs[slot].argument);
    }
    ++round;
    if (!children[kFloor].ok || !children[kDrawingFloor].ok || !children[kGame].ok) {
      state.SkipWithError(children[kGame].ok ? "the floor program failed"
                                             : "the start-up driver failed");
      return;
    }
    for (std::size_t slot = 0; slot < kPrograms; ++slot) {
      measured[slot].push_back(measure(children[slot]));
    }
    state.SetIterationTime(children[kGame].seconds);
  }
  const double game_median = median(measured[kGame]);
  const double floor_median = median(measured[kFloor]);
  const double drawing_median = median(measured[kDrawingFloor]);
  const double ratio = floor_median > 0.0 ? game_median / floor_median : 0.0;
  const double drawing_ratio = drawing_median > 0.0 ? game_median / drawing_median : 0.0;
  state.counters["game"] = game_median;
  state.counters["floor"] = floor_median;
  state.counters["ratio"] = ratio;
  state.counters["drawing_floor"] = drawing_median;
  state.counters["ratio_drawing"] = drawing_ratio;
  std::printf(
      "%s: game %.1f %s, floor %.1f %s, ratio %.3f; floor drawing one quad %.1f %s, "
      "ratio %.3f (medians of %zu rounds)\n",
      what, game_median, unit, floor_median, unit, ratio, drawing_median, unit, drawing_ratio,
      measured[kGame].size());
}

// Exec to exit with the first frame presented, in milliseconds. Forty-eight
// rounds, sixteen in each order: on a machine busy with two builds, six runs
// of them gave game/floor medians within 0.1 of each other, where fifteen
// fixed-order rounds had drifted by that much on a quiet one.
constexpr int kStartupRounds = 48;
void BM_StartupVsFloor(benchmark::State& state) {
  compare(
      state, nullptr, [](const Child& c) { return c.seconds * 1000.0; }, "start-up", "ms");
}
BENCHMARK(BM_StartupVsFloor)
    ->Iterations(kStartupRounds)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Peak resident memory after scripted play, in megabytes. The plateau: the
// peak is set by what a session meets once (the libraries, the GL context and
// its compiled pipeline, the sheet, the glyphs of the panels and the item
// texts); after that a frame allocates nothing new. kPlayFrames of scripted
// keys walk every direction, pick up, descend and retry; on this machine they
// reach the peak of 3600 frames (a minute at 60 frames a second) to within
// 0.2 MB, and the first frame alone comes within 0.2 MB of it too, in a
// fraction of the time.
constexpr const char* kPlayFrames = "600";
constexpr int kMemoryRounds = 9;  // the peak barely varies; three in each order
void BM_PeakMemoryVsFloor(benchmark::State& state) {
  compare(
      state, kPlayFrames, [](const Child& c) { return c.peak_mb; }, "peak memory", "MB");
}
BENCHMARK(BM_PeakMemoryVsFloor)
    ->Iterations(kMemoryRounds)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // The children draw on the offscreen driver: no display needed.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
