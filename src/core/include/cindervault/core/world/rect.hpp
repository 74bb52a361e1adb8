// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#pragma once

// Rectangles of cells (rooms) and of sprite-sheet pixels (sheet.hpp).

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

}  // namespace cinder
