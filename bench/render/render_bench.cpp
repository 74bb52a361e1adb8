// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// Run: build/<folder>/bench/render/render_bench --benchmark_repetitions=5
//        --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "cindervault/render/font.hpp"
#include "cindervault/render/renderer.hpp"
#include "cindervault/test_support/files.hpp"
#include "cindervault/test_support/offscreen_gl.hpp"

namespace {

using namespace cinder::render;

// The map grid of 16 columns by 12 rows of kCell squares takes 768 by 576, so it fits inside this
// frame, whose size matches the 800 by 600 given to the offscreen context.
constexpr float kWidth = 800.0f;
constexpr float kHeight = 600.0f;
constexpr float kCell = 48.0f;
// More sprites than the 192 grid cells, so they stack: three full layers and 24 sprites of a
// fourth.
constexpr int kSprites = 600;

// Ends the whole process when the font cannot be read, so callers need no failure path.
std::vector<std::byte> font_bytes() {
  std::optional<std::vector<std::byte>> bytes =
      cinder::test_support::read_file(CINDERVAULT_BENCH_FONT);
  if (!bytes) {
    std::fprintf(stderr, "render_bench: cannot read %s\n", CINDERVAULT_BENCH_FONT);
    std::exit(1);
  }
  return std::move(*bytes);
}

// The offscreen window and context, made once for the whole run.
const cinder::test_support::OffscreenGl& context() {
  // Built on the first call, so the layout benchmark, which never calls this, runs without a
  // window or context.
  static const cinder::test_support::OffscreenGl instance(800, 600, "render bench");
  return instance;
}

// The HUD's texts: headers, lines and wrapped descriptions.
constexpr const char* kHudTexts[] = {
    "Stats:",
    "Damage: 2",
    "Health: 12/12",
    "Inventory:",
    "Stopwatch (tick)",
    "Monsters in the same room act only every other turn while you carry it.",
    "Sword",
    "Doubles the damage of every blow you strike.",
    "Pick up [,]:",
    "Garlic",
    "Every blow you strike poisons the monster for a few turns.",
    "Mysterious hole",
    "Press Enter to jump in the hole, where the next level awaits. You cannot climb back up.",
    "Game over.",
    "Press R to retry.",
};

// A frame like the game's: map sprites with hearts, side panel and text.
void draw_game_frame(DrawTarget& frame, SheetHandle map, SheetHandle panel, FontHandle font) {
  for (int i = 0; i < kSprites; ++i) {
    Sprite quad;
    // Column is i % 16 and row is i / 16 % 12, wrapping to the top when the grid is full: i = 200
    // gives column 8, row 0, at (384, 0).
    quad.dest = {static_cast<float>(i % 16) * kCell, static_cast<float>(i / 16 % 12) * kCell, kCell,
                 kCell};
    // Source rectangles are fractions of the sheet: on the 160 by 576 image made below, each is 32
    // by 32 pixels, from one of 18 rows.
    quad.source = RectF{0.0f, static_cast<float>(i % 18) / 18.0f, 0.2f, 1.0f / 18.0f};
    quad.tint = i % 3 == 0 ? Color{0.25f, 0.25f, 0.25f, 1.0f} : Color{};
    quad.angle = i % 40 == 0 ? 1.2566f : 0.0f;
    quad.pivot_x = kCell / 2;
    quad.pivot_y = kCell / 2;
    // Mixes three depths within one sheet, so sprites are not queued in depth order. The test for
    // 5 wins over that for 7: i = 35 gets 0.4.
    quad.depth = i % 5 == 0 ? 0.4f : (i % 7 == 0 ? 0.1f : 0.2f);
    frame.sprite(map, quad);
  }
  Sprite face;
  face.dest = {560, 10, 230, 580};
  face.tint = {0.01f, 0.01f, 0.01f, 1.0f};
  face.depth = 0.5f;
  frame.sprite(panel, face);
  float y = 20.0f;
  for (const char* line : kHudTexts) {
    Text run;
    run.text = line;
    run.x = 580.0f;
    run.y = y;
    // Long descriptions get the smaller size; the 44-character Sword text gets 12, the headers 18.
    run.size = std::strlen(line) > 40 ? 12.0f : 18.0f;
    run.wrap_width = 180.0f;
    run.color = {1, 1, 1, 1};
    run.depth = 0.7f;
    const std::optional<RectF> box = frame.text(font, run);
    // Moves down by the height of the wrapped text plus a gap of 2; without a box the next text
    // starts at the same y.
    y += box ? box->h + 2.0f : 0.0f;
  }
}

void BM_BuildAndFinishFrame(benchmark::State& state) {
  // Must come before the Renderer is made, which needs the context.
  if (!context().ready()) {
    state.SkipWithError(("no offscreen OpenGL context: " + context().error()).c_str());
    return;
  }
  Renderer renderer;
  const FontHandle font = renderer.create_font(font_bytes()).value();
  // Four bytes a pixel, all 255; the content is uniform because only the cost of the quads matters
  // here.
  Image sheet{160, 576, std::vector<std::uint8_t>(160 * 576 * 4, 255)};
  SheetSettings crisp;
  crisp.mag_filter = Filter::Nearest;
  const SheetHandle map = renderer.create_sprite_sheet(&sheet, crisp);
  const SheetHandle panel = renderer.create_sprite_sheet(nullptr, SheetSettings{});
  for (auto _ : state) {
    DrawTarget& frame = renderer.begin_frame(kWidth, kHeight, 1.0f);
    draw_game_frame(frame, map, panel, font);
    renderer.finish_frame();
  }
  // Outside the timed loop, so its cost is not in the result.
  renderer.synchronize();
  state.counters["quads"] = static_cast<double>(
      renderer.quad_count(map) + renderer.quad_count(panel) + renderer.glyph_quad_count());
}
BENCHMARK(BM_BuildAndFinishFrame)->Unit(benchmark::kMicrosecond);

void BM_LayoutHundredCharacters(benchmark::State& state) {
  auto loaded = FontFace::load(font_bytes());
  // Refers into loaded, which must outlive the loop.
  const FontFace& face = loaded.value();
  const std::string text =
      "The dragon breathes fire three turns after the warning: step aside, or raise a shield and "
      "pray hard.";
  Text run;
  run.text = text;
  run.size = 18.0f;
  run.wrap_width = static_cast<float>(state.range(0));
  // Argument 0 stands for no wrapping, not a width of zero; 180 is the HUD's wrap width.
  if (state.range(0) == 0) run.wrap_width.reset();
  TextLayout layout;
  for (auto _ : state) {
    face.layout(run, 1.0f, layout);
    // Keeps the compiler from dropping the layout as unused work.
    benchmark::DoNotOptimize(layout.box);
  }
  state.SetLabel(std::to_string(text.size()) + " chars, " + std::to_string(layout.glyphs.size()) +
                 " glyphs");
}
BENCHMARK(BM_LayoutHundredCharacters)->Arg(0)->Arg(180)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
