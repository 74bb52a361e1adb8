// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// Does the game's font fit the HUD's fixed layout? Headers, titles and item
// names must stay on one line in their wrap width, and panel text must end
// well inside the panel's face. The HUD is drawn for real into a recording
// frame at 800 x 600; these tests read the boxes it measured and the face
// rectangles it queued. A wider or taller font fails them.

#include <gtest/gtest.h>

#include <cctype>
#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cindervault/core/world/entity.hpp"
#include "cindervault/core/world/items.hpp"
#include "cindervault/core/world/world.hpp"
#include "cindervault/view/hud.hpp"
#include "view_test_support.hpp"

namespace cinder::view {
namespace {

using render::RecordedText;
using render::RectF;

constexpr std::string_view kHolePromptText =
    "Press Enter to jump in the hole, where the next level awaits. You cannot climb back up "
    "from the hole.";

// What the player holds and stands on, and which end panels show.
struct Scene {
  std::optional<ItemKind> first_held;
  std::optional<ItemKind> second_held;
  std::vector<ItemKind> underfoot;
  bool hole = false;
  bool game_over = false;
  bool victory = false;
};

Scene holding(std::optional<ItemKind> first, std::optional<ItemKind> second = std::nullopt) {
  Scene scene;
  scene.first_held = first;
  scene.second_held = second;
  return scene;
}

Scene standing_on(Scene scene, std::vector<ItemKind> items, bool hole) {
  scene.underfoot = std::move(items);
  scene.hole = hole;
  return scene;
}

Scene ending(bool game_over, bool victory) {
  Scene scene;
  scene.game_over = game_over;
  scene.victory = victory;
  return scene;
}

render::RecordingFrame draw(const Scene& scene) {
  World world = testing::world_with_player(5, 3, {testing::kRoomA}, {testing::kRoomA});
  world.entities[0].inventory->slots = {scene.first_held, scene.second_held};
  for (const ItemKind kind : scene.underfoot)
    testing::add(world, templates::item(kind), 5, 3);
  if (scene.hole) testing::add(world, templates::hole(), 5, 3);
  render::RecordingFrame frame = testing::make_frame(800.0f, 600.0f);
  draw_hud(frame, testing::kFont, testing::kPanelSheet, world,
           {.game_over = scene.game_over, .victory = scene.victory});
  return frame;
}

float line_height(float size) {
  return static_cast<float>(testing::game_font().line_metrics(size, 1.0f).line_height);
}

// --- One line each -------------------------------------------------------

struct OneLineCase {
  std::string name;
  Scene scene;
  std::string text;
};

void PrintTo(const OneLineCase& c, std::ostream* os) {
  *os << c.text;
}

class OneLineTest : public ::testing::TestWithParam<OneLineCase> {};

TEST_P(OneLineTest, StaysOnOneLineWithinItsWrapWidth) {
  const render::RecordingFrame frame = draw(GetParam().scene);

  const RecordedText& shown = testing::visible(frame, GetParam().text);
  ASSERT_TRUE(shown.box);
  ASSERT_TRUE(shown.run.wrap_width);
  EXPECT_FLOAT_EQ(shown.box->h, line_height(shown.run.size)) << "broke onto more than one line";
  EXPECT_LE(shown.box->w, *shown.run.wrap_width);
}

std::vector<OneLineCase> one_line_cases() {
  std::vector<OneLineCase> cases = {
      {"stats_header", {}, "Stats:"},
      {"inventory_header", holding(ItemKind::Sword), "Inventory:"},
      {"pick_up_header", standing_on({}, {ItemKind::Sword}, false), "Pick up [,]:"},
      {"hole_header", standing_on({}, {}, true), "Mysterious hole"},
      {"game_over_title", ending(true, false), "Game over."},
      {"victory_title", ending(false, true), "Victory!"},
  };
  // Every item's name, both stopwatch phases included.
  for (const ItemKind kind : kAllItemKinds) {
    std::string name = "name_";
    for (const char c : item_name(kind)) {
      if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    }
    cases.push_back({name, holding(kind), std::string(item_name(kind))});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Hud, OneLineTest, ::testing::ValuesIn(one_line_cases()),
                         [](const ::testing::TestParamInfo<OneLineCase>& param) {
                           return param.param.name;
                         });

// --- Text inside the panel faces -----------------------------------------

// A panel's face and the visible texts queued after it, before the next panel.
struct Panel {
  RectF face;
  std::vector<RecordedText> texts;
};

// draw_panel queues a border and then the face at the panel depth, so every
// second sprite at that depth is a face.
std::vector<Panel> panels(const render::RecordingFrame& frame) {
  std::vector<Panel> out;
  std::size_t panel_sprites = 0;
  for (const render::RecordedCall& call : frame.calls()) {
    if (call.kind == render::RecordedCall::Kind::Sprite) {
      const render::Sprite& quad = frame.sprites()[call.index].quad;
      if (quad.depth == kPanelDepth && panel_sprites++ % 2 == 1) out.push_back({quad.dest, {}});
    } else if (!out.empty() && frame.texts()[call.index].run.visible) {
      out.back().texts.push_back(frame.texts()[call.index]);
    }
  }
  return out;
}

// Below the last line of a panel, at least this much of the face stays clear.
constexpr float kBottomClearance = 8.0f;

// Every text box lies within the face's left and right edges and ends at
// least kBottomClearance above its bottom edge.
void expect_text_inside(const Panel& panel) {
  ASSERT_FALSE(panel.texts.empty());
  for (const RecordedText& text : panel.texts) {
    SCOPED_TRACE(text.text);
    ASSERT_TRUE(text.box);
    EXPECT_GE(text.box->x, panel.face.x);
    EXPECT_LE(text.box->x + text.box->w, panel.face.x + panel.face.w);
    EXPECT_GE(text.box->y, panel.face.y);
    EXPECT_LE(text.box->y + text.box->h, panel.face.y + panel.face.h - kBottomClearance)
        << "face bottom at " << panel.face.y + panel.face.h;
  }
}

struct FitCase {
  std::string name;
  Scene scene;
  std::size_t panel;  // 0 is the side panel; the end panels follow it
};

void PrintTo(const FitCase& c, std::ostream* os) {
  *os << c.name;
}

class PanelFitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(PanelFitTest, TextEndsInsideTheFaceWithRoomBelow) {
  const std::vector<Panel> drawn = panels(draw(GetParam().scene));

  ASSERT_GT(drawn.size(), GetParam().panel);
  expect_text_inside(drawn[GetParam().panel]);
}

// The longest descriptions are Garlic's and the Dagger's.
INSTANTIATE_TEST_SUITE_P(
    Hud, PanelFitTest,
    ::testing::Values(
        FitCase{"new_run", {}, 0},
        FitCase{"two_long_items_held", holding(ItemKind::Garlic, ItemKind::Dagger), 0},
        FitCase{"long_item_held_and_the_hole", standing_on(holding(ItemKind::Garlic), {}, true), 0},
        FitCase{"two_items_underfoot_and_the_hole",
                standing_on({}, {ItemKind::Garlic, ItemKind::StopwatchTick}, true), 0},
        FitCase{"victory_panel", ending(false, true), 1}),
    [](const ::testing::TestParamInfo<FitCase>& param) { return param.param.name; });

// The fullest side panel: the two longest descriptions held, two more items
// underfoot and the hole.
constexpr ItemKind kLongestHeld[] = {ItemKind::Garlic, ItemKind::Dagger};
Scene full_side_panel() {
  return standing_on(holding(kLongestHeld[0], kLongestHeld[1]),
                     {ItemKind::Hammer, ItemKind::Shield}, true);
}

TEST(PanelFitTest, LongestTextsWrapWithinTheSidePanelsWidth) {
  const render::RecordingFrame frame = draw(full_side_panel());
  const std::vector<Panel> drawn = panels(frame);

  ASSERT_FALSE(drawn.empty());
  const RectF face = drawn[0].face;
  for (const RecordedText& text : drawn[0].texts) {
    SCOPED_TRACE(text.text);
    ASSERT_TRUE(text.box);
    EXPECT_GE(text.box->x, face.x);
    EXPECT_LE(text.box->x + text.box->w, face.x + face.w);
  }
  // They do wrap: each takes several lines rather than running off the side.
  const RecordedText& garlic = testing::visible(frame, item_description(kLongestHeld[0]));
  const RecordedText& prompt = testing::visible(frame, kHolePromptText);
  ASSERT_TRUE(garlic.box && prompt.box);
  EXPECT_GT(garlic.box->h, 2.0f * line_height(kDescriptionStyle.size));
  EXPECT_GT(prompt.box->h, 2.0f * line_height(kLineStyle.size));
}

}  // namespace
}  // namespace cinder::view
