// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include "cindervault/sim/state_json.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "cindervault/core/world/debug_spawn.hpp"
#include "cindervault/core/world/entity.hpp"
#include "cindervault/core/world/turn.hpp"
#include "cindervault/core/world/world.hpp"

namespace cinder::sim {
namespace {

// Member order is part of the contract, so the tests read the output back
// keeping it.
using Json = nlohmann::ordered_json;

// Checks the JSON text that the world, entity and level writers put on a stream. Three small
// helpers each bind one writer to read_back, which runs it on a string stream and parses the
// result, so that tests can compare values; the compact-form test alone compares the raw text.
// Output that is not valid JSON makes the parse throw, which fails the test. Since Json keeps
// members in written order, comparing two objects also compares the order of their members.
template <typename Write>
Json read_back(Write write) {
  std::ostringstream out;
  write(out);
  return Json::parse(out.str());
}

Json world_json(const World& world) {
  return read_back([&](std::ostream& out) { write_world_json(out, world); });
}

// The writer gets the whole list and an index, and the behaviour separately, so a test can pair an
// entity with a state of its choice without building a world.
Json entity_json(const std::vector<Entity>& entities, std::size_t index,
                 const std::optional<Behaviour>& behaviour) {
  return read_back([&](std::ostream& out) { write_entity_json(out, entities, index, behaviour); });
}

Json level_json(std::int32_t depth, const RandomSource& rng, const GeneratedLevel& level) {
  return read_back([&](std::ostream& out) { write_level_json(out, depth, rng, level); });
}

// items() walks the members in the order they were written, so comparing this list checks names,
// order and the absence of extra members in one go.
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
  // The expected value is a string: a bare JSON number with the same digits would not compare
  // equal.
  EXPECT_EQ(json["rng"]["state"], std::to_string(world.rng.state));
  EXPECT_EQ(json["rng"]["increment"], std::to_string(world.rng.increment));
  EXPECT_EQ(json["rooms"][0], Json::array({-1, 0, 11, 7}));
  EXPECT_EQ(json["seen_rooms"], Json::array({Json::array({-1, 0, 11, 7})}));
  // A differing count ends the test here, before entity 0 is read.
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
  // The player has an effects list with nothing in it, which must stay distinct from the null of
  // an entity without a list.
  EXPECT_EQ(player["effects"], Json::array());
  // Empty slots are written as null, so the array keeps its length of two. next_slot is a plain
  // number: 2 here, and 0 for NextSlot::First in the next test.
  EXPECT_EQ(player["inventory"], Json::parse(R"j({"slots": [null, null], "next_slot": 2})j"));
  EXPECT_EQ(player["ai_kind"], 4);
  EXPECT_TRUE(player["item"].is_null());
  EXPECT_TRUE(player["behaviour"].is_null());
  // Without a behaviour the frame falls back to 0 and false.
  EXPECT_EQ(player["frame"], Json::array({0, false}));
}

TEST(StateJson, AbsentListsAreNullAndStunsCarryNoNumbers) {
  std::vector<Entity> entities{templates::player(), templates::door()};
  // Slot 0 has the optional parts filled in, while the door has no effects, health, damage or
  // inventory and must print null for each.
  entities[0].effects = std::vector<StatusEffect>{
      {EffectKind::Stunned, 5, 9}, {EffectKind::StunCooldown, -1, 3}, {EffectKind::Poisoned, 1, 6}};
  entities[0].inventory->slots = {ItemKind::StopwatchTick, ItemKind::Sword};
  entities[0].inventory->next_slot = NextSlot::First;
  const Json player = entity_json(entities, 0, std::nullopt);
  // The stuns were given 5, 9 and -1, 3, yet both come out as 0, 0; the poison keeps its 1, 6.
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
  // spawn returns the slot, which also finds the entity in the JSON, because the array follows the
  // order of world.entities.
  const std::size_t skeleton = spawn(world, place(templates::skeleton(), 40, 40));
  const std::size_t zombie = spawn(world, place(templates::zombie(), 41, 40));
  const std::size_t dragon = spawn(world, place(templates::dragon(), 42, 40));
  const std::size_t fire = spawn(world, place(templates::fire(), 43, 40));
  // No turn has been taken since the spawns, so the states below are the starting ones.
  const Json json = world_json(world);
  const Json& entities = json["entities"];

  EXPECT_EQ(entities[skeleton]["behaviour"],
            Json::parse(R"j({"kind": "skeleton", "patrol_step": 0})j"));
  EXPECT_EQ(entities[skeleton]["frame"], Json::array({0, false}));
  EXPECT_EQ(entities[zombie]["behaviour"], Json::parse(R"j({"kind": "zombie", "acted": false})j"));
  EXPECT_EQ(entities[zombie]["frame"], Json::array({1, true}));
  // An idle dragon still prints both members, as null, rather than leaving them out.
  EXPECT_EQ(entities[dragon]["behaviour"],
            Json::parse(R"j({"kind": "dragon", "charge": null, "breath": null})j"));
  EXPECT_EQ(entities[fire]["behaviour"], Json::parse(R"j({"kind": "fire", "age": 0})j"));
  // A fire that has not acted yet shows the empty cell.
  EXPECT_EQ(entities[fire]["frame"], Json::array({4, false}));
}

TEST(StateJson, DragonChargeAndBreathAsArrays) {
  // The dragon is entity 1, behind the player in slot 0 as in a real world.
  const std::vector<Entity> entities{templates::player(), place(templates::dragon(), 40, 40)};
  DragonBehaviour charging;
  charging.charge = Charge{-1, 0, 3};
  const Json charge = entity_json(entities, 1, Behaviour(charging));
  EXPECT_EQ(charge["behaviour"]["charge"], Json::array({-1, 0, 3}));
  EXPECT_TRUE(charge["behaviour"]["breath"].is_null());
  EXPECT_EQ(charge["frame"], Json::array({1, true}));

  // A second behaviour is used instead of adding to the first, since a dragon never charges and
  // breathes at once.
  DragonBehaviour breathing;
  breathing.breath = Breath{5, -1};
  const Json breath = entity_json(entities, 1, Behaviour(breathing));
  EXPECT_EQ(breath["behaviour"]["breath"], Json::array({5, -1}));
  EXPECT_EQ(breath["frame"], Json::array({3, true}));
}

// The writer's bytes are the compact form a JSON library prints for the same
// value: no white space, members in order, numbers and names as they are.
// A world in mid-fight carries every kind of value the state has.
TEST(StateJson, WritesTheCompactFormOfItsOwnValue) {
  World world = new_world(77);
  for (const DebugMonster monster :
       {DebugMonster::Dragon, DebugMonster::Zombie, DebugMonster::Skeleton, DebugMonster::Dragon}) {
    spawn_debug_monster(world, monster);
  }
  world.entities[kPlayer].effects->push_back({EffectKind::Poisoned, 1, 4});
  world.entities[kPlayer].inventory->slots = {ItemKind::StopwatchTock, ItemKind::Garlic};
  for (const Action action : {Action::MoveRight, Action::MoveRight, Action::Wait, Action::MoveDown,
                              Action::MoveRight, Action::Wait, Action::Wait, Action::Wait}) {
    take_turn(world, action, true);
    // A fresh stream each turn, so that the text holds a single document.
    std::ostringstream out;
    write_world_json(out, world);
    // dump() without an indent adds no white space, and Json keeps the member order, so a stray
    // space, or a number spelt differently such as 1.0 for 1.00, would show up as a difference.
    EXPECT_EQ(Json::parse(out.str()).dump(), out.str());
  }
  RandomSource rng = RandomSource::seeded(5);
  const GeneratedLevel level = generate(rng, 6, {ItemKind::Apple, ItemKind::Shield});
  std::ostringstream out;
  write_level_json(out, 6, rng, level);
  EXPECT_EQ(Json::parse(out.str()).dump(), out.str());
}

TEST(StateJson, GeneratedLevel) {
  RandomSource rng = RandomSource::seeded(99);
  const GeneratedLevel level = generate(rng, 4, {ItemKind::Sword, std::nullopt});
  // generate has already advanced rng, so the state written, and compared below, is the one after
  // generation.
  const Json json = level_json(4, rng, level);
  EXPECT_EQ(keys_of(json),
            (std::vector<std::string>{"depth", "rng", "rooms", "start", "entities"}));
  EXPECT_EQ(json["depth"], 4);
  EXPECT_EQ(json["start"], Json::array({0, 0}));
  EXPECT_EQ(json["rng"]["state"], std::to_string(rng.state));
  ASSERT_EQ(json["entities"].size(), level.entities.size());
  // Set by the boss member of at least one entity. It also keeps the test from passing on an empty
  // list, for which the loop would check nothing.
  bool dragon_seen = false;
  for (const Json& e : json["entities"]) {
    // A generated level holds entities without behaviours, so even the boss prints null and the
    // fallback frame.
    EXPECT_TRUE(e["behaviour"].is_null());
    EXPECT_EQ(e["frame"], Json::array({0, false}));
    dragon_seen = dragon_seen || e["boss"] == true;
  }
  EXPECT_TRUE(dragon_seen);
}

}  // namespace
}  // namespace cinder::sim
