// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include "cindervault/core/world/rect.hpp"

namespace cinder {

bool Rect::contains(std::int32_t cx, std::int32_t cy) const {
  // Widened so that a rect near the end of the 32-bit range cannot wrap.
  const std::int64_t right = std::int64_t{x} + w;
  const std::int64_t bottom = std::int64_t{y} + h;
  return cx >= x && cy >= y && cx < right && cy < bottom;
}

}  // namespace cinder
