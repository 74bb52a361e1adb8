// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#pragma once

// Movement helpers shared by the behaviours. "The others" of entity i are
// every entity except i, in index order.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "cindervault/core/world/entity.hpp"

namespace cinder {

class CellIndex;

// Moves entity i by (dx, dy) unless one of the others that is solid and
// alive stands on the target. Returns whether it moved. With a usable cell
// index it looks only at the target cell, and tells the index of the move.
bool try_move(std::size_t i, std::vector<Entity>& entities, std::int32_t dx, std::int32_t dy,
              CellIndex* cells = nullptr);

// One step on the grid: -1, 0 or 1 cells along each axis.
struct Step {
  std::int32_t dx = 0;
  std::int32_t dy = 0;

  friend bool operator==(const Step&, const Step&) = default;
};

// The unit step from entity i toward the player (entity 0), or nothing when
// the player is farther than range in either direction. Ties go to the
// vertical step.
std::optional<Step> step_toward_player(std::size_t i, const std::vector<Entity>& entities,
                                       std::int32_t range);

// The player is one of the four orthogonal neighbours of entity i.
bool beside_player(std::size_t i, const std::vector<Entity>& entities);

// Entity i has health and hp <= max_hp / 2.
bool is_hurt(const Entity& entity);

}  // namespace cinder
