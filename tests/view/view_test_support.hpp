// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#pragma once

// Small hand-built worlds and a recording frame that measures with the
// game's own font, for the view's tests.

#include <cstdint>
#include <string_view>
#include <vector>

#include "cindervault/core/world/entity.hpp"
#include "cindervault/core/world/rect.hpp"
#include "cindervault/core/world/world.hpp"
#include "cindervault/render/draw.hpp"
#include "cindervault/render/font.hpp"
#include "cindervault/render/recording_frame.hpp"
#include "test_world.hpp"

namespace cinder::view::testing {

inline constexpr render::SheetHandle kSpriteSheet{7};
inline constexpr render::SheetHandle kPanelSheet{9};
inline constexpr render::FontHandle kFont{3};

// The room most tests stand in: floor cells (1..9, 1..5).
inline constexpr Rect kRoomA{0, 0, 11, 7};
// Its neighbour to the right, sharing the wall column x = 10.
inline constexpr Rect kRoomB{10, 0, 11, 7};
// A room below, never entered unless a test says so.
inline constexpr Rect kRoomC{0, 6, 11, 7};

// The game's font, loaded once.
const render::FontFace& game_font();

// A recording frame of the given logical size at scale 1, measuring with the game's font.
render::RecordingFrame make_frame(float width = 800.0f, float height = 600.0f);

// The rules' tests' world builder: world_with_player(x, y, rooms, seen) and
// add(world, template, x, y).
using cinder::testing::add;
using cinder::testing::world_with_player;

// Texture coordinates of a sheet pixel rectangle.
render::RectF sheet_rect(float x, float y, float w, float h);

// The visible text runs, in the order they were queued.
std::vector<render::RecordedText> visible_texts(const render::RecordingFrame& frame);
// The measuring run queued just before the visible run with this text.
const render::RecordedText& measure_of(const render::RecordingFrame& frame, std::string_view text);
// The visible run with this text; fails the test when there is none.
const render::RecordedText& visible(const render::RecordingFrame& frame, std::string_view text);

// Sprites queued at this depth, in order.
std::vector<render::RecordedSprite> at_depth(const render::RecordingFrame& frame, float depth);

}  // namespace cinder::view::testing

// Field-by-field comparison of float rectangles and colours.
#define EXPECT_RECT(actual, ex, ey, ew, eh)      \
  do {                                           \
    const ::cinder::render::RectF r_ = (actual); \
    EXPECT_FLOAT_EQ(r_.x, (ex)) << "x";          \
    EXPECT_FLOAT_EQ(r_.y, (ey)) << "y";          \
    EXPECT_FLOAT_EQ(r_.w, (ew)) << "w";          \
    EXPECT_FLOAT_EQ(r_.h, (eh)) << "h";          \
  } while (false)

#define EXPECT_COLOR(actual, er, eg, eb, ea)     \
  do {                                           \
    const ::cinder::render::Color c_ = (actual); \
    EXPECT_FLOAT_EQ(c_.r, (er)) << "r";          \
    EXPECT_FLOAT_EQ(c_.g, (eg)) << "g";          \
    EXPECT_FLOAT_EQ(c_.b, (eb)) << "b";          \
    EXPECT_FLOAT_EQ(c_.a, (ea)) << "a";          \
  } while (false)
