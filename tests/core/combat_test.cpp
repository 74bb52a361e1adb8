// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include "cindervault/core/world/combat.hpp"

#include <gtest/gtest.h>

#include "test_world.hpp"

namespace cinder {
namespace {

using testing::entities_with_player;

// The player at (2, 3) holding the given items, hitting a target at (3, 3).
struct Hit {
  // Index 0 is the player and index 1 the target. player(), target() and strike() all rely on that
  // order, so further entities may only be appended behind these two.
  std::vector<Entity> entities;

  Hit(std::optional<ItemKind> first, std::optional<ItemKind> second, const Entity& target_tmpl) {
    entities = entities_with_player(2, 3);
    entities[0].inventory->slots = {first, second};
    entities.push_back(place(target_tmpl, 3, 3));
  }
  Entity& player() { return entities[0]; }
  Entity& target() { return entities[1]; }
  // Returns the hit points the target really lost, not the strength of the hit: a hit of 4 on a
  // target with 3 left returns 3. The target must have health, since it is read before and after
  // the attack; a test that hits a wall has to call attack() itself.
  std::int32_t strike() {
    const std::int32_t before = target().health->hp;
    attack(entities, 0, 1, 0);
    return before - target().health->hp;
  }
};

struct DamageCase {
  std::optional<ItemKind> first;
  std::optional<ItemKind> second;
  std::int32_t expected;
};

class PlayerDamage : public ::testing::TestWithParam<DamageCase> {};

TEST_P(PlayerDamage, ItemsChangeTheHit) {
  const DamageCase c = GetParam();
  // At its full 36 hit points the dragon is above the scythe's half-health limit, and no hit
  // listed below is cut short by reaching zero.
  Hit hit(c.first, c.second, templates::dragon());
  // What the side panel shows is what a full-health, unshielded target loses.
  EXPECT_EQ(carried_damage(*hit.player().damage, hit.player().inventory), c.expected);
  EXPECT_EQ(hit.strike(), c.expected);
}

// From a bare hit of 2, a sword doubles and a dagger halves, so the pair gives 2 in either slot
// order. Two swords still give 4, not 8: a second copy does not stack. Hammer and garlic leave the
// number alone, as does the scythe against a healthy target.
INSTANTIATE_TEST_SUITE_P(Items, PlayerDamage,
                         ::testing::Values(DamageCase{std::nullopt, std::nullopt, 2},
                                           DamageCase{ItemKind::Sword, std::nullopt, 4},
                                           DamageCase{ItemKind::Dagger, std::nullopt, 1},
                                           DamageCase{ItemKind::Sword, ItemKind::Dagger, 2},
                                           DamageCase{ItemKind::Dagger, ItemKind::Sword, 2},
                                           DamageCase{ItemKind::Sword, ItemKind::Sword, 4},
                                           DamageCase{ItemKind::Hammer, ItemKind::Garlic, 2},
                                           DamageCase{ItemKind::Scythe, std::nullopt, 2}));

TEST(Attack, ScytheKillsAtHalfHealthOrBelow) {
  Hit skeleton(ItemKind::Scythe, std::nullopt, templates::skeleton());
  // The skeleton's maximum is 10, so the limit is 5. At 6 it takes the plain hit of 2, which
  // leaves 4; that is below the limit, so the next strike takes all 4.
  skeleton.target().health->hp = 6;
  EXPECT_EQ(skeleton.strike(), 2);  // 6 > 10 / 2
  EXPECT_EQ(skeleton.target().health->hp, 4);
  EXPECT_EQ(skeleton.strike(), 4);
  EXPECT_EQ(skeleton.target().health->hp, 0);

  Hit dragon(ItemKind::Scythe, std::nullopt, templates::dragon());
  // One above the limit of 18: the first strike still deals 2, and only the 17 left after it is
  // low enough for the scythe.
  dragon.target().health->hp = 19;
  EXPECT_EQ(dragon.strike(), 2);
  EXPECT_EQ(dragon.strike(), 17);  // 17 <= 36 / 2: the hit takes what is left
}

TEST(Attack, ScytheAppliesAfterSwordAndDagger) {
  Hit hit(ItemKind::Sword, ItemKind::Scythe, templates::skeleton());
  hit.target().health->hp = 3;
  EXPECT_EQ(hit.strike(), 3);  // not 4: the scythe's damage replaces the sword's
}

TEST(Attack, ShieldHalvesHitsAboveOne) {
  // The numbers are losses behind a shield, halved and rounded down: the dragon's 5 becomes 2 and
  // the fire's 3 becomes 1.
  std::vector<std::pair<Entity, std::int32_t>> cases{{templates::skeleton(), 1},
                                                     {templates::zombie(), 1},
                                                     {templates::dragon(), 2},
                                                     {templates::fire(), 1}};
  // A hit of 1 is the edge case: halving would round it down to 0, but the shield lets it through
  // as 1.
  Entity weak = templates::skeleton();
  weak.damage = 1;
  cases.emplace_back(weak, 1);
  for (const auto& [tmpl, expected] : cases) {
    std::vector<Entity> entities = entities_with_player(2, 3);
    entities[0].inventory->slots = {ItemKind::Shield, std::nullopt};
    entities.push_back(place(tmpl, 3, 3));
    // The roles are reversed here: the monster at index 1 hits one cell to the left, where the
    // player stands with 12 hit points.
    attack(entities, 1, -1, 0);
    EXPECT_EQ(entities[0].health->hp, 12 - expected) << *tmpl.damage;
  }
}

TEST(Attack, HpStopsAtZero) {
  Hit hit(ItemKind::Sword, std::nullopt, templates::skeleton());
  hit.target().health->hp = 3;
  EXPECT_EQ(hit.strike(), 3);
  EXPECT_EQ(hit.target().health->hp, 0);
}

TEST(Attack, HitsEveryEntityWithHealthOnTheCellDeadOrAlive) {
  std::vector<Entity> entities = entities_with_player(2, 3);
  // The dagger lowers the hit from 2 to 1 and brings the poison, the hammer brings the stun, so
  // one attack shows both damage and marks.
  entities[0].inventory->slots = {ItemKind::Dagger, ItemKind::Hammer};
  entities.push_back(place(templates::wall(), 3, 3));
  entities.push_back(place(templates::skeleton(), 3, 3));
  entities.push_back(place(templates::zombie(), 3, 3));
  entities[3].health->hp = 0;
  entities.push_back(place(templates::skeleton(), 4, 3));  // not on the cell
  attack(entities, 0, 1, 0);
  EXPECT_EQ(entities[2].health->hp, 9);
  EXPECT_EQ(entities[3].health->hp, 0);
  EXPECT_EQ(entities[4].health->hp, 10);
  // The marks land on the dead zombie too; the wall, without health, is no target.
  const std::vector<StatusEffect> marks{{EffectKind::Poisoned, 1, 6}, {EffectKind::Stunned, 0, 0}};
  // The comparison covers order as well: poison is listed before the stun. For poison the two
  // numbers are the loss per tick and the ticks left.
  EXPECT_EQ(*entities[2].effects, marks);
  EXPECT_EQ(*entities[3].effects, marks);
  EXPECT_TRUE(entities[1].effects->empty());
}

TEST(Attack, RepoisoningRestartsTheFirstPoison) {
  Hit hit(ItemKind::Dagger, std::nullopt, templates::skeleton());
  // This poison is stronger than the dagger's own, 3 per tick against 1, with 2 ticks left. The
  // hit resets only the count to 6; the strength stays 3 and no second entry is added.
  hit.target().effects = std::vector<StatusEffect>{{EffectKind::Poisoned, 3, 2}};
  hit.strike();
  EXPECT_EQ(*hit.target().effects, (std::vector<StatusEffect>{{EffectKind::Poisoned, 3, 6}}));
}

TEST(Attack, HammerDoesNotStunDuringStunOrCooldown) {
  for (EffectKind existing : {EffectKind::Stunned, EffectKind::StunCooldown}) {
    Hit hit(ItemKind::Hammer, std::nullopt, templates::skeleton());
    // Either entry alone must block a new stun, so the list keeps its single entry after the hit.
    hit.target().effects = std::vector<StatusEffect>{{existing, 0, 0}};
    hit.strike();
    EXPECT_EQ(hit.target().effects->size(), 1U);
  }
}

TEST(Attack, GarlicHealsHalfTheDamageDealtUpToMaxHp) {
  // Half of the 2 dealt is 1, so the player goes from 5 to 6.
  Hit plain(ItemKind::Garlic, std::nullopt, templates::skeleton());
  plain.player().health->hp = 5;
  plain.strike();
  EXPECT_EQ(plain.player().health->hp, 6);

  Hit weak(ItemKind::Garlic, ItemKind::Dagger, templates::skeleton());
  weak.player().health->hp = 5;
  weak.strike();  // a hit of 1 heals 0
  EXPECT_EQ(weak.player().health->hp, 5);

  Hit scythe(ItemKind::Garlic, ItemKind::Scythe, templates::dragon());
  scythe.player().health->hp = 1;
  // 18 is exactly half of 36, so the scythe takes all 18. Garlic heals half of that loss, 9,
  // rather than half of the plain hit.
  scythe.target().health->hp = 18;
  scythe.strike();
  EXPECT_EQ(scythe.player().health->hp, 10);

  Hit full(ItemKind::Garlic, ItemKind::Sword, templates::skeleton());
  // The sword's hit of 4 would heal 2 and reach 13; the maximum of 12 cuts it to 1.
  full.player().health->hp = 11;
  full.strike();
  EXPECT_EQ(full.player().health->hp, 12);
}

TEST(Attack, GarlicPullsOverhealedHpBackToMax) {
  // The cap is applied even when the attack deals nothing, so an attacker with garlic can lose hit
  // points by attacking.
  Hit hit(ItemKind::Garlic, std::nullopt, templates::wall());
  hit.player().health->hp = 20;   // after debug waits
  attack(hit.entities, 0, 1, 0);  // hits a wall: nothing dealt
  EXPECT_EQ(hit.player().health->hp, 12);
}

TEST(Attack, DeadTargetLosesNothingAndFeedsNoGarlic) {
  Hit hit(ItemKind::Garlic, std::nullopt, templates::skeleton());
  hit.player().health->hp = 4;
  // Healing follows the hit points actually lost. With the target already at 0 the loss is 0,
  // although the hit itself is 2.
  hit.target().health->hp = 0;
  hit.strike();
  EXPECT_EQ(hit.target().health->hp, 0);
  EXPECT_EQ(hit.player().health->hp, 4);
}

TEST(Attack, FireHitsItsOwnCellAndNotItself) {
  std::vector<Entity> entities = entities_with_player(3, 3);
  entities.push_back(place(templates::fire(), 3, 3));
  entities.push_back(place(templates::zombie(), 3, 3));
  // An offset of 0, 0 aims at the attacker's own cell. The player and the zombie there each lose
  // 3.
  attack(entities, 1, 0, 0);
  EXPECT_EQ(entities[0].health->hp, 9);
  EXPECT_EQ(entities[2].health->hp, 9);
}

TEST(TickEffects, PoisonCountsDownAndEnds) {
  Entity e = templates::skeleton();
  e.effects = std::vector<StatusEffect>{{EffectKind::Poisoned, 1, 2}};
  tick_effects(e);
  EXPECT_EQ(e.health->hp, 9);
  EXPECT_EQ(*e.effects, (std::vector<StatusEffect>{{EffectKind::Poisoned, 1, 1}}));
  tick_effects(e);
  EXPECT_EQ(e.health->hp, 8);
  EXPECT_TRUE(e.effects->empty());
}

TEST(TickEffects, PoisonStopsAtZeroHp) {
  Entity e = templates::skeleton();
  e.health->hp = 1;
  // The tick would take 3 from the 1 hit point left; the result is held at 0.
  e.effects = std::vector<StatusEffect>{{EffectKind::Poisoned, 3, 6}};
  tick_effects(e);
  EXPECT_EQ(e.health->hp, 0);
}

TEST(TickEffects, StunTurnsIntoCooldownWhichThenEnds) {
  Entity e = templates::zombie();
  // The old cooldown is dropped, and the stun is replaced by a new cooldown at the end of the
  // list, behind the poison. That new entry is not counted in the same tick, so it survives until
  // the next one.
  e.effects = std::vector<StatusEffect>{
      {EffectKind::Stunned, 0, 0}, {EffectKind::Poisoned, 1, 6}, {EffectKind::StunCooldown, 0, 0}};
  tick_effects(e);
  EXPECT_EQ(*e.effects, (std::vector<StatusEffect>{{EffectKind::Poisoned, 1, 5},
                                                   {EffectKind::StunCooldown, 0, 0}}));
  tick_effects(e);
  EXPECT_EQ(*e.effects, (std::vector<StatusEffect>{{EffectKind::Poisoned, 1, 4}}));
}

TEST(TickEffects, EntitiesWithoutAListOrHealthAreSafe) {
  // A door has no effects list, and a tick must not create an empty one in its place.
  Entity door = templates::door();
  tick_effects(door);
  EXPECT_FALSE(door.effects);
  Entity wall = templates::wall();
  wall.effects = std::vector<StatusEffect>{{EffectKind::Poisoned, 1, 1}};
  tick_effects(wall);  // no health: only the count runs down
  EXPECT_TRUE(wall.effects->empty());
}

}  // namespace
}  // namespace cinder
