// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#pragma once

// Small value types shared by every part of the rules.

#include <cstdint>

#include "cindervault/core/world/items.hpp"
#include "cindervault/core/world/rect.hpp"

namespace cinder {

// One animated presentation value; the rules never read it.
struct Tween {
  float current;
  float start;
  float end;

  friend bool operator==(const Tween&, const Tween&) = default;
};

enum class EffectKind : std::uint32_t { Stunned = 0, StunCooldown = 1, Poisoned = 2 };

struct StatusEffect {
  EffectKind kind;
  std::int32_t amount;  // Poisoned only: hit points lost per turn
  std::int32_t turns;   // Poisoned only: turns left

  friend bool operator==(const StatusEffect&, const StatusEffect&) = default;
};

}  // namespace cinder
