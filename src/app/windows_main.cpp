// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// Cindervault for Windows: main.cpp's game as a GUI program (no console
// window of its own). SDL_MAIN_HANDLED is defined for this file by the
// build: the game has its own main and no SDL2main library.
#include <SDL.h>

#include "cindervault/app/shell.hpp"
#include "cindervault/assets/assets.hpp"
#include "windows_console.hpp"

int main() {
  cinder::app::attach_parent_console();
  SDL_SetMainReady();
  return cinder::app::run_game({
      .sheet_png = cinder::assets::sprite_sheet_png(),
      .font_ttf = cinder::assets::font_ttf(),
      .window_icon_png = cinder::assets::window_icon_png(),
  });
}
