// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "cindervault/core/world/entity.hpp"

namespace cinder {
namespace {

// Checks the entity templates and the item tables against literal expected values, without a world
// or a turn. The first test walks one row per item kind and ties the sprite of templates::item to
// item_sprite, so the two cannot drift apart. The next two pin the monsters and the map pieces,
// including which optional parts each one carries. The last builds on those templates to show how
// is_alive, place and has_effect read them.
TEST(Items, NamesRowsAndSprites) {
  struct Row {
    ItemKind kind;
    std::string_view name;
    std::int32_t row;
  };
  const std::vector<Row> rows{
      {ItemKind::Sword, "Sword", 4},
      {ItemKind::Scythe, "Scythe", 5},
      {ItemKind::Hammer, "Hammer", 6},
      {ItemKind::Dagger, "Dagger", 7},
      {ItemKind::Shield, "Shield", 8},
      {ItemKind::Garlic, "Garlic", 9},
      {ItemKind::StopwatchTick, "Stopwatch (tick)", 10},
      {ItemKind::StopwatchTock, "Stopwatch (tock)", 10},
      {ItemKind::Apple, "Apple", 14},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(item_name(r.kind), r.name);
    // Sprites are 32 by 32 and stacked in one column, so the sword in row 4 starts at y = 128. The
    // two stopwatch phases share row 10, y = 320.
    EXPECT_EQ(item_sprite(r.kind), (Rect{0, 32 * r.row, 32, 32})) << r.name;
    EXPECT_EQ(templates::item(r.kind).sprite, item_sprite(r.kind));
    EXPECT_FALSE(item_description(r.kind).empty());
  }
  EXPECT_EQ(item_description(ItemKind::StopwatchTick), item_description(ItemKind::StopwatchTock));
  EXPECT_EQ(item_description(ItemKind::Sword), "The trusty ol' Sword. Doubles your damage.");
  EXPECT_EQ(item_description(ItemKind::Apple),
            "A tasty, red apple. Restores health to full when picked up.");
}

TEST(Templates, MonstersMatchTheirTable) {
  struct Row {
    Entity e;
    Rect sprite;
    std::int32_t hp;
    std::int32_t damage;
    AiKind ai;
    bool boss;
  };
  const std::vector<Row> rows{
      {templates::skeleton(), {0, 96, 32, 32}, 10, 2, AiKind::Skeleton, false},
      {templates::zombie(), {0, 384, 32, 32}, 12, 2, AiKind::Zombie, false},
      {templates::dragon(), {0, 416, 32, 32}, 36, 5, AiKind::Dragon, true},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(r.e.sprite, r.sprite);
    // Both numbers of Health must match: a skeleton starts at 10 of 10.
    EXPECT_EQ(r.e.health, (Health{r.hp, r.hp}));
    EXPECT_EQ(r.e.damage, r.damage);
    EXPECT_EQ(r.e.ai_kind, r.ai);
    EXPECT_EQ(r.e.boss, r.boss);
    // The effects list has to be present and empty, not absent, since other code pushes into it
    // without creating it first.
    EXPECT_TRUE(r.e.effects && r.e.effects->empty());
    EXPECT_TRUE(r.e.solid && r.e.hidden_outside_room);
    EXPECT_EQ(r.e.alpha, (Tween{1.0f, 1.0f, 1.0f}));
  }
}

TEST(Templates, TheRestOfTheMap) {
  const Entity player = templates::player();
  // An empty optional never equals a value, so this also fails if the player has no inventory at
  // all.
  EXPECT_EQ(player.inventory, Inventory{});
  EXPECT_EQ(player.inventory->next_slot, NextSlot::Empty);
  EXPECT_FALSE(player.hidden_outside_room);
  EXPECT_EQ(templates::wall().sprite.y, 32);
  EXPECT_TRUE(templates::wall().effects);
  EXPECT_FALSE(templates::door().effects);
  EXPECT_TRUE(templates::door().door && templates::door().solid);
  EXPECT_EQ(templates::door().sprite.y, 15 * 32);
  EXPECT_TRUE(templates::hole().hole && !templates::hole().solid);
  EXPECT_EQ(templates::hole().sprite.y, 17 * 32);
  EXPECT_EQ(templates::fire().sprite.y, 16 * 32);
  EXPECT_EQ(templates::fire().damage, 3);
  EXPECT_FALSE(templates::fire().solid);
  EXPECT_EQ(templates::apple().item, ItemKind::Apple);
}

TEST(Entity, AlivenessAndPlace) {
  Entity wall = templates::wall();
  // A wall has no health, so its removed flag alone decides whether it counts as alive.
  EXPECT_TRUE(is_alive(wall));
  wall.removed = true;
  EXPECT_FALSE(is_alive(wall));
  Entity skeleton = templates::skeleton();
  skeleton.removed = true;  // health decides, not the flag
  EXPECT_TRUE(is_alive(skeleton));
  skeleton.health->hp = 0;
  EXPECT_FALSE(is_alive(skeleton));

  Entity poisoned = templates::zombie();
  poisoned.effects->push_back({EffectKind::Poisoned, 1, 3});
  // Place takes negative coordinates as they are and carries the effects over to the placed
  // entity.
  const Entity copy = place(poisoned, -4, 9);
  EXPECT_EQ(copy.x, -4);
  EXPECT_EQ(copy.y, 9);
  EXPECT_EQ(copy.effects, poisoned.effects);
  EXPECT_TRUE(has_effect(copy, EffectKind::Poisoned));
  EXPECT_FALSE(has_effect(copy, EffectKind::Stunned));
  // A door has no effects list; has_effect must answer false for it.
  EXPECT_FALSE(has_effect(templates::door(), EffectKind::Poisoned));
}

}  // namespace
}  // namespace cinder
