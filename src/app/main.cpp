// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// Cindervault: a small turn-based dungeon crawler. No arguments, no files:
// the sprite sheet and the font are built in.
#include "cindervault/app/shell.hpp"
#include "cindervault/assets/assets.hpp"
#include "process_signals.hpp"

int main() {
  // First of all: a stop signal from here on is a quit (status 0), never
  // the signal's default death.
  cinder::app::install_process_signals();
  return cinder::app::run_game({
      .sheet_png = cinder::assets::sprite_sheet_png(),
      .font_ttf = cinder::assets::font_ttf(),
      .window_icon_png = cinder::assets::window_icon_png(),
  });
}
