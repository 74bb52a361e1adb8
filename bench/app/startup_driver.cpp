// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// The game's start-up as a whole process, for process_bench: the same logger,
// the same start_up with the built-in assets and the same frame as the game,
// then a clean shutdown instead of waiting for the window to close.
//
//   startup_driver          start, present the first frame, exit
//   startup_driver FRAMES   start and play FRAMES frames of scripted keys
//
// The game itself takes no arguments; only this driver does.
#include <SDL.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "cindervault/app/console_logger.hpp"
#include "cindervault/app/shell.hpp"
#include "cindervault/assets/assets.hpp"

namespace {

// Walks in every direction, picks up, waits, jumps into holes and retries
// after a death: what a minute of play visits, in a fixed pseudo-random order.
constexpr std::array<SDL_Keycode, 12> kScript{
    SDLK_RIGHT, SDLK_RIGHT, SDLK_DOWN,  SDLK_LEFT, SDLK_UP,     SDLK_RIGHT,
    SDLK_COMMA, SDLK_DOWN,  SDLK_SPACE, SDLK_LEFT, SDLK_RETURN, SDLK_r,
};

void press(SDL_Keycode key) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.state = SDL_PRESSED;
  event.key.keysym.sym = key;
  event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
  SDL_PushEvent(&event);
}

}  // namespace

int main(int argc, char** argv) {
  const long frames = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 1;
  static cinder::app::ConsoleLogger logger;
  cinder::app::install_logger(logger);

  cinder::app::StartupResult started =
      cinder::app::start_up({.sheet_png = cinder::assets::sprite_sheet_png(),
                             .font_ttf = cinder::assets::font_ttf(),
                             .window_icon_png = cinder::assets::window_icon_png()});
  if (!started) {
    const cinder::app::StartupFailure& failure = started.error();
    if (!failure.message.empty()) std::fputs(failure.message.c_str(), stderr);
    return cinder::app::status_code(failure.exit_status);  // never 0: a failure is never a pass
  }
  std::unique_ptr<cinder::app::Shell>& shell = *started;

  std::uint32_t random = 12345;
  for (long frame = 0; frame < frames; ++frame) {
    if (frames > 1) {
      random = random * 1664525u + 1013904223u;
      press(kScript[(random >> 16u) % kScript.size()]);
    }
    if (cinder::app::run_frame(*shell) == cinder::app::FrameOutcome::Quit) break;
  }
  shell.reset();
  return 0;
}
