// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include "scene.hpp"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string_view>
#include <utility>

namespace cinder::render_scene {
namespace {

using namespace cinder::render;

constexpr float kCell = 48.0f;         // sprites on the map
constexpr float kSheetCell = 32.0f;    // cells of the sprite sheet
constexpr float kSceneWidth = 560.0f;  // without a sheet
constexpr float kSceneHeight = 420.0f;

// Two 32-pixel cells: an arrow pointing up-right with a red corner (shows
// rotation and mirroring) and a white heart-like blob for tinting.
Image test_texture() {
  // Zero-filled, so each pixel that put leaves alone stays fully transparent.
  Image image{64, 32, std::vector<std::uint8_t>(64 * 32 * 4, 0)};
  // Takes the colour as 0xRRGGBBAA and stores it by shifts of 24, 16, 8 and 0, so 0xF0C040FF
  // becomes the bytes F0, C0, 40, FF whatever the machine's byte order.
  const auto put = [&](std::uint32_t x, std::uint32_t y, std::uint32_t rgba) {
    std::uint8_t* p = &image.rgba[(y * 64 + x) * 4];
    for (int i = 0; i < 4; ++i)
      p[i] = static_cast<std::uint8_t>(rgba >> (24 - 8 * i));
  };
  for (std::uint32_t y = 2; y < 30; ++y) {
    for (std::uint32_t x = 2; x < 30; ++x) {
      // A diagonal band running from the lower left to the upper right: pixel (8, 24) sums to 32
      // and is in, (8, 20) sums to 28 and is out.
      const bool shaft = x + y >= 29 && x + y <= 35 && x >= 8 && y <= 24;
      const bool head = x >= 18 && y <= 14;
      if (shaft || head) put(x, y, 0xF0C040FF);
      // The shaft starts at x 8 and the head at x 18, so the red corner overwrites neither.
      if (x < 8 && y > 22) put(x, y, 0xD02020FF);
    }
  }
  for (std::uint32_t y = 0; y < 32; ++y) {
    for (std::uint32_t x = 0; x < 32; ++x) {
      // The centre 15.5 lies between the two middle pixels, which keeps the disc symmetric. With
      // radius 13 it spans x 3 to 28, leaving a transparent margin inside the cell.
      const float dx = (static_cast<float>(x) - 15.5f) / 13.0f;
      const float dy = (static_cast<float>(y) - 15.5f) / 13.0f;
      if (dx * dx + dy * dy <= 1.0f) put(32 + x, y, 0xFFFFFFFF);
    }
  }
  return image;
}

Text label(std::string_view text, float x, float y, float size) {
  Text run;
  run.text = text;
  run.x = x;
  run.y = y;
  run.size = size;
  run.color = {1, 1, 1, 1};
  // Higher depth is nearer the front, so text at 0.7 lies over the panels at 0.5 and the sprites
  // at 0.2.
  run.depth = 0.7f;
  return run;
}

// Draws a rectangle 3 units larger on each side as the border, then the darker fill. Both have
// depth 0.5, so depth does not separate them and the border has to be queued first.
void draw_panel(DrawTarget& frame, SheetHandle panel, RectF r) {
  frame.sprite(panel,
               {{r.x - 3, r.y - 3, r.w + 6, r.h + 6}, {}, {0.1f, 0.1f, 0.1f, 1}, 0, 0, 0, 0.5f});
  frame.sprite(panel, {r, {}, {0.01f, 0.01f, 0.01f, 1}, 0, 0, 0, 0.5f});
}

void draw_sprites(DrawTarget& frame, SheetHandle sprites) {
  constexpr RectF kArrow{0, 0, 0.5f, 1};
  // Source rectangles are fractions of the texture, half its width being one cell. The negative
  // width starts at the arrow's right edge and runs left, which mirrors it.
  constexpr RectF kMirrored{0.5f, 0, -0.5f, 1};
  constexpr RectF kBlob{0.5f, 0, 0.5f, 1};
  const float quarter = std::numbers::pi_v<float> / 2;
  struct Placed {
    RectF source;
    Color tint;
    float angle;
  };
  const Placed row[] = {
      {kArrow, {1, 1, 1, 1}, 0},
      {kMirrored, {1, 1, 1, 1}, 0},
      {kArrow, {1, 1, 1, 1}, quarter},
      {kArrow, {1, 1, 1, 1}, 0.4f},
      {kArrow, {0.25f, 0.25f, 0.25f, 1}, 0},
      {kBlob, {0.7f, 0.05f, 0.05f, 1}, 0},
      {kBlob, {0.2f, 0.5f, 0.8f, 0.3f}, 0},
      {kArrow, {1, 1, 1, 0.2f}, 1.2566f},
  };
  // The bound has to match the number of entries in row. Sprites sit 52 units apart, a 48 unit
  // cell and a gap of 4, so the last starts at 376 and ends at 424, inside the 560 wide scene.
  for (int i = 0; i < 8; ++i) {
    const Placed& p = row[i];
    frame.sprite(sprites, {{12 + 52.0f * static_cast<float>(i), 12, kCell, kCell},
                           p.source,
                           p.tint,
                           p.angle,
                           kCell / 2,
                           kCell / 2,
                           0.2f});
  }
  // Overlaps: a translucent blob over an arrow, queued first but in front.
  frame.sprite(sprites, {{40, 80, kCell, kCell}, kBlob, {0.2f, 0.5f, 0.8f, 0.5f}, 0, 0, 0, 0.4f});
  // Shares the area x 40 to 68, y 80 to 118 with the blob. Its depth of 0.2 against 0.4 must keep
  // it behind although it is queued later.
  frame.sprite(sprites, {{20, 70, kCell, kCell}, kArrow, {1, 1, 1, 1}, 0, 0, 0, 0.2f});
}

void draw_text(DrawTarget& frame, SheetHandle panel, FontHandle font) {
  // The panel spans x 310 to 540; the wrap widths below keep their runs inside it, as 336 + 174 =
  // 510 does for the description.
  draw_panel(frame, panel, {310, 70, 230, 330});
  frame.text(font, label("Stats:", 320, 80, 24));
  frame.text(font, label("Damage: 2", 330, 110, 18));
  frame.text(font, label("Health: 12/12", 330, 132, 18));
  Text description = label(
      "Monsters in the same room act only every other turn while you carry this.", 336, 160, 12);
  description.wrap_width = 174;
  frame.text(font, description);
  Text quick =
      label("The quick brown fox jumps over the lazy dog. {debug_0123456789}", 320, 220, 12);
  quick.wrap_width = 210;
  frame.text(font, quick);
  Text title = label("Game over.", 320, 270, 24);
  // The box from 320 to 530 has its middle at 425, which is also the panel's middle.
  title.wrap_width = 210;
  title.align = Align::Centre;
  frame.text(font, title);
  Text line = label("Press Enter to jump in the hole, where the next level awaits.", 330, 310, 18);
  line.wrap_width = 190;
  frame.text(font, line);
  frame.text(font, label("12 px: Sword Scythe Hammer Dagger", 12, 150, 12));
  frame.text(font, label("18 px: Shield Garlic Stopwatch", 12, 170, 18));
  frame.text(font, label("24 px: Apple (tick)", 12, 196, 24));
}

void draw_sheet(DrawTarget& frame, SheetHandle sheet, const Image& image, float top) {
  // The cast drops a partial cell at the right edge, and the next line does the same at the
  // bottom.
  const auto columns = static_cast<int>(static_cast<float>(image.width) / kSheetCell);
  const auto rows = static_cast<int>(static_cast<float>(image.height) / kSheetCell);
  const auto width = static_cast<float>(image.width);
  const auto height = static_cast<float>(image.height);
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      // Two sheet rows share one line of the scene, the odd row to the right of the even one. With
      // 5 columns, row 3, column 1 lands at x 12 + 6 × 52 = 324, one line below top. Five columns
      // are the most that fit the scene's width this way.
      const RectF dest{12 + static_cast<float>(r % 2 * columns + c) * (kCell + 4),
                       top + static_cast<float>(r / 2) * (kCell + 4), kCell, kCell};
      const RectF source{static_cast<float>(c) * kSheetCell / width,
                         static_cast<float>(r) * kSheetCell / height, kSheetCell / width,
                         kSheetCell / height};
      frame.sprite(sheet, {dest, source, {1, 1, 1, 1}, 0, 0, 0, 0.2f});
    }
  }
}

}  // namespace

