// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// The window's icon, which task bars and window switchers show. In the
// browser the page's favicon stands for it and setting one does nothing
// (browser_platform.cpp): SDL's surface code, which an icon needs, would
// bring all of SDL's pixel format converters into the page's download.
#pragma once

#include <SDL.h>

#include "cindervault/render/png.hpp"

namespace cinder::app {

// Gives `window` the picture `icon`. The window works without one, so a
// failure is only a warning. SDL copies the pixels.
void set_window_icon(SDL_Window* window, render::Image& icon);

}  // namespace cinder::app
