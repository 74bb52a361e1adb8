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
// round, so that whatever else the machine does falls on all alike.
//
//   build/r/bench/app/process_bench
//
// Each benchmark prints the medians and the ratios as counters and as a
// summary line.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Child {
  double seconds = 0.0;
  double peak_mb = 0.0;  // the child's peak resident set (VmHWM), from wait4
  bool ok = false;
};

// Runs `path` with `argument` (if any) to its end, its output discarded.
Child run(const char* path, const char* argument) {
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
  char* argv[] = {const_cast<char*>(path), const_cast<char*>(argument), nullptr};
  Child child;
  const auto begin = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, path, &files, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&files);
  if (spawned != 0) return child;
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return child;
  child.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  child.peak_mb = static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
  child.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return child;
}

double median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

// One benchmark iteration is one round: the floor, the drawing floor, then
// the game.
template <typename Measure>
void compare(benchmark::State& state, const char* game_argument, Measure measure, const char* what,
             const char* unit) {
  std::vector<double> game;
  std::vector<double> floor;
  std::vector<double> drawing_floor;
  for (auto _ : state) {
    const Child base = run(CINDERVAULT_FLOOR_PATH, nullptr);
    const Child drawing = run(CINDERVAULT_FLOOR_PATH, "quad");
    const Child ours = run(CINDERVAULT_DRIVER_PATH, game_argument);
    if (!base.ok || !drawing.ok || !ours.ok) {
      state.SkipWithError(ours.ok ? "the floor program failed" : "the start-up driver failed");
      return;
    }
    floor.push_back(measure(base));
    drawing_floor.push_back(measure(drawing));
    game.push_back(measure(ours));
    state.SetIterationTime(ours.seconds);
  }
  const double game_median = median(game);
  const double floor_median = median(floor);
  const double drawing_median = median(drawing_floor);
  const double ratio = floor_median > 0.0 ? game_median / floor_median : 0.0;
  const double drawing_ratio = drawing_median > 0.0 ? game_median / drawing_median : 0.0;
  state.counters["game"] = game_median;
  state.counters["floor"] = floor_median;
  state.counters["ratio"] = ratio;
  state.counters["drawing_floor"] = drawing_median;
  state.counters["ratio_drawing"] = drawing_ratio;
  std::printf("%s: game %.1f %s, floor %.1f %s, ratio %.3f; floor drawing one quad %.1f %s, "
              "ratio %.3f (medians of %zu rounds)\n",
              what, game_median, unit, floor_median, unit, ratio, drawing_median, unit,
              drawing_ratio, game.size());
}

// Exec to exit with the first frame presented, in milliseconds.
void BM_StartupVsFloor(benchmark::State& state) {
  compare(
      state, nullptr, [](const Child& c) { return c.seconds * 1000.0; }, "start-up", "ms");
}
BENCHMARK(BM_StartupVsFloor)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);

// Peak resident memory after scripted play, in megabytes. The plateau: the
// peak is set by what a session meets once (the libraries, the GL context and
// its compiled pipeline, the sheet, the glyphs of the panels and the item
// texts); after that a frame allocates nothing new. kPlayFrames of scripted
// keys walk every direction, pick up, descend and retry; on this machine they
// reach the peak of 3600 frames (a minute at 60 frames a second) to within
// 0.2 MB, and the first frame alone comes within 0.2 MB of it too, in a
// fraction of the time.
constexpr const char* kPlayFrames = "600";
void BM_PeakMemoryVsFloor(benchmark::State& state) {
  compare(
      state, kPlayFrames, [](const Child& c) { return c.peak_mb; }, "peak memory", "MB");
}
BENCHMARK(BM_PeakMemoryVsFloor)->Iterations(7)->UseManualTime()->Unit(benchmark::kMillisecond);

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