// Adds one 52 unit line for every two sheet rows, rounded up, to match the layout in draw_sheet: a
// sheet 96 pixels high has 3 rows, takes 2 lines and gives a height of 524. Callers size their
// surface with this too, so the two must change together.
SceneSize scene_size(const Image* sheet) {
  const float sheet_rows =
      sheet != nullptr ? std::ceil(static_cast<float>(sheet->height) / kSheetCell / 2.0f) : 0.0f;
  return {kSceneWidth, kSceneHeight + sheet_rows * (kCell + 4)};
}

Result<void> draw_scene(Renderer& renderer, std::vector<std::byte> font_bytes, const Image* sheet,
                        float scale) {
  auto font = renderer.create_font(std::move(font_bytes));
  if (!font) return Failure{font.error()};
  SheetSettings crisp;
  // Cells of 32 pixels are drawn 48 units wide, and nearest filtering keeps their edges hard when
  // enlarged.
  crisp.mag_filter = Filter::Nearest;
  const Image texture = test_texture();
  const SheetHandle sprites = renderer.create_sprite_sheet(&texture, crisp);
  const SheetHandle panel = renderer.create_sprite_sheet(nullptr, SheetSettings{});
  // The empty handle is never drawn with, since draw_sheet below is called under the same
  // condition.
  const SheetHandle sheet_handle =
      sheet != nullptr ? renderer.create_sprite_sheet(sheet, crisp) : SheetHandle{};

  const SceneSize size = scene_size(sheet);
  // The frame is laid out in scene units; scale is passed separately, so the coordinates in the
  // helpers stay the same at any output size.
  DrawTarget& frame = renderer.begin_frame(size.width, size.height, scale);
  draw_sprites(frame, sprites);
  draw_text(frame, panel, *font);
  if (sheet != nullptr) draw_sheet(frame, sheet_handle, *sheet, kSceneHeight);
  // Everything has to be queued before this point. Callers read the pixels back once this function
  // returns, so the frame must be rendered here and not just recorded.
  renderer.finish_frame();
  renderer.render(size.width, size.height, {0.1f, 0.1f, 0.1f, 1.0f});
  renderer.synchronize();
  return {};
}

}  // namespace cinder::render_scene
