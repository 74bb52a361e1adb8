// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include "cindervault/view/hud.hpp"

#include <cstddef>
#include <cstdint>
#include <string>

#include "cindervault/core/world/combat.hpp"
#include "cindervault/core/world/debug_state.hpp"
#include "cindervault/core/world/items.hpp"

namespace cinder::view {
namespace {

// The side panel stands 10 pixels in from the right, top and bottom edges.
constexpr float kSidePanelRight = 240.0f;
// Serves as the top offset and, doubled, as the amount taken off the window's height, so the gap
// below equals the gap above.
constexpr float kSidePanelTop = 10.0f;

// The end panels are centred a little left of the middle of the window.
constexpr float kEndPanelCentreReserve = 250.0f;
// Half of kEndPanelWidth. Change the two together, or the panel moves off its centre.
constexpr float kEndPanelHalfWidth = 205.0f;
constexpr float kEndPanelWidth = 410.0f;
// Half of kGameOverHeight, and kVictoryHalfHeight is likewise half of kVictoryHeight. Each pair
// must stay in step for the panel to sit at mid-height.
constexpr float kGameOverHalfHeight = 90.0f;
constexpr float kGameOverHeight = 180.0f;
constexpr float kVictoryHalfHeight = 110.0f;
constexpr float kVictoryHeight = 220.0f;

// Extra gaps below lines, on top of each line's own advance.
constexpr float kAfterHeader = 4.0f;
constexpr float kAfterStat = 2.0f;
constexpr float kAfterItemLine = 6.0f;
constexpr float kAfterSection = 20.0f;
constexpr float kAfterTitle = 24.0f;
constexpr float kAfterParagraph = 24.0f;

// The debug box: its text size, its margin and its distance from the edges.
constexpr float kDebugTextSize = 12.0f;
constexpr float kDebugBoxPadding = 10.0f;
constexpr float kDebugBoxInset = 10.0f;

constexpr std::string_view kHolePrompt =
    "Press Enter to jump in the hole, where the next level awaits. You cannot climb back up "
    "from the hole.";

// draw_text_line has already moved the cursor by the text's height plus 2, so the 6 added after
// the name and after the description make gaps of 8 pixels.
void draw_item(TextCursor& cursor, render::DrawTarget& frame, render::FontHandle font,
               ItemKind kind) {
  draw_text_line(cursor, frame, font, item_name(kind), kLineStyle);
  cursor.y += kAfterItemLine;
  draw_text_line(cursor, frame, font, item_description(kind), kDescriptionStyle);
  cursor.y += kAfterItemLine;
}

void draw_stats(TextCursor& cursor, render::DrawTarget& frame, render::FontHandle font,
                const Entity& player) {
  // The block needs all three components. If one is missing, no stat is drawn, not even the
  // header.
  if (player.health && player.damage && player.inventory) {
    draw_text_line(cursor, frame, font, "Stats:", kHeaderStyle);
    cursor.y += kAfterHeader;
    // Shows what carried_damage makes of the player's own damage and the inventory, not the bare
    // `damage` field.
    const std::int32_t damage = carried_damage(*player.damage, player.inventory);
    draw_text_line(cursor, frame, font, "Damage: " + std::to_string(damage), kLineStyle);
    cursor.y += kAfterStat;
    const std::string health = "Health: " + std::to_string(player.health->hp) + "/" +
                               std::to_string(player.health->max_hp);
    draw_text_line(cursor, frame, font, health, kLineStyle);
    cursor.y += kAfterStat;
  }
  // Outside the `if`, so the section gap is added even when nothing was drawn. After a drawn block
  // it adds to the last line's gap: 2 + 20 = 22 pixels.
  cursor.y += kAfterSection;
}

void draw_inventory(TextCursor& cursor, render::DrawTarget& frame, render::FontHandle font,
                    const Entity& player) {
  // The header appears only when a slot is filled, so an empty inventory leaves just the section
  // gap.
  if (player.inventory && (player.inventory->slots[0] || player.inventory->slots[1])) {
    draw_text_line(cursor, frame, font, "Inventory:", kHeaderStyle);
    cursor.y += kAfterHeader;
    for (const std::optional<ItemKind>& slot : player.inventory->slots) {
      if (slot) draw_item(cursor, frame, font, *slot);
    }
  }
  cursor.y += kAfterSection;
}

// Compares positions only, so the player would match itself. The loops that call this start at
// index 1 for that reason.
bool underfoot(const Entity& entity, const Entity& player) {
  return entity.x == player.x && entity.y == player.y;
}

void draw_ground_items(TextCursor& cursor, render::DrawTarget& frame, render::FontHandle font,
                       const World& world) {
  // Entity 0 is the player. The index is not checked here; draw_side_panel returns before this
  // call when the list is empty.
  const Entity& player = world.entities[0];
  for (std::size_t i = 1; i < world.entities.size(); ++i) {
    const Entity& entity = world.entities[i];
    if (!underfoot(entity, player) || !entity.item) continue;
    // Each item gets its own header, so two items show two blocks.
    draw_text_line(cursor, frame, font, "Pick up [,]:", kHeaderStyle);
    cursor.y += kAfterHeader;
    draw_item(cursor, frame, font, *entity.item);
  }
  cursor.y += kAfterSection;
}

// Comes last in the side panel and, unlike the sections above it, adds no closing gap and moves
// nothing when there is no hole underfoot.
void draw_hole_prompt(TextCursor& cursor, render::DrawTarget& frame, render::FontHandle font,
                      const World& world) {
  const Entity& player = world.entities[0];
  for (std::size_t i = 1; i < world.entities.size(); ++i) {
    const Entity& entity = world.entities[i];
    if (!underfoot(entity, player) || !entity.hole) continue;
    draw_text_line(cursor, frame, font, "Mysterious hole", kHeaderStyle);
    cursor.y += kAfterHeader;
    draw_text_line(cursor, frame, font, kHolePrompt, kLineStyle);
    cursor.y += kAfterHeader;
    return;  // one prompt, however many holes
  }
}

void draw_side_panel(render::DrawTarget& frame, render::FontHandle font,
                     render::SheetHandle panel_sheet, const World& world) {
  // The panel starts 240 pixels from the right edge and is 230 wide, which leaves the 10-pixel
  // gap. In a window 720 high it is 700 high, from y 10 to y 710.
  TextCursor cursor = draw_panel(frame, panel_sheet, frame.width() - kSidePanelRight, kSidePanelTop,
                                 kSidePanelWidth, frame.height() - 2.0f * kSidePanelTop);
  if (world.entities.empty()) return;  // a world always has its player; be safe without
  const Entity& player = world.entities[0];
  // The order of these calls is the order on screen: they share one cursor, and each starts where
  // the one before left it. A taller inventory therefore pushes the items underfoot and the prompt
  // down.
  draw_stats(cursor, frame, font, player);
  draw_inventory(cursor, frame, font, player);
  draw_ground_items(cursor, frame, font, world);
  draw_hole_prompt(cursor, frame, font, world);
}

// The texts of one end panel: a title and three lines.
struct EndPanel {
  // Must be half of `height`: draw_end_panel subtracts it from the middle of the window to find
  // the top edge.
  float half_height;
  float height;
  std::string_view title;
  std::string_view first;
  std::string_view second;
  std::string_view last;
};

constexpr EndPanel kGameOverPanel{kGameOverHalfHeight,
                                  kGameOverHeight,
                                  "Game over.",
                                  "Your adventure has ended in failure.",
                                  "Better luck next time!",
                                  "Press R to retry."};
// 40 pixels taller than the game-over panel and placed around the same centre, so it reaches 20
// pixels further up and 20 further down.
constexpr EndPanel kVictoryPanel{kVictoryHalfHeight, kVictoryHeight,
                                 "Victory!",         "You have defeated the dragon!",
                                 "Congratulations!", "Press R to try your luck with the next one."};

void draw_end_panel(render::DrawTarget& frame, render::FontHandle font,
                    render::SheetHandle panel_sheet, const EndPanel& panel) {
  // Centres the panel in the window's width less 250. In a window 1250 wide the centre is at 500,
  // so the panel runs from x 295 to x 705.
  const float x = (frame.width() - kEndPanelCentreReserve) * 0.5f - kEndPanelHalfWidth;
  const float y = frame.height() * 0.5f - panel.half_height;
  TextCursor cursor = draw_panel(frame, panel_sheet, x, y, kEndPanelWidth, panel.height);
  // On top of the panel's own margin of 10, this starts the title 30 pixels below the top of the
  // face.
  cursor.y += kAfterSection;
  draw_text_line(cursor, frame, font, panel.title, kTitleStyle);
  cursor.y += kAfterTitle;
  draw_text_line(cursor, frame, font, panel.first, kLineStyle);
  cursor.y += kAfterHeader;
  draw_text_line(cursor, frame, font, panel.second, kLineStyle);
  cursor.y += kAfterParagraph;
  draw_text_line(cursor, frame, font, panel.last, kLineStyle);
}

// Works in two passes, because the box is placed from the bottom edge and its position depends on
// the size of the text. The first pass measures, and the second draws with the same text and size.
void draw_debug_box(render::DrawTarget& frame, render::FontHandle font,
                    render::SheetHandle panel_sheet) {
  // The lock is held while the text is formatted and queued.
  DebugStateLock lock = lock_debug_state();
  const std::string text = debug_state_text(lock.state());
  render::Text run;
  run.text = text;
  run.size = kDebugTextSize;
  run.visible = false;
  const std::optional<render::RectF> box = frame.text(font, run);
  // Without a measured box there is nothing to place, so neither the background nor the text is
  // drawn.
  if (!box) return;
  // The box keeps 10 pixels from the left and bottom edges and 10 around the text.
  const float box_y = frame.height() - box->h - (kDebugBoxInset + 2.0f * kDebugBoxPadding);
  // With a window 720 high and text 30 high, the text starts at y 670 and the box at y 660. The
  // box is 50 high, so it ends at y 710, 10 above the window's edge.
  const float text_y = frame.height() - box->h - (kDebugBoxInset + kDebugBoxPadding);
  render::Sprite quad;
  quad.dest = {kDebugBoxInset, box_y, box->w + 2.0f * kDebugBoxPadding,
               box->h + 2.0f * kDebugBoxPadding};
  quad.tint = kDebugBoxColor;
  quad.depth = kDebugBoxDepth;
  frame.sprite(panel_sheet, quad);
  run.x = kDebugBoxInset + kDebugBoxPadding;
  run.y = text_y;
  run.color = kTextColor;
  run.depth = kDebugTextDepth;
  run.visible = true;
  frame.text(font, run);
}

}  // namespace

// The side panel is drawn whatever the flags say. The flags are tested one by one, not as
// alternatives, so several panels can be up in the same frame.
void draw_hud(render::DrawTarget& frame, render::FontHandle font, render::SheetHandle panel_sheet,
              const World& world, const HudFlags& flags) {
  draw_side_panel(frame, font, panel_sheet, world);
  if (flags.game_over) draw_end_panel(frame, font, panel_sheet, kGameOverPanel);
  // Queued later at the same depth, the victory panel covers the other.
  if (flags.victory) draw_end_panel(frame, font, panel_sheet, kVictoryPanel);
  if (flags.debug_mode) draw_debug_box(frame, font, panel_sheet);
}

// x, y, w and h describe the face. The border is a larger rectangle that sticks out 3 pixels on
// every side, so callers must leave room for it: the side panel's border ends 7 pixels from the
// window's edge, not 10.
TextCursor draw_panel(render::DrawTarget& frame, render::SheetHandle panel_sheet, float x, float y,
                      float w, float h) {
  render::Sprite border;
  border.dest = {x - kPanelBorder, y - kPanelBorder, w + 2.0f * kPanelBorder,
                 h + 2.0f * kPanelBorder};
  border.tint = kPanelBorderColor;
  border.depth = kPanelDepth;
  frame.sprite(panel_sheet, border);
  // Queued after the border at the same depth, so the face lies over it.
  render::Sprite face;
  face.dest = {x, y, w, h};
  face.tint = kPanelFaceColor;
  face.depth = kPanelDepth;
  frame.sprite(panel_sheet, face);
  // The width loses the margin on both sides: the side panel's 230 becomes 210, and an end panel's
  // 410 becomes 390.
  return {x + kPanelMargin, y + kPanelMargin, w - 2.0f * kPanelMargin};
}

// Asks the frame for the text twice, first invisible to learn its height, then visible to draw it.
// The caller's cursor is changed in place, and that is how successive lines stack.
std::optional<render::RectF> draw_text_line(TextCursor& cursor, render::DrawTarget& frame,
                                            render::FontHandle font, std::string_view text,
                                            bool centred, float size, float indent) {
  if (text.empty()) {
    cursor.y += size + kLineSpacing;
    return std::nullopt;
  }
  render::Text run;
  run.text = text;
  run.x = cursor.x;
  run.y = cursor.y;
  run.size = size;
  // In the side panel, with a cursor width of 210, a line in kLineStyle wraps at 210 - 20 - 10 =
  // 180 pixels and an item description at 210 - 20 - 16 = 174.
  run.wrap_width = cursor.width - kWrapMargin - indent;
  run.align = centred ? render::Align::Centre : render::Align::Left;
  run.visible = false;
  const std::optional<render::RectF> box = frame.text(font, run);
  // Leaves before the visible pass, so such a text adds no line and no spacing.
  if (!box) return std::nullopt;
  // Only position, colour, depth and visibility change between the passes. Text, size, wrap width
  // and alignment must stay as measured, or the height added to the cursor would not fit the drawn
  // text.
  run.x = cursor.x + indent;
  run.color = kTextColor;
  run.depth = kTextDepth;
  run.visible = true;
  frame.text(font, run);
  cursor.y += box->h + kLineSpacing;
  // This is the box of the first pass, taken before the indent was added to x.
  return box;
}

std::optional<render::RectF> draw_text_line(TextCursor& cursor, render::DrawTarget& frame,
                                            render::FontHandle font, std::string_view text,
                                            const LineStyle& style) {
  return draw_text_line(cursor, frame, font, text, style.centred, style.size, style.indent);
}

}  // namespace cinder::view
