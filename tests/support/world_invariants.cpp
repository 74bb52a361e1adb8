// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include "cindervault/test_support/world_invariants.hpp"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "cindervault/core/world/debug_state.hpp"

namespace cinder::test_support {
namespace {

// Reports a broken rule of one entity, naming its slot.
struct EntityFailure {
  std::size_t slot;
  const InvariantReport& report;
  void operator()(const char* what) const {
    report("entity " + std::to_string(slot) + ": " + what);
  }
};

void check_effects(const Entity& e, const EntityFailure& fail) {
  if (!e.effects) return;
  std::size_t poisons = 0;
  std::size_t stuns = 0;
  for (const StatusEffect& effect : *e.effects) {
    poisons += effect.kind == EffectKind::Poisoned ? 1 : 0;
    stuns += effect.kind == EffectKind::Poisoned ? 0 : 1;
  }
  if (poisons > 1) fail("two poisons");
  if (stuns > 1) fail("stunned and cooling down at once");
}

void check_behaviour(const World& world, std::size_t i, const EntityFailure& fail) {
  const Entity& e = world.entities[i];
  const std::optional<Behaviour>& b = world.behaviours[i];
  if (b && b->state().index() != static_cast<std::size_t>(e.ai_kind))
    fail("behaviour of another kind");
  if (!b && e.ai_kind != AiKind::None && !e.removed) fail("behaviour missing");
  if (!b) return;
  if (const auto* fire = std::get_if<FireBehaviour>(&b->state())) {
    if (fire->age < 0 || fire->age > 7) fail("fire age out of range");
    if (e.removed != (fire->age >= 7)) fail("fire removed at the wrong age");
    if (b->sprite_frame(i, world.entities).frame > 4) fail("fire frame off the sheet");
  }
  if (const auto* dragon = std::get_if<DragonBehaviour>(&b->state())) {
    if (dragon->charge && dragon->breath) fail("dragon charging and breathing");
  }
  if (const auto* skeleton = std::get_if<SkeletonBehaviour>(&b->state())) {
    if (skeleton->patrol_step >= 8) fail("patrol step out of range");
  }
}

// Per-entity checks build their message only when one fails: the happy
// path stays cheap, which matters in the sanitizer builds.
void check_entity(const World& world, std::size_t i, const PlayHistory& history,
                  const InvariantReport& report) {
  const Entity& e = world.entities[i];
  const EntityFailure fail{i, report};
  if (e.health && e.health->hp < 0) fail("hp below 0");
  if (e.health && e.health->hp > e.health->max_hp && (i != kPlayer || !history.debug_healed))
    fail("hp above max_hp");
  check_effects(e, fail);
  check_behaviour(world, i, fail);
}

// Every removed slot must be in the heap of free slots (which may also hold
// stale entries, dropped lazily), and the heap must be a min-heap: then the
// slot spawn takes is the lowest removed one, as a plain search would find.
void check_free_slots(const World& world, const InvariantReport& report) {
  const std::vector<std::size_t>& heap = world.free_slots;
  if (!std::is_heap(heap.begin(), heap.end(), std::greater<>{})) report("free slots not a heap");
  std::vector<bool> listed(world.entities.size(), false);
  for (const std::size_t slot : heap) {
    if (slot < listed.size()) listed[slot] = true;
  }
  for (std::size_t i = 0; i < world.entities.size(); ++i) {
    if (world.entities[i].removed && !listed[i])
      report("removed slot " + std::to_string(i) + " missing from the free slots");
  }
}

// A few words on what an entity is, for a report.
std::string kind_of(const Entity& e) {
  if (e.door) return "door";
  if (e.ai_kind != AiKind::None) return "monster " + std::to_string(static_cast<int>(e.ai_kind));
  if (e.health) return "player";
  return e.solid ? "wall" : "item";
}

// Sorting the cells of the solid living entities puts any two on one cell
// side by side. The generator may lay a wall on a wall or on a door where
// rooms and corridors meet; what must never share a cell is a creature (an
// entity with health) and anything else solid.
void check_cells(const World& world, const InvariantReport& report) {
  struct Taken {
    std::int32_t x;
    std::int32_t y;
    std::size_t slot;
  };
  std::vector<Taken> taken;
  taken.reserve(world.entities.size());
  for (std::size_t i = 0; i < world.entities.size(); ++i) {
    const Entity& e = world.entities[i];
    if (e.solid && !e.removed && is_alive(e)) taken.push_back({e.x, e.y, i});
  }
  std::sort(taken.begin(), taken.end(),
            [](const Taken& a, const Taken& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
  for (std::size_t k = 1; k < taken.size(); ++k) {
    const std::size_t a = taken[k - 1].slot;
    const std::size_t b = taken[k].slot;
    const bool creature = world.entities[a].health || world.entities[b].health;
    if (creature && taken[k].x == taken[k - 1].x && taken[k].y == taken[k - 1].y) {
      report("entities " + std::to_string(a) + " (" + kind_of(world.entities[a]) + ") and " +
             std::to_string(b) + " (" + kind_of(world.entities[b]) +
             "): two solid living entities on (" + std::to_string(taken[k].x) + ", " +
             std::to_string(taken[k].y) + ")");
    }
  }
}

void check_rooms(const World& world, const InvariantReport& report) {
  for (const Rect& seen : world.seen_rooms) {
    if (std::find(world.rooms.begin(), world.rooms.end(), seen) == world.rooms.end())
      report("a seen room that is not a room of the level");
    if (std::count(world.seen_rooms.begin(), world.seen_rooms.end(), seen) != 1)
      report("a room seen twice");
  }
}

}  // namespace

void check_world(const World& world, const PlayHistory& history, const InvariantReport& report) {
  // The shape first: the other checks index the lists by it.
  if (world.entities.empty()) return report("no entities, not even the player");
  const Entity& player = world.entities[kPlayer];
  if (!player.health || !player.damage || !player.inventory)
    return report("the player lacks health, damage or an inventory");
  if (world.behaviours.size() != world.entities.size())
    return report("behaviours not aligned with the entities");
  if (!world.previous_entities) return report("no previous entities");
  if (world.previous_entities->size() != world.entities.size())
    return report("previous entities not aligned with the entities");
  if (player.ai_kind != AiKind::None) report("the player has a behaviour");
  if (player.removed) report("the player is removed");
  // Only monsters are marked by effects.
  if (!player.effects || !player.effects->empty()) report("the player carries effects");
  if (world.depth < 1 || world.depth > 4) report("depth out of range");
  if (lock_debug_state()->entity_count != world.entities.size())
    report("the debug record's entity count differs");
  for (std::size_t i = 0; i < world.entities.size(); ++i)
    check_entity(world, i, history, report);
  check_free_slots(world, report);
  check_rooms(world, report);
  if (!history.stacked_spawns) check_cells(world, report);
}

}  // namespace cinder::test_support
