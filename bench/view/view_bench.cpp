// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// CPU time to build one frame of a depth-4 level: draw_world, draw_hud and
// the renderer's finish_frame (glyph placement and geometry upload), with
// every room seen and the dragon's 19 fires on screen.
//
// Runs on a real Renderer in a hidden window of SDL's offscreen video driver
// (Mesa's llvmpipe, no display needed).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "cindervault/assets/assets.hpp"
#include "cindervault/core/monsters/behaviour.hpp"
#include "cindervault/core/world/debug_spawn.hpp"
#include "cindervault/core/world/entity.hpp"
#include "cindervault/core/world/world.hpp"
#include "cindervault/render/png.hpp"
#include "cindervault/render/recording_frame.hpp"
#include "cindervault/render/renderer.hpp"
#include "cindervault/test_support/offscreen_gl.hpp"
#include "cindervault/view/hud.hpp"
#include "cindervault/view/world_view.hpp"

namespace {

using namespace cinder;

constexpr int kWindowWidth = 800;
constexpr int kWindowHeight = 600;
constexpr std::uint64_t kSeed = 4;

[[noreturn]] void fail(const std::string& why) {
  std::fprintf(stderr, "view_bench: %s\n", why.c_str());
  std::exit(1);
}

// SDL, a hidden window and its OpenGL context for the whole run; the
// program stops when they cannot be made.
const test_support::OffscreenGl& offscreen_context() {
  static const test_support::OffscreenGl context(kWindowWidth, kWindowHeight, "view bench");
  if (!context.ready()) fail(context.error());
  return context;
}

// The renderer with the game's font and sheets, as the shell makes them.
struct Scene {
  render::Renderer renderer;
  render::FontHandle font;
  render::SheetHandle sprite_sheet;
  render::SheetHandle panel_sheet;
  World world;
};

std::optional<std::size_t> find_dragon(const World& world) {
  for (std::size_t i = 0; i < world.entities.size(); ++i) {
    if (world.entities[i].boss && !world.entities[i].removed) return i;
  }
  return std::nullopt;
}

// Depth 4 with every room seen, the player beside the dragon in its room and
// the breath's 19 fire warnings around it.
World dragon_level() {
  World world = new_world(kSeed);
  for (int k = 0; k < 3; ++k)
    next_level(world);
  world.seen_rooms = world.rooms;
  const std::optional<std::size_t> dragon = find_dragon(world);
  if (!dragon) fail("no dragon at depth 4");
  const Entity boss = world.entities[*dragon];
  Entity& player = world.entities[0];
  player.x = boss.x - 1;
  player.y = boss.y;
  // One turn old, so each shows its "Fire in 3" warning rather than the empty cell.
  for (const Entity& fire : fire_pattern(boss.x, boss.y, 1)) {
    world.behaviours[spawn(world, fire)] = Behaviour{FireBehaviour{1}};
  }
  return world;
}

Scene make_scene() {
  Scene scene{render::Renderer{}, {}, {}, {}, dragon_level()};
  const auto font_bytes = assets::font_ttf();
  auto font =
      scene.renderer.create_font(std::vector<std::byte>(font_bytes.begin(), font_bytes.end()));
  if (!font) fail("font: " + font.error());
  scene.font = *font;
  const auto sheet = render::decode_png(assets::sprite_sheet_png());
  if (!sheet) fail("sprite sheet: " + sheet.error());
  scene.sprite_sheet = scene.renderer.create_sprite_sheet(
      &*sheet, render::SheetSettings{.mag_filter = render::Filter::Nearest});
  scene.panel_sheet = scene.renderer.create_sprite_sheet(nullptr, render::SheetSettings{});
  return scene;
}

void build_frame(Scene& scene, bool debug_mode) {
  render::DrawTarget& frame = scene.renderer.begin_frame(kWindowWidth, kWindowHeight, 1.0f);
  view::draw_world(scene.world, frame, scene.sprite_sheet, debug_mode);
  view::draw_hud(frame, scene.font, scene.panel_sheet, scene.world, {.debug_mode = debug_mode});
  scene.renderer.finish_frame();
}

void BM_BuildFrame(benchmark::State& state) {
  offscreen_context();
  Scene scene = make_scene();
  const bool debug_mode = state.range(0) != 0;
  build_frame(scene, debug_mode);  // first frame rasterises the glyphs
  for (auto _ : state)
    build_frame(scene, debug_mode);
  // The whole map is one batch: every quad draw_world queues is on the one sheet.
  render::RecordingFrame recording(kWindowWidth, kWindowHeight, 1.0f, nullptr);
  view::draw_world(scene.world, recording, scene.sprite_sheet, debug_mode);
  for (const render::RecordedSprite& quad : recording.sprites()) {
    if (quad.sheet != scene.sprite_sheet) state.SkipWithError("a map quad on another sheet");
  }
  if (recording.sprites().size() != scene.renderer.quad_count(scene.sprite_sheet)) {
    state.SkipWithError("the sprite sheet holds quads the map did not queue");
  }
  scene.renderer.render(kWindowWidth, kWindowHeight, render::Color{0.1f, 0.1f, 0.1f, 1.0f});
  state.counters["draw_calls"] = static_cast<double>(scene.renderer.draw_calls_last_frame());
  state.counters["map_quads"] = static_cast<double>(scene.renderer.quad_count(scene.sprite_sheet));
  state.counters["panel_quads"] = static_cast<double>(scene.renderer.quad_count(scene.panel_sheet));
  state.counters["glyph_quads"] = static_cast<double>(scene.renderer.glyph_quad_count());
  state.counters["entities"] = static_cast<double>(scene.world.entities.size());
}
BENCHMARK(BM_BuildFrame)
    ->ArgName("debug")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// A fresh first level in debug mode with n skeletons spawned on the debug
// cell, all in the player's room: every one drawn lit with its hearts.
Scene crowd_scene(std::size_t n) {
  Scene scene = make_scene();
  scene.world = new_world(kSeed);
  for (std::size_t k = 0; k < n; ++k)
    spawn_debug_monster(scene.world, DebugMonster::Skeleton);
  return scene;
}

// Times draw_world and draw_hud into the renderer's frame; the renderer's
// own sorting and upload (finish_frame) are left out.
void BM_BuildCrowdFrame(benchmark::State& state) {
  offscreen_context();
  Scene scene = crowd_scene(static_cast<std::size_t>(state.range(0)));
  build_frame(scene, true);  // first frame rasterises the glyphs
  for (auto _ : state) {
    render::DrawTarget& frame = scene.renderer.begin_frame(kWindowWidth, kWindowHeight, 1.0f);
    view::draw_world(scene.world, frame, scene.sprite_sheet, true);
    view::draw_hud(frame, scene.font, scene.panel_sheet, scene.world, {.debug_mode = true});
    state.PauseTiming();
    scene.renderer.finish_frame();
    state.ResumeTiming();
  }
  state.SetComplexityN(state.range(0));
  state.counters["map_quads"] = static_cast<double>(scene.renderer.quad_count(scene.sprite_sheet));
  state.counters["entities"] = static_cast<double>(scene.world.entities.size());
}
BENCHMARK(BM_BuildCrowdFrame)
    ->RangeMultiplier(10)
    ->Range(1'000, 100'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

// The same crowd with the renderer's finish_frame timed too: the whole CPU
// side of a frame.
void BM_BuildAndFinishCrowdFrame(benchmark::State& state) {
  offscreen_context();
  Scene scene = crowd_scene(static_cast<std::size_t>(state.range(0)));
  build_frame(scene, true);
  for (auto _ : state)
    build_frame(scene, true);
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_BuildAndFinishCrowdFrame)
    ->RangeMultiplier(10)
    ->Range(1'000, 100'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace

BENCHMARK_MAIN();
