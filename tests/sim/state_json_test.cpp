// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include "cindervault/sim/state_json.hpp"

#include <gtest/gtest.h>

#include <string>

#include "cindervault/core/world/entity.hpp"
#include "cindervault/core/world/world.hpp"

namespace cinder::sim {
namespace {

std::vector<std::string> keys_of(const Json& object) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : object.items())
    keys.push_back(key);
  return keys;
}

TEST(StateJson, WorldHasTheDocumentedMembers) {
  const World world = new_world(1234);
  const Json json = world_json(world);
  EXPECT_EQ(keys_of(json),
            (std::vector<std::string>{"depth", "rng", "rooms", "seen_rooms", "entities"}));
  EXPECT_EQ(json["depth"], 1);
  EXPECT_EQ(json["rng"]["state"], std::to_string(world.rng.state));
  EXPECT_EQ(json["rng"]["increment"], std::to_string(world.rng.increment));
  EXPECT_EQ(json["rooms"][0], Json::array({-1, 0, 11, 7}));
  EXPECT_EQ(json["seen_rooms"], Json::array({Json::array({-1, 0, 11, 7})}));
  ASSERT_EQ(json["entities"].size(), world.entities.size());

  const Json& player = json["entities"][0];
  EXPECT_EQ(keys_of(player), (std::vector<std::string>{
                                 "x", "y", "sprite", "health", "damage", "effects", "inventory",
                                 "ai_kind", "item", "solid", "removed", "door", "hole", "boss",
                                 "hidden_outside_room", "behaviour", "frame"}));
  EXPECT_EQ(player["x"], 2);
  EXPECT_EQ(player["y"], 3);
  EXPECT_EQ(player["sprite"], Json::array({0, 0, 32, 32}));
  EXPECT_EQ(player["health"], Json::array({12, 12}));
  EXPECT_EQ(player["damage"], 2);
  EXPECT_EQ(player["effects"], Json::array());
  EXPECT_EQ(player["inventory"], Json::parse(R"j({"slots": [null, null], "next_slot": 2})j"));
  EXPECT_EQ(player["ai_kind"], 4);
  EXPECT_TRUE(player["item"].is_null());
  EXPECT_TRUE(player["behaviour"].is_null());
  EXPECT_EQ(player["frame"], Json::array({0, false}));
}

TEST(StateJson, AbsentListsAreNullAndStunsCarryNoNumbers) {
  std::vector<Entity> entities{templates::player(), templates::door()};
  entities[0].effects = std::vector<StatusEffect>{
      {EffectKind::Stunned, 5, 9}, {EffectKind::StunCooldown, -1, 3}, {EffectKind::Poisoned, 1, 6}};
  entities[0].inventory->slots = {ItemKind::StopwatchTick, ItemKind::Sword};
  entities[0].inventory->next_slot = NextSlot::First;
  const Json player = entity_json(entities, 0, std::nullopt);
  EXPECT_EQ(player["effects"],
            Json::parse(R"j([["Stunned", 0, 0], ["StunCooldown", 0, 0], ["Poisoned", 1, 6]])j"));
  EXPECT_EQ(player["inventory"],
            Json::parse(R"j({"slots": ["Stopwatch (tick)", "Sword"], "next_slot": 0})j"));

  const Json door = entity_json(entities, 1, std::nullopt);
  EXPECT_TRUE(door["effects"].is_null());
  EXPECT_TRUE(door["health"].is_null());
  EXPECT_TRUE(door["damage"].is_null());
  EXPECT_TRUE(door["inventory"].is_null());
  EXPECT_EQ(door["door"], true);
}

TEST(StateJson, BehavioursPrintTheirStateAndFrame) {
  World world = new_world(1234);
  const std::size_t skeleton = spawn(world, place(templates::skeleton(), 40, 40));
  const std::size_t zombie = spawn(world, place(templates::zombie(), 41, 40));
  const std::size_t dragon = spawn(world, place(templates::dragon(), 42, 40));
  const std::size_t fire = spawn(world, place(templates::fire(), 43, 40));
  const Json json = world_json(world);
  const Json& entities = json["entities"];

  EXPECT_EQ(entities[skeleton]["behaviour"],
            Json::parse(R"j({"kind": "skeleton", "patrol_step": 0})j"));
  EXPECT_EQ(entities[skeleton]["frame"], Json::array({0, false}));
  EXPECT_EQ(entities[zombie]["behaviour"], Json::parse(R"j({"kind": "zombie", "acted": false})j"));
  EXPECT_EQ(entities[zombie]["frame"], Json::array({1, true}));
  EXPECT_EQ(entities[dragon]["behaviour"],
            Json::parse(R"j({"kind": "dragon", "charge": null, "breath": null})j"));
  EXPECT_EQ(entities[fire]["behaviour"], Json::parse(R"j({"kind": "fire", "age": 0})j"));
  // A fire that has not acted yet shows the empty cell.
  EXPECT_EQ(entities[fire]["frame"], Json::array({4, false}));
}

TEST(StateJson, DragonChargeAndBreathAsArrays) {
  const std::vector<Entity> entities{templates::player(), place(templates::dragon(), 40, 40)};
  DragonBehaviour charging;
  charging.charge = Charge{-1, 0, 3};
  const Json charge = entity_json(entities, 1, Behaviour(charging));
  EXPECT_EQ(charge["behaviour"]["charge"], Json::array({-1, 0, 3}));
  EXPECT_TRUE(charge["behaviour"]["breath"].is_null());
  EXPECT_EQ(charge["frame"], Json::array({1, true}));

  DragonBehaviour breathing;
  breathing.breath = Breath{5, -1};
  const Json breath = entity_json(entities, 1, Behaviour(breathing));
  EXPECT_EQ(breath["behaviour"]["breath"], Json::array({5, -1}));
  EXPECT_EQ(breath["frame"], Json::array({3, true}));
}

TEST(StateJson, GeneratedLevel) {
  RandomSource rng = RandomSource::seeded(99);
  const GeneratedLevel level = generate(rng, 4, {ItemKind::Sword, std::nullopt});
  const Json json = level_json(4, rng, level);
  EXPECT_EQ(keys_of(json),
            (std::vector<std::string>{"depth", "rng", "rooms", "start", "entities"}));
  EXPECT_EQ(json["depth"], 4);
  EXPECT_EQ(json["start"], Json::array({0, 0}));
  EXPECT_EQ(json["rng"]["state"], std::to_string(rng.state));
  ASSERT_EQ(json["entities"].size(), level.entities.size());
  bool dragon_seen = false;
  for (const Json& e : json["entities"]) {
    EXPECT_TRUE(e["behaviour"].is_null());
    EXPECT_EQ(e["frame"], Json::array({0, false}));
    dragon_seen = dragon_seen || e["boss"] == true;
  }
  EXPECT_TRUE(dragon_seen);
}

}  // namespace
}  // namespace cinder::sim
