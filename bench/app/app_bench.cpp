// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// Start-up time and frame rate of the real shell on the offscreen driver.
//
//   build/app/bench/app/app_bench
//
// StartupToFirstFrame: SDL, window, GL context, renderer, font, PNG decode,
// sheets, first world, events, and one frame up to its buffer swap and GPU
// sync; shutdown is not timed. Frame: one whole frame at 800x600, with
// counters for the frame rate, the renderer's draw calls and the map's
// quads (the map is one batch on the sprite sheet, so one draw call).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>

#include "cindervault/app/console_logger.hpp"
#include "cindervault/app/shell.hpp"
#include "cindervault/assets/assets.hpp"

namespace {

using cinder::app::Shell;

cinder::app::StartupAssets built_in() {
  return {cinder::assets::sprite_sheet_png(), cinder::assets::font_ttf(),
          cinder::assets::window_icon_png()};
}

std::unique_ptr<Shell> start_or_skip(benchmark::State& state) {
  cinder::app::StartupResult started = cinder::app::start_up(built_in());
  if (!started) {
    state.SkipWithError("start-up failed");
    return nullptr;
  }
  return std::move(started).value();
}

void BM_StartupToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    const auto begin = std::chrono::steady_clock::now();
    std::unique_ptr<Shell> shell = start_or_skip(state);
    if (!shell) return;
    benchmark::DoNotOptimize(cinder::app::run_frame(*shell));
    const auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
    shell.reset();
  }
}
BENCHMARK(BM_StartupToFirstFrame)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

// debug: 0 plays the first room as the player sees it; 1 is debug mode,
// which draws every room of the level.
void BM_Frame(benchmark::State& state) {
  std::unique_ptr<Shell> shell = start_or_skip(state);
  if (!shell) return;
  if (state.range(0) != 0) shell->game->dispatch(cinder::game::DebugToggle::DebugMode, false);
  for (auto _ : state) {
    benchmark::DoNotOptimize(cinder::app::run_frame(*shell));
  }
  const cinder::render::Renderer& renderer = *shell->renderer;
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["draw_calls"] = renderer.draw_calls_last_frame();
  state.counters["map_quads"] =
      static_cast<double>(renderer.quad_count(shell->resources.sprite_sheet));
  state.counters["glyph_pages"] = static_cast<double>(renderer.glyph_atlas_pages());
}
BENCHMARK(BM_Frame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  // Headless unless someone asked for a driver.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  static cinder::app::ConsoleLogger logger;
  cinder::app::install_logger(logger);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
