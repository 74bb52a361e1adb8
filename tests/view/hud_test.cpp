// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// The side panel, the end panels and the debug box: rectangles, texts,
// styles and the line advance, measured with the game's own font.

#include "cindervault/view/hud.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "cindervault/core/world/debug_state.hpp"
#include "cindervault/core/world/entity.hpp"
#include "cindervault/core/world/items.hpp"
#include "cindervault/core/world/world.hpp"
#include "view_test_support.hpp"

namespace cinder::view {
namespace {

using render::RecordedText;
using testing::add;
using testing::kFont;
using testing::kPanelSheet;
using testing::kRoomA;
using testing::make_frame;
using testing::measure_of;
using testing::visible;
using testing::visible_texts;
using testing::world_with_player;

// Draws the panels into a recording frame and compares the queued sprites and texts with exact
// pixel positions. The HudTest and DamageTest cases build a World, call draw_hud and read the
// frame back, while the TextLineTest cases call draw_text_line with a cursor of their own. A
// visible line follows an invisible run that measured it, and both gaps and measure_of rely on
// that pairing. The usual world has its player at (5, 3) in one room that is already seen. The
// debug entity count is not part of the World: it is shared state, set under a lock before
// drawing.
World new_run() {
  return world_with_player(5, 3, {kRoomA}, {kRoomA});
}

std::vector<std::string> shown(const render::RecordingFrame& frame) {
  std::vector<std::string> out;
  for (const RecordedText& t : visible_texts(frame))
    out.push_back(t.text);
  return out;
}

// For each visible text after the first: how far below the previous text's
// advance (its measured height + 2) it starts. These are the extra gaps.
std::vector<float> gaps(const render::RecordingFrame& frame) {
  std::vector<float> out;
  const std::vector<RecordedText>& texts = frame.texts();
  // Points into the frame's own vector, which stays valid because the frame is const here and
  // nothing is queued during the loop.
  const RecordedText* previous = nullptr;
  float previous_height = 0.0f;
  // Starts at 1 because a visible run at index i takes its height from the run at i - 1.
  for (std::size_t i = 1; i < texts.size(); ++i) {
    if (!texts[i].run.visible) continue;
    // The first visible text has nothing above it, so n visible texts give n - 1 gaps.
    if (previous != nullptr) {
      out.push_back(texts[i].run.y - (previous->run.y + previous_height + 2.0f));
    }
    previous = &texts[i];
    previous_height = texts[i - 1].box->h;  // the measuring run just before it
  }
  return out;
}

// Checks the style shared by the panel texts: white, depth 0.7 and kFont are fixed, the rest is
// passed in. The debug text cannot go through here, since it has no wrap width and lies at depth
// 1. A failed ASSERT leaves only this helper, and the calling test carries on.
void expect_style(const RecordedText& t, float x, float size, float wrap, render::Align align) {
  SCOPED_TRACE(t.text);
  EXPECT_FLOAT_EQ(t.run.x, x);
  EXPECT_FLOAT_EQ(t.run.size, size);
  // Must come before the dereference below, because an unwrapped run holds no width.
  ASSERT_TRUE(t.run.wrap_width);
  EXPECT_FLOAT_EQ(*t.run.wrap_width, wrap);
  EXPECT_EQ(t.run.align, align);
  EXPECT_COLOR(t.run.color, 1.0f, 1.0f, 1.0f, 1.0f);
  EXPECT_FLOAT_EQ(t.run.depth, 0.7f);
  EXPECT_EQ(t.font, kFont);
}

constexpr auto kLeft = render::Align::Left;
constexpr auto kCentre = render::Align::Centre;

TEST(HudTest, SidePanelBorderAndFace) {
  const World world = new_run();
  // The border starts 243 pixels from the right edge and is 14 shorter than the window: 800 - 243
  // = 557 and 600 - 14 = 586, then 1024 - 243 = 781 and 768 - 14 = 754. Two sizes show that it
  // follows the window instead of sitting at a fixed place.
  for (const auto& [w, h, bx, bh] :
       {std::tuple{800.0f, 600.0f, 557.0f, 586.0f}, std::tuple{1024.0f, 768.0f, 781.0f, 754.0f}}) {
    render::RecordingFrame frame = make_frame(w, h);
    draw_hud(frame, kFont, kPanelSheet, world, {});

    ASSERT_EQ(frame.sprites().size(), 2u);
    const render::RecordedSprite& border = frame.sprites()[0];
    const render::RecordedSprite& face = frame.sprites()[1];
    EXPECT_RECT(border.quad.dest, bx, 7.0f, 236.0f, bh);
    // The face is the border shrunk by 3 pixels on each side, so at 800 wide it spans x = 560 to
    // 790 and leaves 10 pixels to the window's edge.
    EXPECT_RECT(face.quad.dest, bx + 3.0f, 10.0f, 230.0f, bh - 6.0f);
    EXPECT_COLOR(border.quad.tint, 0.1f, 0.1f, 0.1f, 1.0f);
    EXPECT_COLOR(face.quad.tint, 0.01f, 0.01f, 0.01f, 1.0f);
    for (const auto& s : frame.sprites()) {
      EXPECT_FALSE(s.quad.source);  // solid rectangles
      EXPECT_FLOAT_EQ(s.quad.depth, 0.5f);
      EXPECT_EQ(s.sheet, kPanelSheet);
    }
    // The first line starts 10 pixels inside the face.
    EXPECT_FLOAT_EQ(visible(frame, "Stats:").run.x, bx + 13.0f);
    EXPECT_FLOAT_EQ(visible(frame, "Stats:").run.y, 20.0f);
  }
}

TEST(HudTest, NewRunShowsStatsOnly) {
  const World world = new_run();
  render::RecordingFrame frame = make_frame();

  draw_hud(frame, kFont, kPanelSheet, world, {});

  EXPECT_EQ(shown(frame), (std::vector<std::string>{"Stats:", "Damage: 2", "Health: 12/12"}));
  // The header wraps at 190, the 230 pixel face less 40. An indent of 10 moves a line right and
  // narrows it by the same amount, giving x = 580 and wrap 180, so the right limit stays at 760.
  expect_style(visible(frame, "Stats:"), 570.0f, 24.0f, 190.0f, kLeft);
  expect_style(visible(frame, "Damage: 2"), 580.0f, 18.0f, 180.0f, kLeft);
  expect_style(visible(frame, "Health: 12/12"), 580.0f, 18.0f, 180.0f, kLeft);
  EXPECT_EQ(gaps(frame), (std::vector<float>{4.0f, 2.0f}));
  // Each line is measured first at the cursor, without the indent, with the
  // same wrap width.
  const RecordedText& measure = measure_of(frame, "Damage: 2");
  EXPECT_FALSE(measure.run.visible);
  EXPECT_FLOAT_EQ(measure.run.x, 570.0f);
  EXPECT_FLOAT_EQ(measure.run.y, visible(frame, "Damage: 2").run.y);
  EXPECT_FLOAT_EQ(*measure.run.wrap_width, 180.0f);
}

struct DamageCase {
  std::optional<ItemKind> first;
  std::optional<ItemKind> second;
  const char* line;
};

// GoogleTest finds this overload through the namespace of DamageCase, so it has to stay beside the
// type. Without it a failing case would be printed as raw bytes.
void PrintTo(const DamageCase& c, std::ostream* os) {
  *os << c.line;
}

class DamageTest : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamageTest, ShowsTheBaseDamageAsItemsChangeIt) {
  World world = new_run();
  // Entity 0 is the player. Both slots are replaced, so nothing from the starting inventory can
  // affect the damage.
  world.entities[0].inventory->slots = {GetParam().first, GetParam().second};
  render::RecordingFrame frame = make_frame();

