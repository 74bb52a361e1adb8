// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// The game's start-up and frames as they run, on whatever display SDL finds,
// reporting the sizes the frames are drawn at:
//
//   window 800x600 drawable 1600x1200
//
// hidpi_test.py runs it on a display of scale 2. The sizes are read once the
// compositor has told the window which scale it shows at, which takes a few
// frames; after a bounded number of frames the sizes are printed as they are.
#include <SDL.h>

#include <cstdio>
#include <memory>

#include "cindervault/app/shell.hpp"
#include "cindervault/assets/assets.hpp"

int main() {
  cinder::app::StartupResult started =
      cinder::app::start_up({cinder::assets::sprite_sheet_png(), cinder::assets::font_ttf(),
                             cinder::assets::window_icon_png()});
  if (!started) {
    const cinder::app::StartupFailure& failure = started.error();
    std::fprintf(stderr, "hidpi_probe: start-up failed (status %d) %s\n",
                 cinder::app::status_code(failure.exit_status), failure.message.c_str());
    return 1;
  }
  cinder::app::Shell& shell = **started;

  constexpr int kMaxFrames = 200;
  int width = 0;
  int height = 0;
  int drawable_w = 0;
  int drawable_h = 0;
  for (int frame = 0; frame < kMaxFrames; ++frame) {
    if (cinder::app::run_frame(shell) == cinder::app::FrameOutcome::Quit) break;
    SDL_GetWindowSize(shell.window.get(), &width, &height);
    SDL_GL_GetDrawableSize(shell.window.get(), &drawable_w, &drawable_h);
    if (frame >= 10 && drawable_w != width) break;
  }
  std::printf("window %dx%d drawable %dx%d\n", width, height, drawable_w, drawable_h);
  return 0;
}
