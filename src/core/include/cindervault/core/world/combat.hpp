// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#pragma once

// Hits, status effects and the pick-up rule.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "cindervault/core/world/entity.hpp"

namespace cinder {

inline constexpr std::int32_t kPoisonAmount = 1;
inline constexpr std::int32_t kPoisonTurns = 6;

class CellIndex;

// Entity `attacker` hits every entity with health on the cell one step
// (dx, dy) from its own; the others are every entity but the attacker, in
// index order. The attacker's damage, inventory and health (for Garlic) are
// its own fields. A usable cell index spares the search of the whole list.
void attack(std::vector<Entity>& entities, std::size_t attacker, std::int32_t dx, std::int32_t dy,
            const CellIndex* cells = nullptr);

// The damage an attacker's hit carries before any target is considered:
// a Sword doubles it, then a Dagger halves it (truncating toward zero), so
// the two together give the plain damage back. The side panel shows this.
std::int32_t carried_damage(std::int32_t base, const std::optional<Inventory>& items);

// Runs the entity's status effects down at the end of its turn.
void tick_effects(Entity& entity);

// The player (entity 0) picks up the first item lying on its cell. Returns
// the slot of the item when it was used up and so removed.
std::optional<std::size_t> pick_up(std::vector<Entity>& entities);

}  // namespace cinder
