// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include "cindervault/core/monsters/behaviour.hpp"
#include "cindervault/core/world/combat.hpp"

namespace cinder {
namespace {

// Three turns of warning, then two of flame, then out.
constexpr std::int32_t kFirstBurningAge = 3;
constexpr std::int32_t kLastBurningAge = 4;
constexpr std::int32_t kBurntOutAge = 7;
constexpr std::int32_t kLastVisibleAge = 5;
constexpr std::uint32_t kFlameFrame = 3;
constexpr std::uint32_t kEmptyFrame = 4;

}  // namespace

ActResult FireBehaviour::act(std::size_t i, std::vector<Entity>& entities, CellIndex* cells) {
  const std::int32_t old = age;
  age = old + 1;
  // Burning hits everything with health standing in the fire's own cell.
  if (old >= kFirstBurningAge && old <= kLastBurningAge) attack(entities, i, 0, 0, cells);
  if (age >= kBurntOutAge) entities[i].removed = true;
  return std::nullopt;
}

SpriteFrame FireBehaviour::sprite_frame(std::size_t /*i*/,
                                        const std::vector<Entity>& /*entities*/) const {
  // Age 0 (not yet acted) and the burnt-out ages show the empty cell too.
  if (age < 1 || age > kLastVisibleAge) return {kEmptyFrame, false};
  const auto frame = static_cast<std::uint32_t>(age - 1);
  return {frame < kFlameFrame ? frame : kFlameFrame, age == kLastVisibleAge};
}

}  // namespace cinder
