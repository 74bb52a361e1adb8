// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include <SDL.h>

#include <optional>

#include "cindervault/app/frame_step.hpp"
#include "cindervault/app/keyboard.hpp"
#include "cindervault/app/shell.hpp"
#include "cindervault/render/gl_functions.hpp"
#include "cindervault/view/screen.hpp"
#include "process_signals.hpp"

namespace cinder::app {
namespace {

// The viewport follows the drawable size, which on a high-DPI screen is
// larger than the logical size the event carries; so the event's size is
// not used.
void fit_viewport(SDL_Window* window) {
  int drawable_w = 0;
  int drawable_h = 0;
  SDL_GL_GetDrawableSize(window, &drawable_w, &drawable_h);
  render::gl::Viewport(0, 0, drawable_w, drawable_h);
}

// Hands every waiting event to the game, in arrival order. Returns false on
// quit (a quit event or a stop signal), leaving the rest of the queue unread.
bool drain_events(Shell& shell, const game::FrameFlags& flags) {
  if (stop_requested()) return false;
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    switch (event.type) {
      case SDL_QUIT:
        return false;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_RESIZED) fit_viewport(shell.window.get());
        break;
      case SDL_KEYDOWN:  // auto-repeats included: holding a key keeps walking
        if (const std::optional<game::Command> command = command_for_key(event.key.keysym.sym)) {
          shell.game->dispatch(*command, flags.can_restart);
        }
        break;
      default:
        break;
    }
  }
  return true;
}

}  // namespace

void draw_frame(render::DrawTarget& frame, const FrameResources& resources, const game::Game& game,
                const game::FrameFlags& flags) {
  view::draw_screen(frame,
                    {.font = resources.font,
                     .sprite_sheet = resources.sprite_sheet,
                     .panel_sheet = resources.panel_sheet},
                    game.world(),
                    {.game_over = flags.game_over,
                     .victory = flags.victory,
                     .debug_mode = game.switches().debug_mode});
}

void play_and_draw(game::Game& game, game::Clock::time_point now, render::DrawTarget& target,
                   const FrameResources& resources, const game::FrameFlags& flags) {
  game.run_frame(now);
  draw_frame(target, resources, game, flags);
}

FrameOutcome run_frame(Shell& shell) {
  // Held for the whole frame, also when a key restarts the run or spawns a
  // monster below.
  const game::FrameFlags flags = shell.game->flags();
  if (!drain_events(shell, flags)) return FrameOutcome::Quit;

  int width = 0;
  int height = 0;
  int drawable_w = 0;
  int drawable_h = 0;
  SDL_GetWindowSize(shell.window.get(), &width, &height);
  SDL_GL_GetDrawableSize(shell.window.get(), &drawable_w, &drawable_h);

  const auto w = static_cast<float>(width);
  const auto h = static_cast<float>(height);
  // A window with no width (minimised on some systems) has no meaningful
  // scale; keep 1 rather than divide by zero.
  const float scale = width > 0 ? static_cast<float>(drawable_w) / w : 1.0f;

  render::Renderer& renderer = *shell.renderer;
  render::DrawTarget& frame = renderer.begin_frame(w, h, scale);
  play_and_draw(*shell.game, game::Clock::now(), frame, shell.resources, flags);
  renderer.finish_frame();
  renderer.render(w, h, kClearColor);
  SDL_GL_SwapWindow(shell.window.get());
  renderer.synchronize();
  return FrameOutcome::Continue;
}

}  // namespace cinder::app
