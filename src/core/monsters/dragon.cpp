// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include "cindervault/core/monsters/behaviour.hpp"
#include "cindervault/core/world/combat.hpp"
#include "cindervault/core/monsters/movement.hpp"
#include "cindervault/core/world/world.hpp"

namespace cinder {
namespace {

// A healthy dragon charges a player this close and breathes at one farther.
constexpr std::int32_t kChargeRange = 4;
constexpr std::int32_t kChargeSteps = 5;
// Turns a breath lasts, counting the turn of the breath itself.
constexpr std::int32_t kBreathTurns = 6;
// The last of those turns shows the closing-mouth frame.
constexpr std::int32_t kBreathClosingTurn = 5;
constexpr std::int32_t kFireRows = 2;     // rows above and below the dragon
constexpr std::int32_t kFireColumns = 3;  // columns ahead of the dragon

constexpr std::uint32_t kFrameIdle = 0;
constexpr std::uint32_t kFrameCharging = 1;
constexpr std::uint32_t kFrameBreathing = 2;
constexpr std::uint32_t kFrameClosing = 3;

}  // namespace

std::vector<Entity> fire_pattern(std::int32_t x, std::int32_t y, std::int32_t facing) {
  const std::int32_t first = facing > 0 ? 0 : -kFireColumns;
  const std::int32_t last = facing > 0 ? kFireColumns : 0;
  const Entity fire = templates::fire();
  std::vector<Entity> cells;
  cells.reserve(static_cast<std::size_t>((2 * kFireRows + 1) * (kFireColumns + 1) - 1));
  for (std::int32_t r = -kFireRows; r <= kFireRows; ++r) {
    for (std::int32_t c = first; c <= last; ++c) {
      if (r == 0 && c == 0) continue;  // the dragon's own cell
      cells.push_back(place(fire, x + c, y + r));
    }
  }
  return cells;
}

ActResult DragonBehaviour::act(std::size_t i, std::vector<Entity>& entities, CellIndex* cells) {
  if (charge) {
    const Charge run = *charge;
    const bool moved = try_move(i, entities, run.dx, run.dy, cells);
    charge->steps_left -= 1;
    if (charge->steps_left <= 0 || !moved) charge.reset();
    // Whatever living thing blocked the charge takes the hit.
    if (!moved) attack(entities, i, run.dx, run.dy, cells);
    return std::nullopt;
  }
  if (breath) {
    breath->elapsed += 1;
    if (breath->elapsed >= kBreathTurns) breath.reset();
    return std::nullopt;
  }
  if (!is_hurt(entities[i])) {
    if (const auto step = step_toward_player(i, entities, kChargeRange)) {
      // The first step of the charge comes next turn.
      charge = Charge{step->dx, step->dy, kChargeSteps};
      return std::nullopt;
    }
  }
  const std::int32_t facing = entities[kPlayer].x >= entities[i].x ? 1 : -1;
  breath = Breath{0, facing};
  return fire_pattern(entities[i].x, entities[i].y, facing);
}

SpriteFrame DragonBehaviour::sprite_frame(std::size_t /*i*/,
                                          const std::vector<Entity>& /*entities*/) const {
  if (charge) return {kFrameCharging, charge->dx < 0 || charge->dy < 0};
  if (breath) {
    const std::uint32_t frame =
        breath->elapsed == kBreathClosingTurn ? kFrameClosing : kFrameBreathing;
    return {frame, breath->facing < 0};
  }
  return {kFrameIdle, false};
}

}  // namespace cinder
