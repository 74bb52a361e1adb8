// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// A whole short game for the leak check: start-up, a few hundred frames with
// key presses (moves, debug spawns, a forced end and a restart), a quit
// event and the shutdown, all through the real shell. Run it under valgrind
// or LeakSanitizer with SDL_VIDEODRIVER=offscreen (leak_check.sh does).
//
//   app_leak_run [frames]       the short game (300 frames by default)
//   app_leak_run broken-sheet   a start-up whose sprite sheet does not decode
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "cindervault/app/console_logger.hpp"
#include "cindervault/app/shell.hpp"
#include "cindervault/assets/assets.hpp"

namespace {

void push_key(SDL_Keycode key) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = key;
  SDL_PushEvent(&event);
}

// The keys pressed at some frames: a walk, debug spawns, a forced game over,
// a restart and a walk in the new run.
SDL_Keycode key_at(int frame) {
  constexpr SDL_Keycode kScript[] = {SDLK_RIGHT, SDLK_l,  SDLK_DOWN, SDLK_j,     SDLK_F3,
                                     SDLK_1,     SDLK_2,  SDLK_3,    SDLK_RIGHT, SDLK_PERIOD,
                                     SDLK_COMMA, SDLK_F5, SDLK_r,    SDLK_F5,    SDLK_F3,
                                     SDLK_UP,    SDLK_k,  SDLK_LEFT, SDLK_h,     SDLK_RETURN};
  constexpr int kEvery = 10;
  constexpr int kCount = static_cast<int>(sizeof kScript / sizeof kScript[0]);
  if (frame % kEvery != 0 || frame / kEvery >= kCount) return SDLK_UNKNOWN;
  return kScript[frame / kEvery];
}

// Start-up must stop at the sheet, status 1, with everything released.
int broken_sheet() {
  const std::vector<std::byte> png(16, std::byte{0x89});
  cinder::app::StartupResult started =
      cinder::app::start_up({{png.data(), png.size()}, cinder::assets::font_ttf()});
  if (started || started.error().exit_status != cinder::app::ExitStatus::BadSpriteSheet) return 1;
  std::fputs(started.error().message.c_str(), stderr);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  static cinder::app::ConsoleLogger logger;
  cinder::app::install_logger(logger);
  if (argc > 1 && std::strcmp(argv[1], "broken-sheet") == 0) return broken_sheet();
  const int frames = argc > 1 ? std::atoi(argv[1]) : 300;

  cinder::app::StartupResult started =
      cinder::app::start_up({cinder::assets::sprite_sheet_png(), cinder::assets::font_ttf(),
                             cinder::assets::window_icon_png()});
  if (!started) {
    const cinder::app::StartupFailure& failure = started.error();
    std::fputs(failure.message.c_str(), stderr);
    return cinder::app::status_code(failure.exit_status);
  }
  auto& shell = *started;
  for (int frame = 0; frame < frames; ++frame) {
    if (const SDL_Keycode key = key_at(frame); key != SDLK_UNKNOWN) push_key(key);
    if (cinder::app::run_frame(*shell) == cinder::app::FrameOutcome::Quit) return 1;
  }
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  const bool quit_seen = cinder::app::run_frame(*shell) == cinder::app::FrameOutcome::Quit;
  shell.reset();
  std::printf("%d frames, quit %s\n", frames, quit_seen ? "seen" : "missed");
  return quit_seen ? 0 : 1;
}
