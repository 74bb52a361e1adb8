// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#pragma once

// Rectangles of cells (rooms) and of sprite-sheet pixels (sprite cells).

#include <cstdint>

namespace cinder {

struct Rect {
  std::int32_t x;
  std::int32_t y;
  std::int32_t w;
  std::int32_t h;

  // x <= cx < x + w and y <= cy < y + h: the one containment rule.
  bool contains(std::int32_t cx, std::int32_t cy) const;

  friend bool operator==(const Rect&, const Rect&) = default;
};

// Sprite-sheet cells are 32 x 32 pixels; every template uses column 0.
inline constexpr std::int32_t kSpriteCellPixels = 32;

// The sprite cell at column 0 of the given sheet row.
constexpr Rect sprite_cell(std::int32_t row) {
  return Rect{0, kSpriteCellPixels * row, kSpriteCellPixels, kSpriteCellPixels};
}

}  // namespace cinder
