// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include <array>
#include <utility>

#include "cindervault/core/monsters/behaviour.hpp"
#include "cindervault/core/world/combat.hpp"
#include "cindervault/core/monsters/movement.hpp"
#include "cindervault/core/world/world.hpp"

namespace cinder {
namespace {

// A hurt skeleton backs away from a player this close.
constexpr std::int32_t kFleeRange = 2;
constexpr std::uint32_t kPatrolLength = 8;
// The patrol loop; its steps add up to nothing, so an unhindered skeleton
// comes back to where it started.
constexpr std::array<std::pair<std::int32_t, std::int32_t>, kPatrolLength> kPatrol{{
    {1, 0},
    {1, 0},
    {0, -1},
    {-1, 0},
    {0, 1},
    {-1, 0},
    {0, -1},
    {0, 1},
}};

constexpr std::uint32_t kFrameStanding = 0;
constexpr std::uint32_t kFrameArmsRaised = 1;
constexpr std::uint32_t kFrameHandsOnHead = 2;

}  // namespace

ActResult SkeletonBehaviour::act(std::size_t i, std::vector<Entity>& entities, CellIndex* cells) {
  if (is_hurt(entities[i])) {
    // A hurt skeleton only ever flees; it never attacks or patrols.
    if (const auto step = step_toward_player(i, entities, kFleeRange)) {
      try_move(i, entities, -step->dx, -step->dy, cells);
    }
    return std::nullopt;
  }
  if (beside_player(i, entities)) {
    attack(entities, i, entities[kPlayer].x - entities[i].x, entities[kPlayer].y - entities[i].y,
           cells);
    return std::nullopt;
  }
  const auto [dx, dy] = kPatrol[patrol_step % kPatrolLength];
  try_move(i, entities, dx, dy, cells);
  // The loop advances even when the step was blocked.
  patrol_step = (patrol_step + 1) % kPatrolLength;
  return std::nullopt;
}

SpriteFrame SkeletonBehaviour::sprite_frame(std::size_t i,
                                            const std::vector<Entity>& entities) const {
  if (is_hurt(entities[i])) return {kFrameHandsOnHead, false};
  if (beside_player(i, entities)) return {kFrameArmsRaised, false};
  return {kFrameStanding, false};
}

}  // namespace cinder
