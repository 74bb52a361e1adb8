// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// Everything on screen that is not the map: the side panel with the
// player's stats, held items, the items underfoot and the hole prompt; the
// game-over and victory panels; the debug box. All text is white; all
// panels are solid rectangles on the panel sheet.
#pragma once

#include <optional>
#include <string_view>

#include "cindervault/core/world/world.hpp"
#include "cindervault/render/draw.hpp"

namespace cinder::view {

// Where the next line of a panel goes, in logical pixels.
struct TextCursor {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
};

// How a kind of line is set: pixel size, indent from the cursor, alignment.
struct LineStyle {
  float size = 18.0f;
  float indent = 0.0f;
  bool centred = false;
};

inline constexpr LineStyle kHeaderStyle{24.0f, 0.0f, false};        // section headers
inline constexpr LineStyle kTitleStyle{24.0f, 0.0f, true};          // end panel titles
inline constexpr LineStyle kLineStyle{18.0f, 10.0f, false};         // stats, names, messages
inline constexpr LineStyle kDescriptionStyle{12.0f, 16.0f, false};  // item descriptions

inline constexpr float kPanelBorder = 3.0f;
// The side panel's width; the map's camera centres the player in what is
// left of the window beside it.
inline constexpr float kSidePanelWidth = 230.0f;
inline constexpr float kPanelMargin = 10.0f;  // cursor inset on the left and top
inline constexpr float kWrapMargin = 20.0f;   // wrap width = cursor width - this - indent
inline constexpr float kLineSpacing = 2.0f;   // added to every line's measured height
inline constexpr float kPanelDepth = 0.5f;
inline constexpr float kTextDepth = 0.7f;
inline constexpr float kDebugBoxDepth = 0.99f;
inline constexpr float kDebugTextDepth = 1.0f;
inline constexpr render::Color kPanelBorderColor{0.1f, 0.1f, 0.1f, 1.0f};
inline constexpr render::Color kPanelFaceColor{0.01f, 0.01f, 0.01f, 1.0f};
inline constexpr render::Color kTextColor{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr render::Color kDebugBoxColor{0.1f, 0.1f, 0.1f, 0.6f};

// What the HUD shows besides the side panel; all off by default.
struct HudFlags {
  bool game_over = false;   // the "Game over." panel
  bool victory = false;     // the "Victory!" panel, over the other when both are up
  bool debug_mode = false;  // the debug box with the entity count
};

// Queues the side panel, the end panels that the flags ask for and, in
// debug mode, the debug box. Requires at least one entity (the player).
// Changes nothing in the world.
void draw_hud(render::DrawTarget& frame, render::FontHandle font, render::SheetHandle panel_sheet,
              const World& world, const HudFlags& flags);

// A bordered panel; returns the cursor for its first line.
TextCursor draw_panel(render::DrawTarget& frame, render::SheetHandle panel_sheet, float x, float y,
                      float w, float h);

// Draws one block of text at the cursor, wrapped to the cursor width less
// 20 and the indent, and moves the cursor down by its measured height + 2.
// An empty text moves the cursor by size + 2; a text that shows no glyph
// leaves it. Returns the measured box that the cursor advanced by, if any.
std::optional<render::RectF> draw_text_line(TextCursor& cursor, render::DrawTarget& frame,
                                            render::FontHandle font, std::string_view text,
                                            bool centred, float size, float indent);
std::optional<render::RectF> draw_text_line(TextCursor& cursor, render::DrawTarget& frame,
                                            render::FontHandle font, std::string_view text,
                                            const LineStyle& style);

}  // namespace cinder::view
