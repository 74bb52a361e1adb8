// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "cindervault/core/world/combat.hpp"
#include "test_world.hpp"

namespace cinder {
namespace {

using testing::entities_with_player;

// Puts the player at index 0 and the items on the same cell from index 1 on, in the order given.
// The tests rely on those indices.
std::vector<Entity> player_on_items(std::initializer_list<ItemKind> kinds) {
  std::vector<Entity> entities = entities_with_player(2, 3);
  for (ItemKind kind : kinds)
    entities.push_back(place(templates::item(kind), 2, 3));
  return entities;
}

TEST(PickUp, FillsSlotZeroThenOneThenSwapsOldestFirst) {
  std::vector<Entity> entities = player_on_items({ItemKind::Sword});
  // The list grows to four entities at most, so no push_back below reallocates.
  entities.reserve(8);  // keeps the reference below valid
  const Inventory& inv = *entities[0].inventory;
  pick_up(entities);
  EXPECT_EQ(inv.slots[0], ItemKind::Sword);
  // The field next_slot names the slot the next pickup goes to. It runs from Empty to Second to
  // First, then alternates between the two.
  EXPECT_EQ(inv.next_slot, NextSlot::Second);
  // The taken entity stays in the list, marked removed and without its item, so later indices do
  // not shift.
  EXPECT_TRUE(entities[1].removed);
  EXPECT_FALSE(entities[1].item);

  entities.push_back(place(templates::item(ItemKind::Shield), 2, 3));
  pick_up(entities);
  EXPECT_EQ(inv.slots[1], ItemKind::Shield);
  EXPECT_EQ(inv.next_slot, NextSlot::First);
  EXPECT_TRUE(entities[2].removed);

  // Both full: the sword, picked up first, goes back to the ground.
  entities.push_back(place(templates::item(ItemKind::Hammer), 2, 3));
  // The swap reuses the hammer's own entity: index 3 stays in place and becomes the sword, sprite
  // included.
  pick_up(entities);
  EXPECT_EQ(inv.slots,
            (std::array<std::optional<ItemKind>, 2>{ItemKind::Hammer, ItemKind::Shield}));
  EXPECT_EQ(inv.next_slot, NextSlot::Second);
  EXPECT_FALSE(entities[3].removed);
  EXPECT_EQ(entities[3].item, ItemKind::Sword);
  EXPECT_EQ(entities[3].sprite, (Rect{0, 4 * 32, 32, 32}));

  // Picking the sword up again swaps with the other slot.
  pick_up(entities);
  // Since next_slot was Second, the shield leaves slot 1 and the hammer in slot 0 is untouched.
  EXPECT_EQ(inv.slots, (std::array<std::optional<ItemKind>, 2>{ItemKind::Hammer, ItemKind::Sword}));
  EXPECT_EQ(entities[3].item, ItemKind::Shield);
  EXPECT_EQ(entities[3].sprite, item_sprite(ItemKind::Shield));
}

TEST(PickUp, OnlyOneItemPerCommandAndNothingAwayFromItems) {
  std::vector<Entity> entities = player_on_items({ItemKind::Sword, ItemKind::Dagger});
  // One step off the items' column, or more, means no match; the first call must change nothing.
  entities[0].x = 5;
  pick_up(entities);
  EXPECT_EQ(entities[0].inventory->next_slot, NextSlot::Empty);
  entities[0].x = 2;
  pick_up(entities);
  // With two items on the cell the lower index wins, and the dagger waits for another command.
  EXPECT_EQ(entities[0].inventory->slots[0], ItemKind::Sword);
  EXPECT_FALSE(entities[0].inventory->slots[1]);
  EXPECT_EQ(entities[2].item, ItemKind::Dagger);
}

TEST(PickUp, StopwatchKeepsItsPhaseBothWays) {
  std::vector<Entity> entities = player_on_items({ItemKind::StopwatchTick});
  // Setting both slots and next_slot by hand gives the state after two pickups, so the swap hits
  // slot 0. Neither stopwatch may change phase on the way.
  entities[0].inventory->slots = {ItemKind::StopwatchTock, ItemKind::Sword};
  entities[0].inventory->next_slot = NextSlot::First;
  pick_up(entities);
  EXPECT_EQ(entities[0].inventory->slots[0], ItemKind::StopwatchTick);
  EXPECT_EQ(entities[1].item, ItemKind::StopwatchTock);
}

TEST(PickUp, AppleHealsFullyWhenHurt) {
  std::vector<Entity> entities = player_on_items({ItemKind::Apple});
  entities[0].health->hp = 3;
  pick_up(entities);
  // The player's full health is 12, so the apple restores 9 here.
  EXPECT_EQ(entities[0].health->hp, 12);
  EXPECT_TRUE(entities[1].removed);
  EXPECT_FALSE(entities[1].item);
  EXPECT_EQ(entities[0].inventory->next_slot, NextSlot::Empty);  // never held
}

TEST(PickUp, AppleAtFullHealthStaysAndHidesLaterItems) {
  std::vector<Entity> entities = player_on_items({ItemKind::Apple, ItemKind::Sword});
  // At full health the apple at index 1 ends the search, so the sword at index 2 is never reached.
  pick_up(entities);
  EXPECT_FALSE(entities[1].removed);
  EXPECT_EQ(entities[2].item, ItemKind::Sword);
  EXPECT_FALSE(entities[0].inventory->slots[0]);

  // An item before the apple in index order is picked up as usual.
  std::vector<Entity> reversed = player_on_items({ItemKind::Sword, ItemKind::Apple});
  pick_up(reversed);
  EXPECT_EQ(reversed[0].inventory->slots[0], ItemKind::Sword);
}

TEST(PickUp, AppleAboveMaxHpStays) {
  std::vector<Entity> entities = player_on_items({ItemKind::Apple});
  // Health can stand above the maximum of 12. The apple must then neither be used up nor pull it
  // back down.
  entities[0].health->hp = 15;
  pick_up(entities);
  EXPECT_EQ(entities[0].health->hp, 15);
  EXPECT_FALSE(entities[1].removed);
}

}  // namespace
}  // namespace cinder