  draw_hud(frame, kFont, kPanelSheet, world, {});

  // The damage line is the second visible text, after the header. at() throws if it is absent,
  // which fails the test instead of reading past the end.
  EXPECT_EQ(shown(frame).at(1), GetParam().line);
}

// Sword alone gives 4 and Dagger alone gives 1, yet together they give 2 in either slot order.
// That fits doubling and halving the base of 2, whereas adding 2 and taking away 1 would give 3.
// Hammer and Shield leave the number alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamageTest,
    ::testing::Values(DamageCase{std::nullopt, std::nullopt, "Damage: 2"},
                      DamageCase{ItemKind::Sword, std::nullopt, "Damage: 4"},
                      DamageCase{std::nullopt, ItemKind::Dagger, "Damage: 1"},
                      DamageCase{ItemKind::Sword, ItemKind::Dagger, "Damage: 2"},
                      DamageCase{ItemKind::Dagger, ItemKind::Sword, "Damage: 2"},
                      DamageCase{ItemKind::Hammer, ItemKind::Shield, "Damage: 2"}));

TEST(HudTest, InventoryShowsNamesAndWrappedDescriptions) {
  World world = new_run();
  world.entities[0].inventory->slots = {ItemKind::Dagger, ItemKind::StopwatchTick};
  render::RecordingFrame frame = make_frame();

  draw_hud(frame, kFont, kPanelSheet, world, {});

  EXPECT_EQ(shown(frame), (std::vector<std::string>{
                              "Stats:", "Damage: 1", "Health: 12/12", "Inventory:", "Dagger",
                              std::string(item_description(ItemKind::Dagger)), "Stopwatch (tick)",
                              std::string(item_description(ItemKind::StopwatchTick))}));
  // In order: header to damage 4, damage to health 2, then 2 + 20 before the next section, 4 under
  // its header, and 6 after each name and after the first description.
  EXPECT_EQ(gaps(frame), (std::vector<float>{4.0f, 2.0f, 22.0f, 4.0f, 6.0f, 6.0f, 6.0f}));
  expect_style(visible(frame, "Inventory:"), 570.0f, 24.0f, 190.0f, kLeft);
  expect_style(visible(frame, "Stopwatch (tick)"), 580.0f, 18.0f, 180.0f, kLeft);
  const std::string description(item_description(ItemKind::Dagger));
  // Descriptions are indented by 16, so x is 570 + 16 = 586 and the wrap width is 190 - 16 = 174.
  expect_style(visible(frame, description), 586.0f, 12.0f, 174.0f, kLeft);
}

