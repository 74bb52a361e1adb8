// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#pragma once

// Which cells already hold an entity while a level is being built. A level
// has at most eight rooms, each one lattice step from an earlier one, so
// every cell lies in a small fixed box around the first room; a dense grid
// over that box answers in constant time.

#include <cstdint>
#include <utility>
#include <vector>

namespace cinder {

class OccupancyGrid {
 public:
  OccupancyGrid();

  void mark(std::int32_t x, std::int32_t y);
  bool contains(std::int32_t x, std::int32_t y) const;

 private:
  std::vector<std::uint8_t> cells_;
  // Cells outside the box; never used by a well-formed level.
  std::vector<std::pair<std::int32_t, std::int32_t>> outside_;
};

}  // namespace cinder
