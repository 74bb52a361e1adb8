// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include "occupancy.hpp"

#include <algorithm>
#include <cstddef>

#include "cindervault/core/generation/generator.hpp"

namespace cinder {
namespace {

// Seven lattice steps in any direction from the first room at (-1, 0).
constexpr std::int32_t kMaxSteps = 7;
constexpr std::int32_t kMinX = -1 - kMaxSteps * kRoomPitchX;
// The last room's corner is at 69, and its far wall stands kRoomWidth - 1 cells further right, at
// 79.
constexpr std::int32_t kMaxX = -1 + kMaxSteps * kRoomPitchX + kRoomWidth - 1;
constexpr std::int32_t kMinY = -kMaxSteps * kRoomPitchY;
constexpr std::int32_t kMaxY = kMaxSteps * kRoomPitchY + kRoomHeight - 1;
constexpr std::int32_t kGridWidth = kMaxX - kMinX + 1;
constexpr std::int32_t kGridHeight = kMaxY - kMinY + 1;

bool inside(std::int32_t x, std::int32_t y) {
  return x >= kMinX && x <= kMaxX && y >= kMinY && y <= kMaxY;
}

// Row by row from the box's top-left cell: (-71, -42) gives 0 and (-1, 0) gives 42 * 151 + 70 =
// 6412. Requires inside(x, y), as a column past the edge would land in another row.
std::size_t index_of(std::int32_t x, std::int32_t y) {
  return static_cast<std::size_t>((y - kMinY) * kGridWidth + (x - kMinX));
}

}  // namespace

OccupancyGrid::OccupancyGrid() : cells_(static_cast<std::size_t>(kGridWidth * kGridHeight), 0) {}

void OccupancyGrid::mark(std::int32_t x, std::int32_t y) {
  if (inside(x, y)) {
    cells_[index_of(x, y)] = 1;
  } else {
    // Kept so that contains() still finds it; a cell marked twice is listed twice, which changes
    // no answer.
    outside_.emplace_back(x, y);
  }
}

bool OccupancyGrid::contains(std::int32_t x, std::int32_t y) const {
  if (inside(x, y)) return cells_[index_of(x, y)] != 0;
  // Linear in the cells marked outside the box.
  return std::find(outside_.begin(), outside_.end(), std::pair{x, y}) != outside_.end();
}

}  // namespace cinder