TEST(HudTest, StopwatchNameFollowsItsPhase) {
  World world = new_run();
  world.entities[0].inventory->slots = {ItemKind::StopwatchTock, std::nullopt};
  render::RecordingFrame frame = make_frame();

  draw_hud(frame, kFont, kPanelSheet, world, {});
  const std::vector<std::string> tock = shown(frame);
  world.entities[0].inventory->slots[0] = flip_stopwatch(ItemKind::StopwatchTock);
  // The frame collects runs across draws. Without this the second list would also hold the six
  // texts of the first draw and fail the size check.
  frame.clear();
  draw_hud(frame, kFont, kPanelSheet, world, {});
  const std::vector<std::string> tick = shown(frame);

  ASSERT_EQ(tock.size(), 6u);
  ASSERT_EQ(tick.size(), 6u);
  // Index 4 is the item name, after the three stats lines and the inventory header; index 5 is its
  // description, which must not change with the phase.
  EXPECT_EQ(tock[4], "Stopwatch (tock)");
  EXPECT_EQ(tick[4], "Stopwatch (tick)");
  EXPECT_EQ(tock[5], tick[5]);
}

TEST(HudTest, EachItemUnderfootGetsItsOwnBlockThenTheHolePrompt) {
  World world = new_run();
  add(world, templates::item(ItemKind::Garlic), 5, 3);
  add(world, templates::item(ItemKind::Dagger), 6, 3);  // not underfoot
  // This hole is added before the apple, yet the prompt is expected after both item blocks, so the
  // order of the entity list must not decide where the prompt goes.
  add(world, templates::hole(), 5, 3);
  add(world, templates::apple(), 5, 3);
  add(world, templates::hole(), 5, 3);  // a second hole: still one prompt
  render::RecordingFrame frame = make_frame();

  draw_hud(frame, kFont, kPanelSheet, world, {});

  const std::string prompt =
      "Press Enter to jump in the hole, where the next level awaits. You cannot climb back up "
      "from the hole.";
  EXPECT_EQ(shown(frame),
            (std::vector<std::string>{
                "Stats:", "Damage: 2", "Health: 12/12", "Pick up [,]:", "Garlic",
                std::string(item_description(ItemKind::Garlic)), "Pick up [,]:", "Apple",
                std::string(item_description(ItemKind::Apple)), "Mysterious hole", prompt}));
  // No inventory section: 2 + 20 + 20 before the first block; 6 + 20 before the hole.
  EXPECT_EQ(gaps(frame),
            (std::vector<float>{4.0f, 2.0f, 42.0f, 4.0f, 6.0f, 6.0f, 4.0f, 6.0f, 26.0f, 4.0f}));
  expect_style(visible(frame, "Mysterious hole"), 570.0f, 24.0f, 190.0f, kLeft);
  expect_style(visible(frame, prompt), 580.0f, 18.0f, 180.0f, kLeft);
}

