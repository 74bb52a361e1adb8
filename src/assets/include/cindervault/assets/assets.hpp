// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#pragma once

// The game's built-in art: the sprite sheet, the font and the window icon live
// inside the executable as constant byte arrays, so the program reads no files
// at run time. Every span stays valid for the whole run.

#include <cstddef>
#include <span>

namespace cinder::assets {

// The sprite sheet: an RGBA8 PNG of 32-pixel cells, transparent outside the
// drawings; its size and cells are catalogued in core/world/sheet.hpp.
std::span<const std::byte> sprite_sheet_png();

// The text font: a hinted TrueType font covering U+0020-U+007E and
// U+00A0-U+00FF.
std::span<const std::byte> font_ttf();

// The window's icon: the 64 x 64 PNG of the application icon that the
// desktop's menus show, so the task bar matches the menu.
std::span<const std::byte> window_icon_png();

}  // namespace cinder::assets
