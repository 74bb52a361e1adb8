// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include "cindervault/core/world.hpp"

#include "cindervault/core/debug_state.hpp"
#include "cindervault/core/generator.hpp"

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

std::size_t spawn(World& world, Entity entity) {
  std::size_t slot = world.entities.size();
  for (std::size_t k = 0; k < world.entities.size(); ++k) {
    if (world.entities[k].removed) {
      slot = k;
      break;
    }
  }
  if (slot < world.entities.size()) {
    // A reused slot gets a fresh behaviour, and its previous copy is
    // overwritten too, so it shows no slide or fade.
    world.behaviours[slot] = make_behaviour(entity.ai_kind);
    if (world.previous_entities) (*world.previous_entities)[slot] = entity;
    world.entities[slot] = std::move(entity);
  } else {
    world.behaviours.push_back(make_behaviour(entity.ai_kind));
    if (world.previous_entities) world.previous_entities->push_back(entity);
    world.entities.push_back(std::move(entity));
  }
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
  world.previous_entities.reset();
  Entity& player = world.entities[0];
  player.x = level.start_x + kStartOffsetX;
  player.y = level.start_y + kStartOffsetY;

  world.entities.reserve(level.entities.size() + 1);
  world.behaviours.reserve(level.entities.size() + 1);
  for (Entity& entity : level.entities)
    spawn(world, std::move(entity));

  world.previous_entities = world.entities;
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
