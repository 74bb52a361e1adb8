// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include "cindervault/core/monsters/behaviour.hpp"
#include "cindervault/core/world/combat.hpp"
#include "cindervault/core/monsters/movement.hpp"
#include "cindervault/core/world/world.hpp"

namespace cinder {
namespace {

// A zombie shuffles toward a player this close.
constexpr std::int32_t kChaseRange = 4;

}  // namespace

ActResult ZombieBehaviour::act(std::size_t i, std::vector<Entity>& entities, CellIndex* cells) {
  if (acted) {
    acted = false;  // rests every second turn it is allowed to act
    return std::nullopt;
  }
  if (beside_player(i, entities)) {
    attack(entities, i, entities[kPlayer].x - entities[i].x, entities[kPlayer].y - entities[i].y,
           cells);
  } else if (const auto step = step_toward_player(i, entities, kChaseRange)) {
    try_move(i, entities, step->dx, step->dy, cells);  // no second try when blocked
  }
  acted = true;
  return std::nullopt;
}

SpriteFrame ZombieBehaviour::sprite_frame(std::size_t i,
                                          const std::vector<Entity>& entities) const {
  if (acted && is_alive(entities[i])) return {0, false};
  return {1, true};
}

}  // namespace cinder
