// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// One frame of the real shell on SDL's offscreen driver, fed with SDL
// events: what the event drain does with quits, key presses and repeats,
// and what the frame hands the renderer.
#include "cindervault/app/shell.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "cindervault/assets/assets.hpp"

namespace cinder::app {
namespace {

class ShellFrame : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    StartupResult started = start_up({assets::sprite_sheet_png(), assets::font_ttf()});
    ASSERT_TRUE(started.has_value());
    shell_ = std::move(started).value();
  }

  static void push_key(SDL_Keycode key, Uint32 type = SDL_KEYDOWN, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    event.key.repeat = repeat;
    ASSERT_EQ(SDL_PushEvent(&event), 1);
  }

  static void push_quit() {
    SDL_Event event{};
    event.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&event), 1);
  }

  const Entity& player() const { return shell_->game->world().entities.front(); }

  // One pass of the real loop; a frame it draws must raise no OpenGL error.
  FrameOutcome frame() {
    const FrameOutcome outcome = run_frame(*shell_);
    if (outcome == FrameOutcome::Continue) {
      EXPECT_EQ(shell_->renderer->gl_error_last_frame(), 0u);
    }
    return outcome;
  }

  std::unique_ptr<Shell> shell_;
};

TEST_F(ShellFrame, KeysOfOneFrameAreAllQueuedAndTheFirstIsPlayedAtOnce) {
  const Entity start = player();
  push_key(SDLK_RIGHT);
  push_key(SDLK_RIGHT, SDL_KEYUP);                 // releases are ignored
  push_key(SDLK_DOWN, SDL_KEYDOWN, /*repeat=*/1);  // repeats count as presses
  push_key(SDLK_LEFT);
  ASSERT_EQ(frame(), FrameOutcome::Continue);
  EXPECT_EQ(player().x, start.x + 1);
  EXPECT_EQ(shell_->game->queue(), (game::ActionQueue{Action::MoveDown, Action::MoveLeft}));

  ASSERT_EQ(frame(), FrameOutcome::Continue);
  ASSERT_EQ(frame(), FrameOutcome::Continue);
  EXPECT_EQ(player().x, start.x);
  EXPECT_EQ(player().y, start.y + 1);
  EXPECT_TRUE(shell_->game->queue().empty());
}

TEST_F(ShellFrame, QuitEndsTheFrameAtOnce) {
  const Entity start = player();
  push_key(SDLK_RIGHT);
  push_quit();
  push_key(SDLK_DOWN);
  EXPECT_EQ(frame(), FrameOutcome::Quit);
  // The key before the quit was queued but never played; the one after it
  // was never read.
  EXPECT_EQ(player(), start);
  EXPECT_EQ(shell_->game->queue(), game::ActionQueue{Action::MoveRight});
}

TEST_F(ShellFrame, FirstFrameDrawsWithoutAdvancingTheAnimation) {
  push_key(SDLK_RIGHT);
  ASSERT_EQ(frame(), FrameOutcome::Continue);
  EXPECT_EQ(shell_->game->world().turn_time, 0.0f);
  EXPECT_EQ(player().offset_x, (Tween{0.0f, 0.0f, 0.0f}));
  ASSERT_EQ(frame(), FrameOutcome::Continue);
  EXPECT_GT(shell_->game->world().turn_time, 0.0f);
}

TEST_F(ShellFrame, TheMapIsOneDrawCall) {
  // In debug mode every room of the level is on the map.
  shell_->game->dispatch(game::DebugToggle::DebugMode, false);
  ASSERT_EQ(frame(), FrameOutcome::Continue);
  const render::Renderer& renderer = *shell_->renderer;
  EXPECT_GT(renderer.quad_count(shell_->resources.sprite_sheet), 100u);
  // The map's sheet, the panels' sheet, and the text's atlas pages.
  EXPECT_EQ(renderer.draw_calls_last_frame(), 2 + renderer.glyph_atlas_pages());
}

}  // namespace
}  // namespace cinder::app