TEST(HudTest, PlayerWithoutStatsOnlyMovesTheCursor) {
  World world = new_run();
  // Only the inventory is removed and the health stays, but the damage and health lines are both
  // expected to vanish.
  world.entities[0].inventory.reset();
  add(world, templates::hole(), 5, 3);
  render::RecordingFrame frame = make_frame();

  draw_hud(frame, kFont, kPanelSheet, world, {});

  EXPECT_EQ(shown(frame).front(), "Mysterious hole");
  // Three empty sections of 20 each below the first line at 20.
  EXPECT_FLOAT_EQ(visible(frame, "Mysterious hole").run.y, 80.0f);
}

TEST(HudTest, BothEndPanelsVictoryOnTop) {
  const World world = new_run();
  render::RecordingFrame frame = make_frame();

  draw_hud(frame, kFont, kPanelSheet, world, {.game_over = true, .victory = true});

  const auto& sprites = frame.sprites();
  ASSERT_EQ(sprites.size(), 6u);
  // Sprites 0 and 1 belong to the side panel, 2 and 3 to the game-over panel, 4 and 5 to the
  // victory panel. Both faces are centred on (275, 300): 70 + 410 / 2 = 275, and 210 + 180 / 2 =
  // 190 + 220 / 2 = 300.
  EXPECT_RECT(sprites[2].quad.dest, 67.0f, 207.0f, 416.0f, 186.0f);
  EXPECT_RECT(sprites[3].quad.dest, 70.0f, 210.0f, 410.0f, 180.0f);
  EXPECT_RECT(sprites[4].quad.dest, 67.0f, 187.0f, 416.0f, 226.0f);
  EXPECT_RECT(sprites[5].quad.dest, 70.0f, 190.0f, 410.0f, 220.0f);
  // Every panel shares one depth, so the order in which they are queued is what tells the
  // overlapping end panels apart.
  for (const auto& s : sprites)
    EXPECT_FLOAT_EQ(s.quad.depth, 0.5f);

  const std::vector<std::string> texts = shown(frame);
  // Skips the three stats lines, which are queued before the end panels.
  const std::vector<std::string> ends(texts.begin() + 3, texts.end());
  EXPECT_EQ(ends,
            (std::vector<std::string>{"Game over.", "Your adventure has ended in failure.",
                                      "Better luck next time!", "Press R to retry.", "Victory!",
                                      "You have defeated the dragon!", "Congratulations!",
                                      "Press R to try your luck with the next one."}));
  // The cursor starts 10 in and 20 further down; the title is centred in 370.
  expect_style(visible(frame, "Game over."), 80.0f, 24.0f, 370.0f, kCentre);
  EXPECT_FLOAT_EQ(visible(frame, "Game over.").run.y, 240.0f);
  EXPECT_EQ(measure_of(frame, "Game over.").run.align, kCentre);
  expect_style(visible(frame, "Victory!"), 80.0f, 24.0f, 370.0f, kCentre);
  // The victory panel is 40 taller about the same centre, so its top, and with it the title, sits
  // 20 higher than the other's 240.
  EXPECT_FLOAT_EQ(visible(frame, "Victory!").run.y, 220.0f);
  for (const char* line : {"Your adventure has ended in failure.", "Press R to retry.",
                           "Congratulations!", "Press R to try your luck with the next one."}) {
    expect_style(visible(frame, line), 90.0f, 18.0f, 360.0f, kLeft);
  }
  const std::vector<float> g = gaps(frame);
  // After the side panel's health line: the game-over panel, then victory.
  EXPECT_EQ(std::vector<float>(g.begin() + 3, g.begin() + 6),
            (std::vector<float>{24.0f, 4.0f, 24.0f}));
  // Index 6 is skipped, as index 2 was above: each spans two panels, from the last line of one to
  // the title of the next, and says nothing about line spacing.
  EXPECT_EQ(std::vector<float>(g.begin() + 7, g.end()), (std::vector<float>{24.0f, 4.0f, 24.0f}));
}

