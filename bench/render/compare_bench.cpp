// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// Our renderer against SDL_Renderer (its OpenGL driver) on the same heavy
// scene, in one process on SDL's offscreen driver (Mesa's llvmpipe): 10,000
// sprites of 32-pixel cells from the game's sheet shown at 48 pixels, tinted,
// some mirrored and some turned, and 200 glyphs of the game's font on top.
// Each iteration draws one frame with each renderer in turn and reads a pixel
// back, so that the GPU's work is counted; the counters are the two medians
// in milliseconds and their ratio.
//
//   build/r/bench/render/render_compare_bench
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <span>
#include <vector>

#include "cindervault/assets/assets.hpp"
#include "cindervault/render/font.hpp"
#include "cindervault/render/gl_functions.hpp"
#include "cindervault/render/gl_loader.hpp"
#include "cindervault/render/png.hpp"
#include "cindervault/render/renderer.hpp"

namespace {

using namespace cinder::render;
using cinder::Result;

constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr int kSprites = 10000;
// This and kShown have integer twins in make_sprites, where SDL_Rect needs ints: 32 for the cell
// and 48 for the shown size. Change both forms together, or the two renderers stop drawing the
// same scene.
constexpr float kCellTexels = 32.0f;
constexpr float kShown = 48.0f;
constexpr float kPi = 3.14159265f;

// The game's map sheet: smooth when shrunk, sharp when enlarged.
constexpr SheetSettings kMapSettings{.min_filter = Filter::Linear, .mag_filter = Filter::Nearest};

// One sprite in SDL's own units: whole pixels, 8-bit colour, degrees. draw_sdl passes these on as
// they are, while draw_ours converts them every frame, so that conversion is part of its measured
// time.
struct SceneSprite {
  SDL_Rect dest;
  SDL_Rect cell;  // in texels
  Uint8 r, g, b;
  bool mirrored;
  double degrees;  // clockwise, about the centre
};

// Eight lines of 25 inked characters (no spaces): 200 glyphs.
constexpr const char* kLines[] = {
    "Damage:2,Health:12/12(ok)", "TheDragonBreathesFire!!!!", "PickUpTheSword[,]NowOrNot",
    "GarlicPoisonsAMonster....", "Stopwatch:Every2ndTurn...", "MysteriousHole:JumpIn!!!!",
    "Victory!PressRtoRetry....", "SkeletonsThrowTheirBones.",
};

// Builds the sprite list once for both renderers. The seed is fixed and the numbers are drawn in a
// fixed order, so every run gets the same scene; adding or moving a call to next changes all the
// sprites after it. The sheet must hold at least one 32-texel cell, since the cell is picked
// modulo columns * rows.
std::vector<SceneSprite> make_sprites(int sheet_w, int sheet_h) {
  std::vector<SceneSprite> sprites;
  const int columns = sheet_w / 32;
  const int rows = sheet_h / 32;
  std::uint32_t random = 2026;
  const auto next = [&] {
    random = random * 1664525u + 1013904223u;
    // The low bits of a generator that wraps at a power of two repeat after short cycles, so the
    // lowest eight are dropped before callers take a remainder.
    return random >> 8u;
  };
  for (int i = 0; i < kSprites; ++i) {
    SceneSprite s{};
    // Keeps the unrotated square inside the window: x is at most 751, so its right edge is at most
    // 799.
    s.dest = {static_cast<int>(next() % (kWidth - 48)), static_cast<int>(next() % (kHeight - 48)),
              48, 48};
    const int cell = static_cast<int>(next() % static_cast<std::uint32_t>(columns * rows));
    // Cells are numbered row by row. With 10 columns, cell 23 is column 3, row 2, so its corner is
    // at texel (96, 64).
    s.cell = {cell % columns * 32, cell / columns * 32, 32, 32};
    // Two sprites in three get a tint, each channel from 128 to 255; the others keep 255, which
    // leaves the texture's colour unchanged.
    const bool tinted = i % 3 != 0;
    s.r = tinted ? static_cast<Uint8>(128 + next() % 128) : 255;
    s.g = tinted ? static_cast<Uint8>(128 + next() % 128) : 255;
    s.b = tinted ? static_cast<Uint8>(128 + next() % 128) : 255;
    s.mirrored = i % 7 == 0;
    // Every eleventh sprite is turned by 90, 180 or 270 degrees.
    s.degrees = i % 11 == 0 ? 90.0 * static_cast<double>(1 + next() % 3) : 0.0;
    sprites.push_back(s);
  }
  return sprites;
}

// Sorts its own copy, so the caller's order stays. For an even count it takes the upper of the two
// middle values: of 30 rounds, the sorted element at index 15.
double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0.0 : values[values.size() / 2];
}

