// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// What one frame hands the view: the flags of the top of the frame, the
// debug switch, and each sheet to its own use.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "cindervault/app/shell.hpp"
#include "cindervault/game/game.hpp"
#include "cindervault/render/recording_frame.hpp"

namespace cinder::app {
namespace {

using game::FrameFlags;
using game::Game;

// Draws frames into a recording target and checks the texts and quads it collected. Each test
// builds a game from seed 7, passes it through draw and inspects the result, so no window is
// needed. The two sheets carry different ids so that a quad drawn from the wrong one shows up.
constexpr FrameResources kResources{
    .font = render::FontHandle{1},
    .sprite_sheet = render::SheetHandle{1},
    .panel_sheet = render::SheetHandle{2},
};

// Looks inside each recorded text separately, so a phrase split over two texts is not found.
bool has_text(const render::RecordingFrame& frame, std::string_view wanted) {
  const auto& texts = frame.texts();
  return std::any_of(texts.begin(), texts.end(), [&](const render::RecordedText& t) {
    return t.text.find(wanted) != std::string::npos;
  });
}

render::RecordingFrame draw(const Game& game, const FrameFlags& flags) {
  render::RecordingFrame frame(800.0f, 600.0f, 1.0f, nullptr);
  draw_frame(frame, kResources, game, flags);
  return frame;
}

TEST(DrawFrame, EndPanelsFollowTheFlags) {
  Game game([] { return new_world(7); });
  const struct {
    FrameFlags flags;
    bool game_over_shown;
    bool victory_shown;
  } table[] = {
      {{false, false, false}, false, false},
      {{true, false, true}, true, false},
      {{false, true, true}, false, true},
      {{true, true, true}, true, true},
  };
  // One game serves all rows, so only the flags can change which panel appears; the last row
  // expects both at once.
  for (const auto& row : table) {
    const render::RecordingFrame frame = draw(game, row.flags);
    EXPECT_EQ(has_text(frame, "Game over."), row.game_over_shown);
    EXPECT_EQ(has_text(frame, "Victory!"), row.victory_shown);
  }
}

TEST(DrawFrame, MapOnTheSpriteSheetPanelsOnThePanelSheet) {
  Game game([] { return new_world(7); });
  const render::RecordingFrame frame = draw(game, {});
  std::size_t map_quads = 0;
  std::size_t panel_quads = 0;
  for (const render::RecordedSprite& s : frame.sprites()) {
    if (s.sheet == kResources.sprite_sheet) {
      ++map_quads;
      EXPECT_TRUE(s.quad.source.has_value());
    } else {
      // Stops the test at a quad from a third sheet, which would otherwise count as a panel.
      ASSERT_EQ(s.sheet, kResources.panel_sheet);
      ++panel_quads;
      EXPECT_FALSE(s.quad.source.has_value());
    }
  }
  // The loop checks nothing on an empty frame, so both kinds must have been seen.
  EXPECT_GT(map_quads, 0u);
  EXPECT_GT(panel_quads, 0u);
  EXPECT_TRUE(std::all_of(frame.texts().begin(), frame.texts().end(),
                          [](const render::RecordedText& t) { return t.font == kResources.font; }));
}

TEST(DrawFrame, DebugReadOutOnlyInDebugMode) {
  Game game([] { return new_world(7); });
  EXPECT_FALSE(has_text(draw(game, {}), "DebugState {"));
  // Both draws pass the same flags, so the read-out has to come from the game's own debug state.
  game.dispatch(game::DebugToggle::DebugMode, false);
  EXPECT_TRUE(has_text(draw(game, {}), "DebugState {"));
}

}  // namespace
}  // namespace cinder::app
