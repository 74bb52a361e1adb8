// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// The window's frames and the simulator's `frames` are the same frames: the
// frame loop's own step (the turn, the animation, the map and the panels)
// is run into a recording frame with the window's key codes and clock
// readings, written out as `frames` writes a frame, and compared byte for
// byte with the simulator's output for the same seed, keys and size.
#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "cindervault/app/frame_step.hpp"
#include "cindervault/app/keyboard.hpp"
#include "cindervault/assets/assets.hpp"
#include "cindervault/render/font.hpp"
#include "cindervault/render/recording_frame.hpp"
#include "cindervault/sim/frame_json.hpp"
#include "cindervault/sim/program.hpp"

namespace cinder::app::frames_agree {
namespace {

constexpr FrameResources kResources{
    .font = render::FontHandle{1},
    .sprite_sheet = render::SheetHandle{1},
    .panel_sheet = render::SheetHandle{2},
};

// The window's key for a key character of `frames`; nothing for '_'.
std::optional<SDL_Keycode> window_key(char c) {
  switch (c) {
    case '_':
      return std::nullopt;
    case ' ':
      return SDLK_SPACE;
    case ',':
      return SDLK_COMMA;
    case '.':
      return SDLK_PERIOD;
    case '>':
      return SDLK_RETURN;
    default:
      return static_cast<SDL_Keycode>(c);  // letters and digits are their own codes
  }
}

struct Case {
  std::uint64_t seed;
  bool debug;
  std::string keys;
  int width, height;
  float scale;
  int frame_ms;  // the clock's step, and the simulator's --dt
};

std::string simulator_frames(const Case& c) {
  const std::string seed = std::to_string(c.seed);
  const std::string size = std::to_string(c.width) + "x" + std::to_string(c.height);
  std::ostringstream scale;
  scale << c.scale;
  std::ostringstream dt;
  dt << "0." << (c.frame_ms < 100 ? "0" : "") << c.frame_ms;  // milliseconds as seconds
  std::vector<std::string> args = {"frames", "--seed",  seed,        "--keys", c.keys,  "--size",
                                   size,     "--scale", scale.str(), "--dt",   dt.str()};
  if (c.debug) args.emplace_back("--debug");
  const std::vector<std::string_view> views(args.begin(), args.end());
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(sim::run_program(views, out, err), sim::ExitStatus::Success) << err.str();
  return out.str();
}

std::string window_frames(const Case& c, const render::FontFace& face) {
  game::Game game([seed = c.seed] { return new_world(seed); });
  if (c.debug) game.dispatch(*command_for_key(SDLK_F3), false);
  render::RecordingFrame frame(static_cast<float>(c.width), static_cast<float>(c.height), c.scale,
                               &face);
  const game::Clock::time_point start{};
  std::ostringstream out;
  for (std::size_t k = 0; k < c.keys.size(); ++k) {
    // As run_frame: the flags first, then the key presses with them.
    const game::FrameFlags flags = game.flags();
    if (const std::optional<SDL_Keycode> key = window_key(c.keys[k])) {
      const std::optional<game::Command> command = command_for_key(*key);
      EXPECT_TRUE(command.has_value()) << c.keys[k];
      if (command) game.dispatch(*command, flags.can_restart);
    }
    frame.clear();
    play_and_draw(game, start + std::chrono::milliseconds(c.frame_ms * static_cast<int>(k)), frame,
                  kResources, flags);
    sim::write_frame_json(out, {.index = k, .game_over = flags.game_over, .victory = flags.victory},
                          frame,
                          {.font = kResources.font,
                           .sprite_sheet = kResources.sprite_sheet,
                           .panel_sheet = kResources.panel_sheet});
  }
  return out.str();
}

TEST(FramesAgree, TheWindowsFramesAreTheSimulatorsFrames) {
  const std::span<const std::byte> bytes = assets::font_ttf();
  Result<render::FontFace> face =
      render::FontFace::load(std::vector<std::byte>(bytes.begin(), bytes.end()));
  ASSERT_TRUE(face) << face.error();
  const Case cases[] = {
      {1, false, "_d__d_____", 800, 600, 1.0f, 50},
      {1, true, "1dddssddddddd______", 800, 600, 1.0f, 50},
      {7, false, "_ddddssss,,>>aaaawwww.... ", 1024, 768, 2.0f, 16},
      {12345, true, "123_wasd_hjkl_>>>>", 400, 300, 1.5f, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("seed " + std::to_string(c.seed) + " keys " + c.keys);
    const std::string simulated = simulator_frames(c);
    const std::string windowed = window_frames(c, *face);
    ASSERT_FALSE(simulated.empty());
    // Compared whole, and told apart by frame when they differ.
    EXPECT_TRUE(simulated == windowed) << "the outputs differ";
    std::istringstream a(simulated);
    std::istringstream b(windowed);
    std::string line_a;
    std::string line_b;
    for (int frame = 0; std::getline(a, line_a) && std::getline(b, line_b); ++frame) {
      if (line_a != line_b) {
        ADD_FAILURE() << "frame " << frame << " differs first";
        break;
      }
    }
  }
}

}  // namespace
}  // namespace cinder::app::frames_agree
