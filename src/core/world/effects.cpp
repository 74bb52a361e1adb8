// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include <algorithm>

#include "cindervault/core/world/combat.hpp"

namespace cinder {

void tick_effects(Entity& entity) {
  if (!entity.effects || entity.effects->empty()) return;
  std::vector<StatusEffect>& effects = *entity.effects;

  bool was_stunned = false;
  for (StatusEffect& effect : effects) {
    switch (effect.kind) {
      case EffectKind::Stunned:
        was_stunned = true;
        break;
      case EffectKind::StunCooldown:
        break;
      case EffectKind::Poisoned:
        if (entity.health) {
          const std::int64_t hp = std::int64_t{entity.health->hp} - effect.amount;
          entity.health->hp = static_cast<std::int32_t>(std::max<std::int64_t>(hp, 0));
        }
        effect.turns -= 1;
        break;
    }
  }

  std::erase_if(effects, [](const StatusEffect& effect) {
    return effect.kind != EffectKind::Poisoned || effect.turns <= 0;
  });
  // A stun that was served leaves a cooldown for the next turn, so the
  // same hammer cannot stun again at once.
  if (was_stunned) effects.push_back(StatusEffect{EffectKind::StunCooldown, 0, 0});
}

}  // namespace cinder
