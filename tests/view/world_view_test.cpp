// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// The map: camera, room fog, passes and depths, sprite frames and hearts,
// as they reach the frame.

#include "cindervault/view/world_view.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cindervault/core/monsters/behaviour.hpp"
#include "cindervault/core/world/animation.hpp"
#include "cindervault/core/world/entity.hpp"
#include "cindervault/core/world/world.hpp"
#include "view_test_support.hpp"

namespace cinder::view {
namespace {

using render::RecordedSprite;
using testing::add;
using testing::at_depth;
using testing::kRoomA;
using testing::kRoomB;
using testing::kRoomC;
using testing::kSpriteSheet;
using testing::make_frame;
using testing::sheet_rect;
using testing::world_with_player;

// A room big enough for every camera case.
constexpr Rect kHall{-20, -20, 100, 100};

// The sprite queued at this depth whose top-left corner is (x, y), if any.
std::optional<RecordedSprite> sprite_at(const render::RecordingFrame& frame, float depth, float x,
                                        float y) {
  for (const RecordedSprite& s : at_depth(frame, depth)) {
    if (s.quad.dest.x == x && s.quad.dest.y == y) return s;
  }
  return std::nullopt;
}

struct CameraCase {
  float width;
  float height;
  std::int32_t player_x;
  std::int32_t player_y;
  float offset_x;  // the player's slide
  float offset_y;
  float player_left;  // expected screen corner of the player
  float player_top;
  float wall_left;  // of a wall two cells right of the player
  float wall_top;
};

void PrintTo(const CameraCase& c, std::ostream* os) {
  *os << c.width << "x" << c.height << " player (" << c.player_x << "," << c.player_y
      << ") offset (" << c.offset_x << "," << c.offset_y << ")";
}

class CameraTest : public ::testing::TestWithParam<CameraCase> {};

TEST_P(CameraTest, PlayerStaysAtTheCentreLeftOfThePanel) {
  const CameraCase& c = GetParam();
  World world = world_with_player(c.player_x, c.player_y, {kHall}, {kHall});
  world.entities[0].offset_x.current = c.offset_x;
  world.entities[0].offset_y.current = c.offset_y;
  add(world, templates::wall(), c.player_x + 2, c.player_y);
  render::RecordingFrame frame = make_frame(c.width, c.height);

  draw_world(world, frame, kSpriteSheet, false);

  const std::vector<RecordedSprite> sprites = at_depth(frame, kLivingDepth);
  ASSERT_EQ(sprites.size(), 2u);
  const RecordedSprite& wall = sprites[0];
  const RecordedSprite& player = sprites[1];  // the player is queued after the other living things
  EXPECT_RECT(player.quad.dest, c.player_left, c.player_top, 48.0f, 48.0f);
  EXPECT_RECT(wall.quad.dest, c.wall_left, c.wall_top, 48.0f, 48.0f);
  EXPECT_RECT(*player.quad.source, 0.0f, 0.0f, 32.0f / 160.0f, 32.0f / 576.0f);
  EXPECT_RECT(*wall.quad.source, 0.0f, 32.0f / 576.0f, 32.0f / 160.0f, 32.0f / 576.0f);
  EXPECT_COLOR(player.quad.tint, 1.0f, 1.0f, 1.0f, 1.0f);
  EXPECT_FLOAT_EQ(player.quad.pivot_x, 24.0f);
  EXPECT_FLOAT_EQ(player.quad.pivot_y, 24.0f);
  EXPECT_FLOAT_EQ(player.quad.angle, 0.0f);
  EXPECT_EQ(player.sheet, kSpriteSheet);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CameraTest,
    ::testing::Values(
        // At 800 x 600 the player's cell sits at ((800 - 230) / 2 - 24, 300 - 24).
        CameraCase{800.0f, 600.0f, 3, 2, 0.0f, 0.0f, 261.0f, 276.0f, 357.0f, 276.0f},
        // After a resize the player moves to the centre of the new area.
        CameraCase{1024.0f, 768.0f, 3, 2, 0.0f, 0.0f, 373.0f, 360.0f, 469.0f, 360.0f},
        // While sliding in from the left and from below, the camera follows
        // the player; the wall slides the other way.
        CameraCase{800.0f, 600.0f, 3, 2, -0.5f, 0.25f, 261.0f, 276.0f, 381.0f, 264.0f},
        // Odd window sizes give half pixels, not rounding.
        CameraCase{801.0f, 601.0f, 3, 2, 0.0f, 0.0f, 261.5f, 276.5f, 357.5f, 276.5f},
        // No clamping at the map's edges, even at negative cells.
        CameraCase{800.0f, 600.0f, -4, 40, 0.0f, 0.0f, 261.0f, 276.0f, 357.0f, 276.0f}));

// Player at (5, 3) in room A; A and B seen, C not. Cell (cx, cy) is drawn at
// (48 cx + 21, 48 cy + 132) at 800 x 600.
float cell_left(std::int32_t cx) {
  return 48.0f * static_cast<float>(cx) + 21.0f;
}
float cell_top(std::int32_t cy) {
  return 48.0f * static_cast<float>(cy) + 132.0f;
}

class FogTest : public ::testing::Test {
 protected:
  FogTest() : world(world_with_player(5, 3, {kRoomA, kRoomB, kRoomC}, {kRoomA, kRoomB})) {
    add(world, templates::skeleton(), 15, 3);             // seen room B
    add(world, templates::wall(), 20, 3);                 // B's far wall
    add(world, templates::door(), 10, 3);                 // the wall A and B share
    add(world, templates::item(ItemKind::Sword), 16, 2);  // B
    add(world, templates::zombie(), 5, 9);                // unseen room C
    add(world, templates::wall(), 0, 12);                 // C's wall
    Entity unhidden = templates::skeleton();
    unhidden.hidden_outside_room = false;
    add(world, unhidden, 17, 4);  // B, shown greyed with its hearts
  }

