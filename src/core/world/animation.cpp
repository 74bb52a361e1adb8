// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include "cindervault/core/world/animation.hpp"

#include <algorithm>
#include <cmath>

namespace cinder {
namespace {

// The first update after a turn sets every channel's start and end.
void set_up(Entity& now, const EntityTrace& before) {
  // Start where the sprite is drawn now, shifted back by the cells moved,
  // so a move during a running slide continues smoothly.
  now.offset_x.start = now.offset_x.current - static_cast<float>(now.x - before.x);
  now.offset_y.start = now.offset_y.current - static_cast<float>(now.y - before.y);
  if (is_alive(now)) {
    now.alpha = Tween{now.alpha.current, kAliveAlpha, kAliveAlpha};
    now.angle = Tween{now.angle.current, kAliveAngle, kAliveAngle};
    if (!before.alive) {  // it rises again
      now.alpha.start = kDeadAlpha;
      now.angle.start = kDeadAngle;
    }
  } else {
    now.alpha = Tween{now.alpha.current, kDeadAlpha, kDeadAlpha};
    now.angle = Tween{now.angle.current, kDeadAngle, kDeadAngle};
    if (before.alive) {  // it dies now
      now.alpha.start = kAliveAlpha;
      now.angle.start = kAliveAngle;
    }
  }
}

// Eases one channel toward its end without passing it.
void advance(Tween& tween, float progress) {
  const float v = tween.start + (tween.end - tween.start) * progress;
  if (std::isnan(v)) {
    tween.current = tween.end;
  } else if (tween.end < tween.start) {
    tween.current = std::max(tween.end, v);
  } else {
    tween.current = std::min(tween.end, v);
  }
}

}  // namespace

void update_animation(World& world, float elapsed, float duration) {
  if (!world.previous_entities) return;
  const float progress = duration > 0.0f ? std::min(world.turn_time / duration, 1.0f) : 1.0f;

  if (world.turn_time == 0.0f) {
    const std::vector<EntityTrace>& before = *world.previous_entities;
    for (std::size_t i = 0; i < world.entities.size() && i < before.size(); ++i) {
      set_up(world.entities[i], before[i]);
    }
  }
  for (Entity& e : world.entities) {
    advance(e.offset_x, progress);
    advance(e.offset_y, progress);
    advance(e.angle, progress);
    advance(e.alpha, progress);
  }
  world.turn_time += elapsed;
}

}  // namespace cinder
