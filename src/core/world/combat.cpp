// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include "cindervault/core/world/combat.hpp"

#include <algorithm>

#include "cindervault/core/world/cell_index.hpp"

namespace cinder {
namespace {

bool holds(const std::optional<Inventory>& inventory, ItemKind kind) {
  return inventory && inventory->holds(kind);
}

// The damage one hit does to one target: the carried damage, then the
// attacker's Scythe and the target's Shield.
std::int32_t hit_damage(std::int32_t base, const std::optional<Inventory>& attacker_items,
                        const Entity& target) {
  std::int32_t d = carried_damage(base, attacker_items);
  if (holds(attacker_items, ItemKind::Scythe) && target.health &&
      target.health->hp <= target.health->max_hp / 2) {
    d = target.health->hp;
  }
  if (holds(target.inventory, ItemKind::Shield) && d > 1) d = d / 2;
  return d;
}

// Poison and stun marks land on any target with an effect list, dead or not.
void mark_target(const std::optional<Inventory>& attacker_items, Entity& target) {
  if (!target.effects) return;
  std::vector<StatusEffect>& effects = *target.effects;
  if (holds(attacker_items, ItemKind::Dagger)) {
    auto poison = std::find_if(effects.begin(), effects.end(), [](const StatusEffect& e) {
      return e.kind == EffectKind::Poisoned;
    });
    if (poison != effects.end()) {
      poison->turns = kPoisonTurns;  // a fresh hit restarts the count; the amount stays
    } else {
      effects.push_back(StatusEffect{EffectKind::Poisoned, kPoisonAmount, kPoisonTurns});
    }
  }
  if (holds(attacker_items, ItemKind::Hammer) && !has_effect(target, EffectKind::Stunned) &&
      !has_effect(target, EffectKind::StunCooldown)) {
    effects.push_back(StatusEffect{EffectKind::Stunned, 0, 0});
  }
}

}  // namespace

std::int32_t carried_damage(std::int32_t base, const std::optional<Inventory>& items) {
  std::int32_t d = base;
  if (holds(items, ItemKind::Sword)) d = d * 2;
  if (holds(items, ItemKind::Dagger)) d = d / 2;
  return d;
}

void attack(std::vector<Entity>& entities, std::size_t attacker, std::int32_t dx, std::int32_t dy,
            const CellIndex* cells) {
  const Entity& self = entities[attacker];
  const std::int32_t tx = self.x + dx;
  const std::int32_t ty = self.y + dy;
  const std::int32_t base = self.damage.value_or(0);
  const std::optional<Inventory> items = self.inventory;

  std::int64_t total = 0;
  const auto hit = [&](std::size_t k) {
    if (k == attacker) return;
    Entity& target = entities[k];
    if (target.x != tx || target.y != ty || !target.health) return;
    const std::int32_t d = hit_damage(base, items, target);
    const std::int32_t before = target.health->hp;
    target.health->hp =
        static_cast<std::int32_t>(std::max<std::int64_t>(std::int64_t{before} - d, 0));
    total += std::int64_t{before} - target.health->hp;
    mark_target(items, target);
  };
  if (cells && cells->usable()) {
    std::vector<std::size_t> on_cell;
    cells->slots_at(tx, ty, on_cell);
    for (const std::size_t k : on_cell)
      hit(k);
  } else {
    for (std::size_t k = 0; k < entities.size(); ++k)
      hit(k);
  }

  Entity& hitter = entities[attacker];
  if (holds(items, ItemKind::Garlic) && hitter.health) {
    // Healing stops at max_hp, which also pulls a debug-overhealed hp back.
    const std::int64_t healed = std::int64_t{hitter.health->hp} + total / 2;
    hitter.health->hp =
        static_cast<std::int32_t>(std::min<std::int64_t>(healed, hitter.health->max_hp));
  }
}

}  // namespace cinder
