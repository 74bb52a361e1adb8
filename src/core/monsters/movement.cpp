// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include "cindervault/core/monsters/movement.hpp"

#include <algorithm>
#include <cstdlib>

#include "cindervault/core/world/cell_index.hpp"
#include "cindervault/core/world/world.hpp"

namespace cinder {
namespace {

std::int32_t sign(std::int32_t v) {
  return (v > 0) - (v < 0);
}

// Widened before the absolute value is taken, because the lowest 32-bit value has no positive
// 32-bit counterpart.
std::int64_t magnitude(std::int32_t v) {
  return std::llabs(std::int64_t{v});
}

}  // namespace

// The halving drops the remainder: with max_hp 5 the limit is 2, so hp 3 is not yet hurt. An
// entity without health never is.
bool is_hurt(const Entity& entity) {
  return entity.health && entity.health->hp <= entity.health->max_hp / 2;
}

// When blocked, returns false and leaves both position and index as they were; a dragon's charge
// ends on that result.
bool try_move(std::size_t i, std::vector<Entity>& entities, std::int32_t dx, std::int32_t dy,
              CellIndex* cells) {
  Entity& self = entities[i];
  const std::int32_t tx = self.x + dx;
  const std::int32_t ty = self.y + dy;
  // Only solid, living things block: items, the hole, fire and corpses
  // can be stepped onto.
  const auto blocks = [&entities, i, tx, ty](std::size_t k) {
    const Entity& other = entities[k];
    return k != i && other.solid && is_alive(other) && other.x == tx && other.y == ty;
  };
  if (cells && cells->usable()) {
    if (cells->any_at(tx, ty, blocks)) return false;
  } else {
    for (std::size_t k = 0; k < entities.size(); ++k) {
      if (blocks(k)) return false;
    }
  }
  self.x = tx;
  self.y = ty;
  // Without this, later lookups through the index would still find the entity on its old cell.
  if (cells) cells->update(i, tx, ty);
  return true;
}

// Range is the larger of the two axis distances, so with range 4 an offset of (4, 4) counts and
// (5, 0) does not. An offset of (3, -2) gives the step (1, 0), and (2, -2) gives (0, -1). On the
// player's own cell the step is (0, 0), not nullopt.
std::optional<Step> step_toward_player(std::size_t i, const std::vector<Entity>& entities,
                                       std::int32_t range) {
  const std::int32_t dx = entities[kPlayer].x - entities[i].x;
  const std::int32_t dy = entities[kPlayer].y - entities[i].y;
  if (std::max(magnitude(dx), magnitude(dy)) > range) return std::nullopt;
  const std::int32_t sx = sign(dx);
  const std::int32_t sy = sign(dy);
  if (dy == 0) return Step{sx, 0};
  // Ties go to the vertical step.
  if (magnitude(dx) > magnitude(dy)) return Step{sx, 0};
  return Step{0, sy};
}

// Diagonal neighbours and the player's own cell don't count, so the offset callers pass to attack
// is one straight step.
bool beside_player(std::size_t i, const std::vector<Entity>& entities) {
  const std::int32_t dx = entities[kPlayer].x - entities[i].x;
  const std::int32_t dy = entities[kPlayer].y - entities[i].y;
  return (dx == 0 && magnitude(dy) == 1) || (magnitude(dx) == 1 && dy == 0);
}

}  // namespace cinder
