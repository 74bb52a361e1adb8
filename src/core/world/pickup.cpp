// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include "cindervault/core/world/combat.hpp"
#include "cindervault/core/world/world.hpp"

namespace cinder {
namespace {

void consume(Entity& ground) {
  ground.item.reset();
  ground.removed = true;
}

// Puts kind into the slot that next_slot names. Returns the item that goes
// back to the ground in exchange, or nothing when the ground item is used up.
std::optional<ItemKind> store(Inventory& inventory, ItemKind kind) {
  if (inventory.next_slot == NextSlot::Empty) {
    inventory.slots[0] = kind;
    inventory.next_slot = NextSlot::Second;
    return std::nullopt;
  }
  const std::size_t target = inventory.next_slot == NextSlot::Second ? 1 : 0;
  inventory.next_slot = target == 1 ? NextSlot::First : NextSlot::Second;
  const std::optional<ItemKind> old = inventory.slots[target];
  inventory.slots[target] = kind;
  return old;
}

}  // namespace

std::optional<std::size_t> pick_up(std::vector<Entity>& entities) {
  const std::int32_t px = entities[kPlayer].x;
  const std::int32_t py = entities[kPlayer].y;
  for (std::size_t k = 1; k < entities.size(); ++k) {
    Entity& ground = entities[k];
    if (ground.x != px || ground.y != py || !ground.item) continue;

    Entity& player = entities[kPlayer];
    const ItemKind kind = *ground.item;
    if (kind == ItemKind::Apple) {
      // An apple at full health stays, and the search ends with it: it
      // hides whatever lies on the cell after it.
      if (player.health && player.health->hp < player.health->max_hp) {
        consume(ground);
        player.health->hp = player.health->max_hp;
        return k;
      }
      return std::nullopt;
    }
    if (!player.inventory) return std::nullopt;
    // A stopwatch keeps its phase both ways.
    const std::optional<ItemKind> old = store(*player.inventory, kind);
    if (old) {
      ground.item = old;
      ground.sprite = item_sprite(*old);
      return std::nullopt;
    }
    consume(ground);
    return k;
  }
  return std::nullopt;
}

}  // namespace cinder