// Holds both renderers and the scene they share. The constructor does all the set-up and reports
// failure through error; the draw methods may be called only while error is null.
struct Scene {
  SDL_Window* our_window = nullptr;
  SDL_GLContext our_context = nullptr;
  SDL_Window* sdl_window = nullptr;
  SDL_Renderer* sdl = nullptr;
  SDL_Texture* sdl_sheet = nullptr;
  SDL_Texture* sdl_glyphs = nullptr;
  std::optional<Renderer> ours;
  SheetHandle map;
  FontHandle font;
  Image sheet;
  std::vector<SceneSprite> sprites;
  std::vector<PositionedGlyph> glyphs;            // for SDL: where each glyph goes
  std::map<std::uint32_t, SDL_Rect> glyph_cells;  // glyph index → rectangle in sdl_glyphs
  const char* error = nullptr;

  Scene() {
    // Must come before SDL_Init, which picks the video driver; the 1 replaces any value already in
    // the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    // What SDL does by default when no driver is named: queue the copies
    // and flush them together. The stronger peer.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
      error = "no SDL video";
      return;
    }
    const Result<Image> decoded = decode_png(cinder::assets::sprite_sheet_png());
    if (!decoded) {
      error = "the sheet does not decode";
      return;
    }
    sheet = *decoded;
    sprites = make_sprites(static_cast<int>(sheet.width), static_cast<int>(sheet.height));
    // open_ours goes first because open_sdl takes its glyphs from our renderer's font. A step that
    // set its own message keeps it; any other failure gets the general one.
    if (!open_ours() || !open_sdl()) error = error != nullptr ? error : "no OpenGL context";
  }

  bool open_ours() {
    our_window =
        SDL_CreateWindow("ours", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (our_window == nullptr) return false;
    our_context = SDL_GL_CreateContext(our_window);
    // Creating the context also makes it current, so the GL functions are looked up against it,
    // and the renderer is constructed only once they are loaded.
    if (our_context == nullptr || !load_gl(SDL_GL_GetProcAddress)) return false;
    ours.emplace();
    map = ours->create_sprite_sheet(&sheet, kMapSettings);
    const std::span<const std::byte> ttf = cinder::assets::font_ttf();
    auto created = ours->create_font({ttf.begin(), ttf.end()});
    if (!created) return false;
    font = *created;
    return true;
  }

  // SDL's side: the same sheet, and the same glyphs packed in one row.
  bool open_sdl() {
    sdl_window =
        SDL_CreateWindow("sdl", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (sdl_window == nullptr) return false;
    sdl = SDL_CreateRenderer(sdl_window, -1, SDL_RENDERER_ACCELERATED);
    if (sdl == nullptr) return false;
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(sdl, &info);
    // The driver hint is only a request, so the driver actually chosen is checked; a software or
    // other driver would make the ratio mean something else.
    if (SDL_strcmp(info.name, "opengl") != 0) {
      error = "SDL_Renderer did not pick its opengl driver";
      return false;
    }
    sdl_sheet = texture_of(sheet);
    // Shapes and positions come from our own font face, so both sides draw the same glyphs in the
    // same places.
    const FontFace& face = ours->font_face(font);
    TextLayout layout;
    for (int line = 0; line < 8; ++line) {
      face.layout(text_run(line), 1.0f, layout);
      glyphs.insert(glyphs.end(), layout.glyphs.begin(), layout.glyphs.end());
    }
    int x = 0;
    int height = 1;
    for (const PositionedGlyph& g : glyphs) {
      const GlyphBitmap& bitmap = face.glyph(g.glyph);
      // A glyph used several times is packed once. Each cell is followed by one empty column, so
      // widths of 10 and 12 start at 0 and 11, and the next cell at 24.
      if (glyph_cells.contains(g.glyph)) continue;
      glyph_cells[g.glyph] = {x, 0, bitmap.width, bitmap.rows};
      x += bitmap.width + 1;
      height = std::max(height, bitmap.rows);
    }
    const auto atlas_w = static_cast<std::size_t>(x);
    Image atlas{static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(height),
                std::vector<std::uint8_t>(atlas_w * static_cast<std::size_t>(height) * 4, 0)};
    for (const auto& [index, cell] : glyph_cells) {
      const GlyphBitmap& bitmap = face.glyph(index);
      const auto w = static_cast<std::size_t>(bitmap.width);
      for (std::size_t row = 0; row < static_cast<std::size_t>(bitmap.rows); ++row) {
        for (std::size_t column = 0; column < w; ++column) {
          std::uint8_t* p =
              &atlas.rgba[(row * atlas_w + static_cast<std::size_t>(cell.x) + column) * 4];
          // White with the coverage as alpha: blending then gives smooth edges, and the text's
          // white needs no colour modulation.
          p[0] = p[1] = p[2] = 255;
          p[3] = bitmap.coverage[row * w + column];
        }
      }
    }
    sdl_glyphs = texture_of(atlas);
    return sdl_sheet != nullptr && sdl_glyphs != nullptr;
  }

  SDL_Texture* texture_of(const Image& image) {
    SDL_Texture* texture =
        SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC,
                          static_cast<int>(image.width), static_cast<int>(image.height));
    if (texture == nullptr) return nullptr;
    SDL_UpdateTexture(texture, nullptr, image.rgba.data(), static_cast<int>(image.width) * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
  }

  // Used both for the layout in open_sdl and for drawing in draw_ours, so the two sides cannot
  // drift apart. Lines start at y = 40 and are 60 apart, the last at 460.
  static Text text_run(int line) {
    Text run;
    run.text = kLines[line];
    run.x = 40.0f;
    run.y = 40.0f + static_cast<float>(line) * 60.0f;
    run.size = 20.0f;
    run.color = {1, 1, 1, 1};
    run.depth = 0.7f;
    return run;
  }

  // One frame through our renderer, finished on the GPU and read back.
  void draw_ours() {
    // SDL_Renderer makes its own context current when it draws, so ours has to be restored each
    // frame before any GL call.
    SDL_GL_MakeCurrent(our_window, our_context);
    gl::Viewport(0, 0, kWidth, kHeight);
    DrawTarget& frame = ours->begin_frame(kWidth, kHeight, 1.0f);
    const float texel_w = 1.0f / static_cast<float>(sheet.width);
    const float texel_h = 1.0f / static_cast<float>(sheet.height);
    for (const SceneSprite& s : sprites) {
      Sprite quad;
      quad.dest = {static_cast<float>(s.dest.x), static_cast<float>(s.dest.y), kShown, kShown};
      const float u = static_cast<float>(s.cell.x) * texel_w;
      const float w = kCellTexels * texel_w;
      // A mirrored sprite starts at the cell's right edge and has a negative width. On a sheet 320
      // texels wide, a cell at x = 64 runs from 0.3 back to 0.2 instead of from 0.2 to 0.3.
      quad.source =
          s.mirrored
              ? RectF{u + w, static_cast<float>(s.cell.y) * texel_h, -w, kCellTexels * texel_h}
              : RectF{u, static_cast<float>(s.cell.y) * texel_h, w, kCellTexels * texel_h};
      quad.tint = {static_cast<float>(s.r) / 255.0f, static_cast<float>(s.g) / 255.0f,
                   static_cast<float>(s.b) / 255.0f, 1.0f};
      quad.angle = static_cast<float>(s.degrees) * kPi / 180.0f;
      // Half the shown size is the centre, which is also where SDL_RenderCopyEx turns a sprite
      // when its centre argument is null.
      quad.pivot_x = kShown / 2;
      quad.pivot_y = kShown / 2;
      quad.depth = 0.2f;
      frame.sprite(map, quad);
    }
    for (int line = 0; line < 8; ++line)
      frame.text(font, text_run(line));
    ours->finish_frame();
    ours->render(kWidth, kHeight, {0.1f, 0.1f, 0.1f, 1.0f});
    std::uint8_t pixel[4];
    gl::ReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    benchmark::DoNotOptimize(pixel);
  }

  // The same frame through SDL_Renderer, flushed and read back.
  void draw_sdl() {
    // 26 / 255 is about 0.1, the clear colour draw_ours uses.
    SDL_SetRenderDrawColor(sdl, 26, 26, 26, 255);
    SDL_RenderClear(sdl);
    for (const SceneSprite& s : sprites) {
      // The modulation stays on the texture until changed, so it is set for every sprite, untinted
      // ones included.
      SDL_SetTextureColorMod(sdl_sheet, s.r, s.g, s.b);
      SDL_RenderCopyEx(sdl, sdl_sheet, &s.cell, &s.dest, s.degrees, nullptr,
                       s.mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    }
    for (const PositionedGlyph& g : glyphs) {
      const SDL_Rect dest{static_cast<int>(g.quad.x), static_cast<int>(g.quad.y),
                          static_cast<int>(g.quad.w), static_cast<int>(g.quad.h)};
      // SDL has no depth here, so the glyphs lie on top because they are copied last. The lookup
      // adds no entry, since open_sdl gave every glyph in the list a cell.
      SDL_RenderCopy(sdl, sdl_glyphs, &glyph_cells[g.glyph], &dest);
    }
    std::uint8_t pixel[4];
    const SDL_Rect corner{0, 0, 1, 1};
    // Reading back also flushes the copies SDL has queued; without it the timing could end before
    // they were submitted.
    SDL_RenderReadPixels(sdl, &corner, SDL_PIXELFORMAT_ABGR8888, pixel, 4);
    benchmark::DoNotOptimize(pixel);
  }
};

double time_ms(auto draw) {
  const auto begin = std::chrono::steady_clock::now();
  draw();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin)
      .count();
}

void BM_TenThousandSpritesOursVsSdlRenderer(benchmark::State& state) {
  // Static, so that further calls of this function reuse the windows, textures and sprites instead
  // of building them again.
  static Scene scene;
  if (scene.error != nullptr) {
    state.SkipWithError(scene.error);
    return;
  }
  scene.draw_ours();  // warm: textures resident, pipelines compiled
  scene.draw_sdl();
  std::vector<double> ours;
  std::vector<double> sdl;
  for (auto _ : state) {
    const double a = time_ms([&] { scene.draw_ours(); });
    const double b = time_ms([&] { scene.draw_sdl(); });
    ours.push_back(a);
    sdl.push_back(b);
    // The iteration time is in seconds and covers both frames: 8 ms and 12 ms are reported as
    // 0.020 s. The separate figures are in the counters.
    state.SetIterationTime((a + b) / 1000.0);
  }
  const double ours_ms = median(ours);
  const double sdl_ms = median(sdl);
  state.counters["ours_ms"] = ours_ms;
  state.counters["sdl_ms"] = sdl_ms;
  // Below 1 our renderer is the faster one: 8 ms against 12 ms gives 0.667.
  state.counters["ratio"] = ours_ms / sdl_ms;
  std::printf(
      "10,000 sprites + %zu glyphs: ours %.1f ms, SDL_Renderer %.1f ms, ratio %.3f "
      "(medians of %zu rounds)\n",
      scene.glyphs.size(), ours_ms, sdl_ms, ours_ms / sdl_ms, ours.size());
}
BENCHMARK(BM_TenThousandSpritesOursVsSdlRenderer)
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
