// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#pragma once

// Slides moved sprites and fades the dead between turns.

#include "cindervault/core/world/world.hpp"

namespace cinder {

inline constexpr float kAnimationSeconds = 0.2f;
inline constexpr float kDeadAlpha = 0.2f;
inline constexpr float kDeadAngle = 1.2566371f;  // 72 degrees
inline constexpr float kAliveAlpha = 1.0f;
inline constexpr float kAliveAngle = 0.0f;

// Advances every entity's animated values by one frame of `elapsed`
// seconds; a turn's animation lasts `duration` seconds.
void update_animation(World& world, float elapsed, float duration);

}  // namespace cinder