  World world;
  render::RecordingFrame frame = make_frame();
};

TEST_F(FogTest, SeenRoomsShowWallsGreyedButNotTheirMonstersOrItems) {
  draw_world(world, frame, kSpriteSheet, false);

  const std::vector<RecordedSprite> living = at_depth(frame, kLivingDepth);
  ASSERT_EQ(living.size(), 4u);  // B's wall, the shared door, the unhidden skeleton, the player
  const auto wall = sprite_at(frame, kLivingDepth, cell_left(20), cell_top(3));
  ASSERT_TRUE(wall);
  EXPECT_COLOR(wall->quad.tint, 0.25f, 0.25f, 0.25f, 1.0f);
  // The door lies on A's wall line too, so it is in the current room.
  const auto door = sprite_at(frame, kLivingDepth, cell_left(10), cell_top(3));
  ASSERT_TRUE(door);
  EXPECT_COLOR(door->quad.tint, 1.0f, 1.0f, 1.0f, 1.0f);
  const auto unhidden = sprite_at(frame, kLivingDepth, cell_left(17), cell_top(4));
  ASSERT_TRUE(unhidden);
  EXPECT_COLOR(unhidden->quad.tint, 0.25f, 0.25f, 0.25f, 1.0f);
  EXPECT_FALSE(sprite_at(frame, kLivingDepth, cell_left(15), cell_top(3)));  // hidden skeleton
  EXPECT_FALSE(sprite_at(frame, kLivingDepth, cell_left(16), cell_top(2)));  // hidden item
  EXPECT_FALSE(sprite_at(frame, kLivingDepth, cell_left(5), cell_top(9)));   // unseen zombie
  EXPECT_FALSE(sprite_at(frame, kLivingDepth, cell_left(0), cell_top(12)));  // unseen wall

  // Hearts: the player's (3 containers, 3 fills) and the unhidden skeleton's
  // (3 and 3); none for the hidden one.
  const std::vector<RecordedSprite> hearts = at_depth(frame, kHeartDepth);
  ASSERT_EQ(hearts.size(), 12u);
  for (std::size_t k = 6; k < 12; ++k) {
    EXPECT_LT(hearts[k].quad.dest.y, cell_top(4));
    EXPECT_GE(hearts[k].quad.dest.x, cell_left(17) - 3.0f);
  }
}

TEST_F(FogTest, DebugModeShowsEverythingDarkRedOutsideTheCurrentRoom) {
  draw_world(world, frame, kSpriteSheet, true);

  ASSERT_EQ(at_depth(frame, kLivingDepth).size(), world.entities.size());
  struct Expected {
    std::int32_t cx;
    std::int32_t cy;
    bool lit;
  };
  for (const Expected& e : {Expected{15, 3, false}, Expected{20, 3, false}, Expected{10, 3, true},
                            Expected{16, 2, false}, Expected{5, 9, false}, Expected{0, 12, false},
                            Expected{17, 4, false}, Expected{5, 3, true}}) {
    SCOPED_TRACE(::testing::Message() << "cell " << e.cx << "," << e.cy);
    const auto s = sprite_at(frame, kLivingDepth, cell_left(e.cx), cell_top(e.cy));
    ASSERT_TRUE(s);
    if (e.lit) {
      EXPECT_COLOR(s->quad.tint, 1.0f, 1.0f, 1.0f, 1.0f);
    } else {
      EXPECT_COLOR(s->quad.tint, 0.4f, 0.05f, 0.05f, 1.0f);
    }
  }
  // Monsters hidden outside the room get no hearts even in debug mode: only
  // the player and the unhidden skeleton have them.
  EXPECT_EQ(at_depth(frame, kHeartDepth).size(), 12u);
}

TEST(WorldViewTest, CorpsesLieBeneathTheLivingFadedTiltedAndNeverHidden) {
  World world = world_with_player(5, 3, {kRoomA, kRoomB}, {kRoomA, kRoomB});
  add(world, templates::zombie(), 4, 3);  // alive, queued before the corpses in the list
  for (const std::int32_t x : {6, 15, 16}) {
    const std::size_t i = add(world, templates::skeleton(), x, 3);
    Entity& corpse = world.entities[i];
    corpse.health->hp = 0;
    corpse.alpha.current = kDeadAlpha;
    corpse.angle.current = kDeadAngle;
  }
  world.entities.back().removed = true;  // a removed corpse is gone
  render::RecordingFrame frame = make_frame();

  draw_world(world, frame, kSpriteSheet, false);

  const std::vector<RecordedSprite> corpses = at_depth(frame, kCorpseDepth);
  ASSERT_EQ(corpses.size(), 2u);
  EXPECT_EQ(frame.sprites()[0].quad.depth, kCorpseDepth);  // queued first
  EXPECT_EQ(frame.sprites()[1].quad.depth, kCorpseDepth);
  const RecordedSprite& here = corpses[0];
  EXPECT_RECT(here.quad.dest, cell_left(6), cell_top(3), 48.0f, 48.0f);
  EXPECT_COLOR(here.quad.tint, 1.0f, 1.0f, 1.0f, 0.2f);
  EXPECT_FLOAT_EQ(here.quad.angle, 1.2566371f);
  EXPECT_FLOAT_EQ(here.quad.pivot_x, 24.0f);
  // A dead skeleton is hurt: hands on its head.
  EXPECT_RECT(*here.quad.source, 64.0f / 160.0f, 96.0f / 576.0f, 32.0f / 160.0f, 32.0f / 576.0f);
  // In room B the corpse stays, greyed, although skeletons hide there.
  EXPECT_RECT(corpses[1].quad.dest, cell_left(15), cell_top(3), 48.0f, 48.0f);
  EXPECT_COLOR(corpses[1].quad.tint, 0.25f, 0.25f, 0.25f, 0.2f);
  // Hearts: the player's and the zombie's only.
  EXPECT_EQ(at_depth(frame, kHeartDepth).size(), 6u + 6u);
}

TEST(WorldViewTest, DeadPlayerIsDrawnFadedButWithoutHearts) {
  World world = world_with_player(5, 3, {kRoomA}, {kRoomA});
  Entity& player = world.entities[0];
  player.health->hp = 0;
  player.alpha.current = kDeadAlpha;
  player.angle.current = kDeadAngle;
  render::RecordingFrame frame = make_frame();

  draw_world(world, frame, kSpriteSheet, false);

  ASSERT_EQ(frame.sprites().size(), 1u);
  const render::Sprite& quad = frame.sprites()[0].quad;
  EXPECT_FLOAT_EQ(quad.depth, kLivingDepth);
  EXPECT_COLOR(quad.tint, 1.0f, 1.0f, 1.0f, 0.2f);
  EXPECT_FLOAT_EQ(quad.angle, kDeadAngle);
}

TEST(WorldViewTest, HeartsOverASkeletonFollowItsSlideAndFade) {
  World world = world_with_player(5, 3, {kRoomA}, {kRoomA});
  const std::size_t i = add(world, templates::skeleton(), 7, 2);
  world.entities[i].offset_x.current = 0.5f;  // sliding in from the right
  world.entities[i].alpha.current = 0.5f;
  render::RecordingFrame frame = make_frame();

  draw_world(world, frame, kSpriteSheet, false);

  const std::vector<RecordedSprite> hearts = at_depth(frame, kHeartDepth);
  ASSERT_EQ(hearts.size(), 12u);         // the player's six, then the skeleton's
  const float x = cell_left(7) + 24.0f;  // half a cell of slide
  const float y = cell_top(2);
  // 10 of 10: three containers (the last a half: 10 hit points), then two
  // whole red hearts and a half.
  const Rect pieces[] = {sheet::kHeartWhole, sheet::kHeartWhole, sheet::kHeartHalf};
  for (std::size_t k = 0; k < 6; ++k) {
    SCOPED_TRACE(k);
    const RecordedSprite& heart = hearts[6 + k];
    const std::size_t column = k % 3;
    EXPECT_RECT(heart.quad.dest, x + 24.0f - 27.0f + 18.0f * static_cast<float>(column), y - 18.0f,
                18.0f, 18.0f);
    const Rect& p = pieces[column];
    EXPECT_RECT(*heart.quad.source, static_cast<float>(p.x) / 160.0f,
                static_cast<float>(p.y) / 576.0f, 12.0f / 160.0f, 12.0f / 576.0f);
    if (k < 3) {
      EXPECT_COLOR(heart.quad.tint, 0.2f, 0.5f, 0.8f, 0.15f);
    } else {
      EXPECT_COLOR(heart.quad.tint, 0.7f, 0.05f, 0.05f, 0.5f);
    }
    EXPECT_FLOAT_EQ(heart.quad.angle, 0.0f);
    EXPECT_EQ(heart.sheet, kSpriteSheet);
  }
}

struct HeartCase {
  std::int32_t amount;
  std::int32_t maximum;
  float left;  // of the block, for a cell at (100, 200)
  float top;
  std::vector<int> pieces;  // 0 whole, 1 three quarters, 2 half, 3 quarter
};

void PrintTo(const HeartCase& c, std::ostream* os) {
  *os << c.amount << " of " << c.maximum;
}

class HeartsTest : public ::testing::TestWithParam<HeartCase> {};

TEST_P(HeartsTest, LayOutPiecesCentredAboveTheCell) {
  const HeartCase& c = GetParam();
  render::RecordingFrame frame = make_frame();
  const render::Color tint{0.7f, 0.05f, 0.05f, 1.0f};

  draw_hearts(frame, kSpriteSheet, tint, c.amount, c.maximum, 100.0f, 200.0f, 48.0f);

  const Rect kPieces[] = {sheet::kHeartWhole, sheet::kHeartThreeQuarters, sheet::kHeartHalf,
                          sheet::kHeartQuarter};
  ASSERT_EQ(frame.sprites().size(), c.pieces.size());
  for (std::size_t i = 0; i < c.pieces.size(); ++i) {
    SCOPED_TRACE(i);
    const render::Sprite& quad = frame.sprites()[i].quad;
    EXPECT_RECT(quad.dest, c.left + 18.0f * static_cast<float>(i % 3),
                c.top + 18.0f * static_cast<float>(i / 3), 18.0f, 18.0f);
    const Rect& p = kPieces[c.pieces[i]];
    EXPECT_RECT(*quad.source, static_cast<float>(p.x) / 160.0f, static_cast<float>(p.y) / 576.0f,
                12.0f / 160.0f, 12.0f / 576.0f);
    EXPECT_FLOAT_EQ(quad.depth, 0.4f);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, HeartsTest,
                         ::testing::Values(
                             // The skeleton at full health: two whole and a half in one row.
                             HeartCase{10, 10, 97.0f, 182.0f, {0, 0, 2}},
                             // 7 of 12: a whole and a three-quarter heart in a row of three places.
                             HeartCase{7, 12, 97.0f, 182.0f, {0, 1}},
                             // The dragon at 12 of 36: the top row of a three-by-three block.
                             HeartCase{12, 36, 97.0f, 146.0f, {0, 0, 0}},
                             // Its containers: nine whole hearts, rows filling from the top.
                             HeartCase{36, 36, 97.0f, 146.0f, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
                             // Two rows for 20: the block is three wide even with five hearts.
                             HeartCase{5, 20, 97.0f, 164.0f, {0, 3}},
                             // One heart's worth of maximum: a block one heart wide.
                             HeartCase{1, 4, 115.0f, 182.0f, {3}},
                             // More than the maximum (debug healing): the extra heart goes below.
                             HeartCase{13, 12, 97.0f, 182.0f, {0, 0, 0, 3}},
                             // Nothing to draw.
                             HeartCase{0, 12, 0.0f, 0.0f, {}}, HeartCase{-3, 12, 0.0f, 0.0f, {}}));

struct FrameCase {
  const char* name;
  Entity entity;
  std::int32_t x;
  std::int32_t y;
  std::optional<BehaviourState> state;  // replaces the spawned behaviour
  render::RectF source;
};

Entity hurt_skeleton() {
  Entity e = templates::skeleton();
  e.health->hp = 5;
  return e;
}

void PrintTo(const FrameCase& c, std::ostream* os) {
  *os << c.name;
}

class FrameTest : public ::testing::TestWithParam<FrameCase> {};

TEST_P(FrameTest, SourceFollowsTheBehavioursFrame) {
  const FrameCase& c = GetParam();
  World world = world_with_player(5, 3, {kRoomA}, {kRoomA});
  const std::size_t i = add(world, c.entity, c.x, c.y);
  if (c.state) world.behaviours[i] = Behaviour{*c.state};
  render::RecordingFrame frame = make_frame();

  draw_world(world, frame, kSpriteSheet, false);

  const std::vector<RecordedSprite> living = at_depth(frame, kLivingDepth);
  ASSERT_EQ(living.size(), 2u);
  EXPECT_RECT(*living[0].quad.source, c.source.x, c.source.y, c.source.w, c.source.h);
  EXPECT_RECT(living[0].quad.dest, cell_left(c.x), cell_top(c.y), 48.0f, 48.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FrameTest,
    ::testing::Values(
        // A zombie that has not acted shows its eyes shut, mirrored: the left
        // edge moves one width right and the width turns negative.
        FrameCase{"zombie_resting", templates::zombie(), 7, 3, std::nullopt,
                  sheet_rect(64.0f, 384.0f, -32.0f, 32.0f)},
        FrameCase{"zombie_acted", templates::zombie(), 7, 3, ZombieBehaviour{true},
                  sheet_rect(0.0f, 384.0f, 32.0f, 32.0f)},
        FrameCase{"skeleton_beside_player", templates::skeleton(), 6, 3, std::nullopt,
                  sheet_rect(32.0f, 96.0f, 32.0f, 32.0f)},
        // Hurt wins over being beside the player.
        FrameCase{"skeleton_hurt_beside_player", hurt_skeleton(), 6, 3, std::nullopt,
                  sheet_rect(64.0f, 96.0f, 32.0f, 32.0f)},
        // A fire that has not acted yet shows the empty cell, column 4.
        FrameCase{"fire_age_0", templates::fire(), 7, 3, std::nullopt,
                  sheet_rect(128.0f, 512.0f, 32.0f, 32.0f)},
        FrameCase{"fire_age_1", templates::fire(), 7, 3, FireBehaviour{1},
                  sheet_rect(0.0f, 512.0f, 32.0f, 32.0f)},
        FrameCase{"dragon_breathing_left", templates::dragon(), 8, 3,
                  DragonBehaviour{std::nullopt, Breath{0, -1}},
                  sheet_rect(96.0f, 416.0f, -32.0f, 32.0f)},
        // No behaviour: frame 0, not mirrored.
        FrameCase{"wall", templates::wall(), 7, 3, std::nullopt,
                  sheet_rect(0.0f, 32.0f, 32.0f, 32.0f)},
        FrameCase{"stopwatch", templates::item(ItemKind::StopwatchTock), 7, 3, std::nullopt,
                  sheet_rect(0.0f, 320.0f, 32.0f, 32.0f)}),
    [](const ::testing::TestParamInfo<FrameCase>& param) { return std::string(param.param.name); });

TEST(WorldViewTest, PlayerOutsideEveryRoomHasNoCurrentRoom) {
  // Between rooms nothing is lit, not even the player.
  World world = world_with_player(40, 40, {kRoomA}, {kRoomA});
  add(world, templates::wall(), 0, 0);
  render::RecordingFrame frame = make_frame();

  draw_world(world, frame, kSpriteSheet, false);

  const std::vector<RecordedSprite> living = at_depth(frame, kLivingDepth);
  ASSERT_EQ(living.size(), 2u);
  EXPECT_COLOR(living[0].quad.tint, 0.25f, 0.25f, 0.25f, 1.0f);
  EXPECT_COLOR(living[1].quad.tint, 0.25f, 0.25f, 0.25f, 1.0f);
  // Its hearts follow the seen rooms like everyone's.
  EXPECT_TRUE(at_depth(frame, kHeartDepth).empty());
}

TEST(WorldViewTest, SurvivesABrokenWorld) {
  // The world always has its player and a behaviour slot per entity; if it
  // ever did not, the view draws what it can instead of reading past the end.
  World empty{};
  render::RecordingFrame frame = make_frame();
  draw_world(empty, frame, kSpriteSheet, true);
  EXPECT_TRUE(frame.sprites().empty());

  World world = world_with_player(5, 3, {kRoomA}, {kRoomA});
  add(world, templates::zombie(), 6, 3);
  world.behaviours.resize(1);
  draw_world(world, frame, kSpriteSheet, false);
  const std::vector<RecordedSprite> living = at_depth(frame, kLivingDepth);
  ASSERT_EQ(living.size(), 2u);
  EXPECT_RECT(*living[0].quad.source, 0.0f, 384.0f / 576.0f, 32.0f / 160.0f, 32.0f / 576.0f);
}

TEST(WorldViewTest, GeneratedLevelGoesToOneSheetAndStaysUnchanged) {
  World world = new_world(20240611u);
  for (int k = 0; k < 3; ++k)
    next_level(world);
  ASSERT_EQ(world.depth, 4);
  world.seen_rooms = world.rooms;
  const std::vector<Entity> before = world.entities;
  const auto previous_before = world.previous_entities;

  for (const bool debug : {false, true}) {
    render::RecordingFrame frame = make_frame();
    draw_world(world, frame, kSpriteSheet, debug);
    std::size_t present = 0;
    for (const Entity& e : world.entities)
      present += e.removed ? 0u : 1u;
    // Every present entity is drawn once; with every room seen, debug mode
    // only changes which hidden things show.
    if (debug) {
      EXPECT_EQ(at_depth(frame, kCorpseDepth).size() + at_depth(frame, kLivingDepth).size(),
                present);
    }
    for (const RecordedSprite& s : frame.sprites())
      EXPECT_EQ(s.sheet, kSpriteSheet);
    EXPECT_TRUE(frame.texts().empty());
  }
  EXPECT_EQ(world.entities, before);
  EXPECT_EQ(world.previous_entities, previous_before);
  EXPECT_EQ(world.seen_rooms, world.rooms);
}

}  // namespace
}  // namespace cinder::view
