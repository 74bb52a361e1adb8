// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include "sim/run.hpp"

#include "core/debug_spawn.hpp"
#include "core/turn.hpp"
#include "sim/keys.hpp"
#include "sim/state_json.hpp"

namespace cinder::sim {
namespace {

void print(const Json& state, std::ostream& out) {
  out << state.dump() << '\n';
}

// One key is one frame: an action key plays one game turn; a spawn key only
// spawns, and only in debug mode.
void press(World& world, const Key& key, bool debug) {
  if (const auto* action = std::get_if<Action>(&key)) {
    take_turn(world, *action, debug);
  } else if (debug) {
    spawn_debug_monster(world, std::get<DebugMonster>(key));
  }
}

}  // namespace

void run_play(const PlayRequest& request, std::ostream& out) {
  World world = new_world(request.seed);
  if (request.each) print(world_json(world), out);
  for (const char c : request.keys) {
    // The command line has been checked: every character is a key.
    if (const std::optional<Key> key = key_from_char(c)) press(world, *key, request.debug);
    if (request.each) print(world_json(world), out);
  }
  if (!request.each) print(world_json(world), out);
}

void run_generate(const GenerateRequest& request, std::ostream& out) {
  RandomSource rng = RandomSource::seeded(request.seed);
  const GeneratedLevel level = generate(rng, request.depth, request.slots);
  print(level_json(request.depth, rng, level), out);
}

}  // namespace cinder::sim
