// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#pragma once

// The whole state of one run and the operations that change its shape:
// creating a world, spawning an entity, changing to the next level.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "cindervault/core/generation/random.hpp"
#include "cindervault/core/monsters/behaviour.hpp"
#include "cindervault/core/world/cell_index.hpp"
#include "cindervault/core/world/entity.hpp"
#include "cindervault/core/world/types.hpp"

namespace cinder {

// The player's slot in World::entities; it never moves.
inline constexpr std::size_t kPlayer = 0;

struct World {
  RandomSource rng{};            // only the level generator draws from it
  std::vector<Rect> rooms;       // rooms of the current level, generator order
  std::vector<Rect> seen_rooms;  // rooms the player has stood in, first entered first
  std::vector<Entity> entities;  // index 0 is always the player
  std::vector<std::optional<Behaviour>> behaviours;  // parallel to entities
  // Where each entity stood and whether it lived at the start of the last
  // turn or right after the last level change; the animation measures
  // against it. Only the trace is kept: copying whole entities every turn
  // cost more than the rest of a crowded turn.
  std::optional<std::vector<EntityTrace>> previous_entities;
  // Every removed slot (and perhaps some since reused), as a min-heap, so
  // that spawn finds the lowest removed slot without a search. Kept by
  // remove_entity, spawn and next_level.
  std::vector<std::size_t> free_slots;
  // The lowest slot holding a boss, kept by spawn and next_level, so that
  // whether the run is won is known without a search every frame.
  std::optional<std::size_t> first_boss;
  // Which slots stand on which cell, kept from one crowded turn to the next
  // and brought up to date at the start of each (take_turn); nothing while
  // the level holds too few entities to need it.
  std::optional<CellIndex> cell_index;
  std::int32_t depth = 0;  // level number, 1 on the first level
  float turn_time = 0.0f;  // seconds since the last turn began
};

// A world on level 1, seeded from the wall clock.
World new_world();
// A world on level 1 whose random source is seeded with this seed.
World new_world(std::uint64_t seed);

// Stores the entity in the lowest removed slot, or appends it; gives it the
// behaviour of its ai_kind; keeps previous_entities and first_boss up to
// date; records the entity count in the debug state. Returns the slot.
std::size_t spawn(World& world, Entity entity);

// Marks the entity in this slot removed, so that the next spawn may reuse
// the slot. Every removal goes through here (or through note_removed), so
// that spawn knows every free slot.
void remove_entity(World& world, std::size_t slot);

// Records that the entity in this slot has just been flagged removed by code
// that sees only the entity list (a fire burning out, an item picked up).
void note_removed(World& world, std::size_t slot);

// Replaces the level with the next one, keeping the player.
void next_level(World& world);

// The first room that contains the player's cell.
std::optional<Rect> current_room(const World& world);

}  // namespace cinder
