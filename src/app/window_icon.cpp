// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include "window_icon.hpp"

#include <string>
#include <string_view>

#include "cindervault/app/sdl_handles.hpp"
#include "cindervault/log/log.hpp"

namespace cinder::app {
namespace {

constexpr std::string_view kIconModule = "cindervault::app";

}  // namespace

void set_window_icon(SDL_Window* window, render::Image& icon) {
  const int width = static_cast<int>(icon.width);
  const int height = static_cast<int>(icon.height);
  // RGBA32 names the bytes in memory order, as the decoder writes them.
  const SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(icon.rgba.data(), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_RGBA32));
  if (!surface) {
    log::warn(kIconModule, std::string("Could not make the window icon: ") + SDL_GetError());
    return;
  }
  SDL_SetWindowIcon(window, surface.get());
}

}  // namespace cinder::app
