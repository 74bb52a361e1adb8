// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// `frames` read back as JSON: the game's own frames, checked against what a
// player sees: slides, fades, hearts and the side panel's lines.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cindervault/core/world/sheet.hpp"
#include "cindervault/sim/program.hpp"

namespace cinder::sim::frames_test {
namespace {

using Json = nlohmann::json;
using sheet::kHeartHalf;
using sheet::kHeartWhole;

// The frames of one run, one object each; the run must succeed.
std::vector<Json> run_frames(std::initializer_list<std::string_view> args) {
  std::vector<std::string_view> all{"frames"};
  all.insert(all.end(), args.begin(), args.end());
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(run_program(all, out, err), ExitStatus::Success) << err.str();
  std::vector<Json> frames;
  std::istringstream lines(out.str());
  for (std::string line; std::getline(lines, line);)
    frames.push_back(Json::parse(line));
  return frames;
}

std::vector<Json> ops_where(const Json& frame, const auto& keep) {
  std::vector<Json> kept;
  for (const Json& op : frame["ops"])
    if (keep(op)) kept.push_back(op);
  return kept;
}

bool is_map_sprite(const Json& op) {
  return op["op"] == "sprite" && op["sheet"] == "sprite";
}

// The map's sprites drawn at the living depth with the first sprite's
// source: seed 1's walls (the first pass draws the room's walls first).
std::vector<Json> walls(const Json& frame) {
  const Json first = ops_where(frame, is_map_sprite).at(0);
  return ops_where(frame, [&](const Json& op) {
    return is_map_sprite(op) && op["source"] == first["source"] && op["depth"].get<float>() == 0.2f;
  });
}

// A list of numbers read back as the program's floats.
std::vector<float> floats(const Json& list) {
  return list.get<std::vector<float>>();
}

// A sheet rectangle in texture coordinates (the sheet is 160 x 576).
std::vector<float> source_of(const Rect& r) {
  return {static_cast<float>(r.x) / 160.0f, static_cast<float>(r.y) / 576.0f,
          static_cast<float>(r.w) / 160.0f, static_cast<float>(r.h) / 576.0f};
}

TEST(Frames, OneFramePerKeyWithTheWindowsSizeAndFlags) {
  const std::vector<Json> frames =
      run_frames({"--seed", "3", "--keys", "_d.", "--size", "640x480", "--scale", "2"});
  ASSERT_EQ(frames.size(), 3u);
  for (std::size_t k = 0; k < frames.size(); ++k) {
    EXPECT_EQ(frames[k]["frame"], k);
    EXPECT_EQ(frames[k]["size"], Json::array({640, 480}));
    EXPECT_EQ(frames[k]["scale"], 2);
    EXPECT_EQ(frames[k]["game_over"], false);
    EXPECT_EQ(frames[k]["victory"], false);
  }
  EXPECT_TRUE(run_frames({"--seed", "3"}).empty());  // no keys, no frames
}

// Seed 1's player walks right from (2, 3): the camera follows the player's
// slide, so the walls slide the other way, a quarter cell (12 pixels) in
// each 0.05 s frame, and rest after 0.2 s. The move's own frame draws the
// map as before the move.
TEST(Frames, AMoveToTheRightSlidesTheMapTwelvePixelsAFrame) {
  const std::vector<Json> frames = run_frames({"--seed", "1", "--keys", "_d_____", "--dt", "0.05"});
  ASSERT_EQ(frames.size(), 7u);
  EXPECT_EQ(ops_where(frames[1], is_map_sprite), ops_where(frames[0], is_map_sprite));
  const std::vector<Json> before = walls(frames[0]);
  ASSERT_GT(before.size(), 10u);
  const float shifts[] = {0, 0, -12, -24, -36, -48, -48};
  for (std::size_t k = 0; k < frames.size(); ++k) {
    const std::vector<Json> now = walls(frames[k]);
    ASSERT_EQ(now.size(), before.size()) << "frame " << k;
    for (std::size_t i = 0; i < now.size(); ++i) {
      EXPECT_EQ(now[i]["dest"][0].get<float>(), before[i]["dest"][0].get<float>() + shifts[k])
          << "frame " << k;
      EXPECT_EQ(now[i]["dest"][1], before[i]["dest"][1]);
    }
  }
}

// The second move starts where the sprite is drawn: half a cell behind
// after 0.1 s of the first slide, so it starts one and a half cells
// behind, and the map does not jump.
TEST(Frames, ASecondMoveStartsFromWhereTheFirstSlideHasGot) {
  const std::vector<Json> frames =
      run_frames({"--seed", "1", "--keys", "_d__d_____", "--dt", "0.05"});
  ASSERT_EQ(frames.size(), 10u);
  const std::vector<Json> before = walls(frames[0]);
  // The player's offset: 0, -1, -0.75, -0.5, then -1.5 one cell further on,
  // -1.125, -0.75, -0.375, 0; the camera keeps the player centred.
  const float shifts[] = {0, 0, -12, -24, -24, -42, -60, -78, -96, -96};
  for (std::size_t k = 0; k < frames.size(); ++k) {
    const std::vector<Json> now = walls(frames[k]);
    ASSERT_EQ(now.size(), before.size()) << "frame " << k;
    EXPECT_EQ(now[0]["dest"][0].get<float>(), before[0]["dest"][0].get<float>() + shifts[k])
        << "frame " << k;
  }
}

// Seed 1 in debug mode: a skeleton placed at (5, 5) walks off; the player
// follows and hits it; the 13th key kills it on (8, 5).
constexpr std::string_view kKillKeys = "1dddssddddddd";

TEST(Frames, AKilledMonsterFadesAndTipsOverInTheTwoTenthsOfASecondAfterTheTurn) {
  const std::string keys = std::string(kKillKeys) + "______";
  const std::vector<Json> frames =
      run_frames({"--seed", "1", "--debug", "--keys", keys, "--dt", "0.05"});
  ASSERT_EQ(frames.size(), keys.size());
  const auto corpses = [](const Json& frame) {
    return ops_where(frame, [](const Json& op) {
      return is_map_sprite(op) && op["depth"].get<float>() == 0.1f;
    });
  };
  for (std::size_t k = 0; k + 1 < kKillKeys.size(); ++k)
    EXPECT_TRUE(corpses(frames[k]).empty()) << "frame " << k;
  // The kill's frame draws the old look; then a quarter of the way a frame.
  const float alphas[] = {1.0f, 0.8f, 0.6f, 0.4f, 0.2f, 0.2f};
  const float degrees[] = {0, 18, 36, 54, 72, 72};
  for (std::size_t i = 0; i < 6; ++i) {
    const std::size_t k = kKillKeys.size() - 1 + i;
    const std::vector<Json> found = corpses(frames[k]);
    ASSERT_EQ(found.size(), 1u) << "frame " << k;
    const Json& corpse = found[0];
    EXPECT_NEAR(corpse["tint"][3].get<float>(), alphas[i], 1e-6) << "frame " << k;
    EXPECT_NEAR(corpse["angle"].get<float>(), degrees[i] * 3.14159265f / 180.0f, 1e-6)
        << "frame " << k;
    EXPECT_EQ(corpse["pivot"], Json::array({24, 24}));
    // Seen from the player on (7, 5), the corpse lies one cell right of
    // the centre of the map's area (285, 300) once the player's own slide
    // (held still while a turn was played every frame) has ended.
    if (i >= 4) {
      EXPECT_EQ(floats(corpse["dest"]), (std::vector<float>{285 - 24 + 48, 300 - 24, 48, 48}));
    }
  }
}

// Hearts of 4 hit points each, at most three to a row, 18 pixels, centred
// over the cell and standing on its top edge. The containers are hearts
// of max_hp drawn in blue, so 10 gives a half third container too.
TEST(Frames, ASkeletonAtTenOfTenShowsTwoAndAHalfHeartsOverThreeContainers) {
  const std::vector<Json> frames = run_frames({"--seed", "1", "--debug", "--keys", "1"});
  ASSERT_EQ(frames.size(), 1u);
  // The skeleton stands on (5, 5), the player on (2, 3): its cell's corner
  // is at (285 - 24 + 3 * 48, 300 - 24 + 2 * 48) = (405, 372).
  const std::vector<Json> hearts = ops_where(frames[0], [](const Json& op) {
    return is_map_sprite(op) && op["depth"].get<float>() == 0.4f && op["dest"][1] == 354;
  });
  const std::vector<float> whole = source_of(kHeartWhole);
  const std::vector<float> half = source_of(kHeartHalf);
  const std::vector<float> container{0.2f, 0.5f, 0.8f, 0.3f};
  const std::vector<float> fill{0.7f, 0.05f, 0.05f, 1.0f};
  struct Heart {
    float x;
    std::vector<float> source, tint;
  };
  const Heart expected[] = {
      {402, whole, container}, {420, whole, container}, {438, half, container},
      {402, whole, fill},      {420, whole, fill},      {438, half, fill},
  };
  ASSERT_EQ(hearts.size(), std::size(expected));
  for (std::size_t i = 0; i < hearts.size(); ++i) {
    EXPECT_EQ(floats(hearts[i]["dest"]), (std::vector<float>{expected[i].x, 354, 18, 18})) << i;
    EXPECT_EQ(floats(hearts[i]["source"]), expected[i].source) << "heart " << i;
    EXPECT_EQ(floats(hearts[i]["tint"]), expected[i].tint) << "heart " << i;
    EXPECT_EQ(hearts[i]["angle"], 0);
  }
}

// The side panel of a new run, each line measured with the game's font.
TEST(Frames, ANewRunsSidePanelShowsTheStats) {
  const std::vector<Json> frames = run_frames({"--seed", "9", "--keys", "_"});
  ASSERT_EQ(frames.size(), 1u);
  std::vector<Json> shown = ops_where(
      frames[0], [](const Json& op) { return op["op"] == "text" && op["visible"] == true; });
  ASSERT_GE(shown.size(), 3u);
  const char* lines[] = {"Stats:", "Damage: 2", "Health: 12/12"};
  const float xs[] = {570, 580, 580};  // the header flush, the lines indented by 10
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(shown[i]["text"], lines[i]);
    EXPECT_EQ(shown[i]["x"].get<float>(), xs[i]);
    EXPECT_EQ(shown[i]["color"], Json::array({1, 1, 1, 1}));
    EXPECT_EQ(shown[i]["depth"].get<float>(), 0.7f);
    ASSERT_TRUE(shown[i]["box"].is_array());
  }
  EXPECT_EQ(shown[0]["y"], 20);
  // Each line goes below the last one's measured box, 2 pixels apart, plus
  // the header's 4 and the damage line's 2.
  const float header_bottom = shown[0]["box"][1].get<float>() + shown[0]["box"][3].get<float>();
  EXPECT_EQ(shown[1]["y"].get<float>(), header_bottom + 2 + 4);
  const float damage_bottom = shown[1]["box"][1].get<float>() + shown[1]["box"][3].get<float>();
  EXPECT_EQ(shown[2]["y"].get<float>(), damage_bottom + 2 + 2);
  // Every visible line was measured first, at the same place and size.
  for (const Json& line : shown) {
    const std::vector<Json> measured = ops_where(frames[0], [&](const Json& op) {
      return op["op"] == "text" && op["visible"] == false && op["text"] == line["text"];
    });
    ASSERT_EQ(measured.size(), 1u) << line["text"];
    EXPECT_EQ(measured[0]["size"], line["size"]);
  }
}

}  // namespace
}  // namespace cinder::sim::frames_test