// The lock is released on return, so it is not held while draw_hud runs. Nothing here restores the
// old count, so a test that depends on it has to set it first.
void set_entity_count(std::size_t count) {
  DebugStateLock lock = lock_debug_state();
  lock->entity_count = count;
}

TEST(HudTest, DebugBoxSitsBottomLeftAndGrowsWithTheCount) {
  const World world = new_run();
  float previous_width = 0.0f;
  // One, four and eight digits, so that each text is wider than the last and the strict width
  // comparison at the end of the loop holds.
  for (const std::size_t count : {7u, 1234u, 12345678u}) {
    SCOPED_TRACE(count);
    set_entity_count(count);
    render::RecordingFrame frame = make_frame();

    draw_hud(frame, kFont, kPanelSheet, world, {.debug_mode = true});

    const std::string expected =
        "DebugState {\n    entity_count: " + std::to_string(count) + ",\n}";
    const RecordedText& measure = measure_of(frame, expected);
    // The text is measured at the origin and without wrapping, because the box can be placed only
    // once its size is known.
    EXPECT_FLOAT_EQ(measure.run.x, 0.0f);
    EXPECT_FLOAT_EQ(measure.run.y, 0.0f);
    EXPECT_FALSE(measure.run.wrap_width);
    ASSERT_TRUE(measure.box);
    const float w = measure.box->w;
    const float h = measure.box->h;
    const auto box = testing::at_depth(frame, 0.99f);
    ASSERT_EQ(box.size(), 1u);
    // The box adds 10 pixels of padding on each side of the text, hence w + 20 and h + 20. Its top
    // is 600 - 10 - (h + 20), which is 600 - h - 30.
    EXPECT_RECT(box[0].quad.dest, 10.0f, 600.0f - h - 30.0f, w + 20.0f, h + 20.0f);
    EXPECT_COLOR(box[0].quad.tint, 0.1f, 0.1f, 0.1f, 0.6f);
    EXPECT_FALSE(box[0].quad.source);
    EXPECT_EQ(box[0].sheet, kPanelSheet);
    // 10 pixels from the bottom edge, whatever the text's height.
    EXPECT_FLOAT_EQ(box[0].quad.dest.y + box[0].quad.dest.h, 590.0f);

    const RecordedText& text = visible(frame, expected);
    EXPECT_FLOAT_EQ(text.run.x, 20.0f);
    EXPECT_FLOAT_EQ(text.run.y, 600.0f - h - 20.0f);
    EXPECT_FLOAT_EQ(text.run.size, 12.0f);
    EXPECT_FALSE(text.run.wrap_width);
    EXPECT_FLOAT_EQ(text.run.depth, 1.0f);
    EXPECT_COLOR(text.run.color, 1.0f, 1.0f, 1.0f, 1.0f);
    EXPECT_GT(w, previous_width);
    previous_width = w;
  }
}

TEST(HudTest, WorldWithoutPlayerStillGetsItsPanels) {
  // A world always has its player; without one only the player's sections go.
  const World empty{};
  render::RecordingFrame frame = make_frame();

  draw_hud(frame, kFont, kPanelSheet, empty, {.game_over = true});

  EXPECT_EQ(frame.sprites().size(), 4u);  // side panel and game-over panel
  EXPECT_EQ(shown(frame).front(), "Game over.");
}

TEST(HudTest, NoDebugBoxOutsideDebugMode) {
  const World world = new_run();
  render::RecordingFrame frame = make_frame();

  draw_hud(frame, kFont, kPanelSheet, world, {});

  EXPECT_TRUE(testing::at_depth(frame, 0.99f).empty());
  // Goes through every run, not just the visible ones, so even measuring the debug text outside
  // debug mode would fail.
  for (const RecordedText& t : frame.texts())
    EXPECT_EQ(t.text.find("DebugState"), std::string::npos);
}

// One call of draw_text_line. The name becomes part of the test's name, so it must be unique and
// use only letters, digits and underscores.
struct LineCase {
  const char* name;
  std::string text;
  float size;
  float indent;
  bool centred;
};

void PrintTo(const LineCase& c, std::ostream* os) {
  *os << c.name;
}

class TextLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(TextLineTest, CursorMovesByTheMeasuredHeightPlusTwo) {
  const LineCase& c = GetParam();
  render::RecordingFrame frame = make_frame();
  // The cursor holds x, y and width. A line wraps at the width less 20 and less its indent, so the
  // description case gets 210 - 20 - 16 = 174.
  TextCursor cursor{100.0f, 50.0f, 210.0f};

  const std::optional<render::RectF> box =
      draw_text_line(cursor, frame, kFont, c.text, c.centred, c.size, c.indent);

  ASSERT_TRUE(box);
  // One call queues exactly two runs, the measuring one first. The indent moves only the drawn
  // one.
  ASSERT_EQ(frame.texts().size(), 2u);
  const RecordedText& measure = frame.texts()[0];
  const RecordedText& drawn = frame.texts()[1];
  EXPECT_FALSE(measure.run.visible);
  EXPECT_TRUE(drawn.run.visible);
  EXPECT_FLOAT_EQ(measure.run.x, 100.0f);
  EXPECT_FLOAT_EQ(drawn.run.x, 100.0f + c.indent);
  EXPECT_FLOAT_EQ(drawn.run.y, 50.0f);
  EXPECT_FLOAT_EQ(*drawn.run.wrap_width, 190.0f - c.indent);
  EXPECT_EQ(drawn.run.align, c.centred ? kCentre : kLeft);
  EXPECT_FLOAT_EQ(box->h, measure.box->h);
  // Only y moves, by the measured height plus 2. x and width must stay as they were, or the next
  // line would inherit this line's indent.
  EXPECT_FLOAT_EQ(cursor.y, 50.0f + box->h + 2.0f);
  EXPECT_FLOAT_EQ(cursor.x, 100.0f);
  EXPECT_FLOAT_EQ(cursor.width, 210.0f);
}

// Covers a plain header, centring, wrapping at the width limit, and breaks forced by line feeds.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextLineTest,
    ::testing::Values(LineCase{"header", "Stats:", 24.0f, 0.0f, false},
                      LineCase{"title", "Victory!", 24.0f, 0.0f, true},
                      LineCase{"wrapped_description",
                               std::string(item_description(ItemKind::Garlic)), 12.0f, 16.0f,
                               false},
                      LineCase{"line_feeds", "one\ntwo\nthree", 18.0f, 10.0f, false}),
    [](const ::testing::TestParamInfo<LineCase>& param) { return std::string(param.param.name); });

TEST(TextLineTest, EmptyTextMovesBySizeAndBlankTextStays) {
  render::RecordingFrame frame = make_frame();
  TextCursor cursor{100.0f, 50.0f, 210.0f};

  // Empty text gives no box and queues nothing, but still moves the cursor by the size plus 2: 50
  // + 18 + 2 = 70.
  EXPECT_FALSE(draw_text_line(cursor, frame, kFont, "", false, 18.0f, 10.0f));
  EXPECT_FLOAT_EQ(cursor.y, 70.0f);
  EXPECT_TRUE(frame.texts().empty());

  // Spaces alone also give no box but leave the cursor where it is. Only visible runs are checked
  // afterwards, so an invisible measuring run is allowed.
  EXPECT_FALSE(draw_text_line(cursor, frame, kFont, "   ", false, 18.0f, 10.0f));
  EXPECT_FLOAT_EQ(cursor.y, 70.0f);
  EXPECT_TRUE(visible_texts(frame).empty());
}

TEST(TextLineTest, WrappedBlockAdvancesByItsWholeHeight) {
  render::RecordingFrame frame = make_frame();
  // Both cursors start at y = 0, so afterwards y is the whole advance. If one line has height h,
  // one.y is h + 2 and the bound is 3(h + 2) - 4 = 3h + 2. The wrapped block also adds 2, so it
  // must itself be taller than 3h.
  TextCursor one{100.0f, 0.0f, 210.0f};
  TextCursor many{100.0f, 0.0f, 210.0f};

  draw_text_line(one, frame, kFont, "Sword", kDescriptionStyle);
  draw_text_line(many, frame, kFont, item_description(ItemKind::Garlic), kDescriptionStyle);

  // Garlic's description takes several lines at 174 pixels.
  EXPECT_GT(many.y, 3.0f * one.y - 4.0f);
}

}  // namespace
}  // namespace cinder::view
