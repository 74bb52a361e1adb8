// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include "cindervault/core/world/world.hpp"

#include <algorithm>
#include <cassert>
#include <functional>

#include "cindervault/core/generation/generator.hpp"
#include "cindervault/core/world/debug_state.hpp"

namespace cinder {
namespace {

// next_level puts the player this far from the generator's start cell.
constexpr std::int32_t kStartOffsetX = 2;
constexpr std::int32_t kStartOffsetY = 3;

World build_world(RandomSource rng) {
  World world;
  world.rng = rng;
  spawn(world, place(templates::player(), 0, 0));
  next_level(world);
  return world;
}

// The lowest removed slot, or the end of the list when none is. Entries of
// the heap whose slot has been reused since (or lies past the end after a
// test shortened the list) are dropped on the way.
std::size_t lowest_free_slot(World& world) {
  std::vector<std::size_t>& heap = world.free_slots;
  while (!heap.empty()) {
    const std::size_t top = heap.front();
    if (top < world.entities.size() && world.entities[top].removed) return top;
    std::pop_heap(heap.begin(), heap.end(), std::greater<>{});
    heap.pop_back();
  }
  return world.entities.size();
}

#ifndef NDEBUG
// The plain search the heap stands for; debug builds check the heap with it.
std::size_t lowest_removed_by_search(const std::vector<Entity>& entities) {
  const auto free =
      std::find_if(entities.begin(), entities.end(), [](const Entity& e) { return e.removed; });
  return static_cast<std::size_t>(free - entities.begin());
}
#endif

// A crowd of debug spawns grows the lists one entity at a time. Each time a
// list outgrows its storage every entity moves to fresh memory, and the
// first touch of fresh memory is most of a spawn's cost; growing four-fold
// instead of two-fold moves them a third as often.
constexpr std::size_t kGrowthFactor = 4;
constexpr std::size_t kLeastCapacity = 16;

void grow_lists(World& world) {
  const std::size_t capacity = std::max(kLeastCapacity, world.entities.size() * kGrowthFactor);
  world.entities.reserve(capacity);
  world.behaviours.reserve(capacity);
  if (world.previous_entities) world.previous_entities->reserve(capacity);
}

// The lowest slot holding a boss, by search: needed only when the boss's own
// slot is reused, which the game never does (a dead dragon stays).
std::optional<std::size_t> search_first_boss(const std::vector<Entity>& entities) {
  const auto boss =
      std::find_if(entities.begin(), entities.end(), [](const Entity& e) { return e.boss; });
  if (boss == entities.end()) return std::nullopt;
  return static_cast<std::size_t>(boss - entities.begin());
}

void note_boss(World& world, std::size_t slot) {
  const bool boss = world.entities[slot].boss;
  if (boss && (!world.first_boss || slot < *world.first_boss)) {
    world.first_boss = slot;
  } else if (!boss && world.first_boss == slot) {
    world.first_boss = search_first_boss(world.entities);
  }
}

void record_entity_count(std::size_t count) {
  DebugStateLock lock = lock_debug_state();
  lock->entity_count = count;
}

}  // namespace

World new_world() {
  return build_world(RandomSource::seeded(seed_from_wall_clock()));
}

World new_world(std::uint64_t seed) {
  return build_world(RandomSource::seeded(seed));
}

void remove_entity(World& world, std::size_t slot) {
  Entity& entity = world.entities[slot];
  if (entity.removed) return;
  entity.removed = true;
  note_removed(world, slot);
}

void note_removed(World& world, std::size_t slot) {
  world.free_slots.push_back(slot);
  std::push_heap(world.free_slots.begin(), world.free_slots.end(), std::greater<>{});
}

std::size_t spawn(World& world, Entity entity) {
  std::size_t slot = lowest_free_slot(world);
  assert(slot == lowest_removed_by_search(world.entities));
  const bool stored_removed = entity.removed;
  if (slot < world.entities.size()) {
    std::pop_heap(world.free_slots.begin(), world.free_slots.end(), std::greater<>{});
    world.free_slots.pop_back();
    // A reused slot gets a fresh behaviour, and its previous copy is
    // overwritten too, so it shows no slide or fade.
    world.behaviours[slot] = make_behaviour(entity.ai_kind);
    if (world.previous_entities) (*world.previous_entities)[slot] = trace_of(entity);
    world.entities[slot] = std::move(entity);
  } else {
    if (world.entities.size() == world.entities.capacity()) grow_lists(world);
    world.behaviours.push_back(make_behaviour(entity.ai_kind));
    if (world.previous_entities) world.previous_entities->push_back(trace_of(entity));
    world.entities.push_back(std::move(entity));
  }
  // An entity stored already removed leaves its slot free for the next one.
  if (stored_removed) note_removed(world, slot);
  note_boss(world, slot);
  record_entity_count(world.entities.size());
  return slot;
}

void next_level(World& world) {
  world.depth += 1;
  const std::optional<Inventory>& inventory = world.entities[0].inventory;
  const std::array<std::optional<ItemKind>, 2> slots =
      inventory ? inventory->slots : std::array<std::optional<ItemKind>, 2>{};
  GeneratedLevel level = generate(world.rng, world.depth, slots);

  // The player stays; everything else of the old level goes. The copy for
  // the animation is rebuilt below, so spawn need not keep it aligned.
  world.entities.resize(1);
  world.behaviours.resize(1);
  world.free_slots.clear();
  if (world.entities[0].removed) note_removed(world, 0);
  world.first_boss = search_first_boss(world.entities);
  world.previous_entities.reset();
  Entity& player = world.entities[0];
  player.x = level.start_x + kStartOffsetX;
  player.y = level.start_y + kStartOffsetY;

  world.entities.reserve(level.entities.size() + 1);
  world.behaviours.reserve(level.entities.size() + 1);
  for (Entity& entity : level.entities)
    spawn(world, std::move(entity));

  world.previous_entities = traces_of(world.entities);
  world.rooms = std::move(level.rooms);
  world.seen_rooms.clear();
  if (const std::optional<Rect> room = current_room(world)) world.seen_rooms.push_back(*room);
}

std::optional<Rect> current_room(const World& world) {
  const Entity& player = world.entities[0];
  for (const Rect& room : world.rooms) {
    if (room.contains(player.x, player.y)) return room;
  }
  return std::nullopt;
}

}  // namespace cinder
