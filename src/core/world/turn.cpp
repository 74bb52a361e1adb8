// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include "cindervault/core/world/turn.hpp"

#include <algorithm>
#include <limits>

#include "cindervault/core/world/cell_index.hpp"
#include "cindervault/core/world/combat.hpp"
#include "cindervault/core/world/world.hpp"

namespace cinder {
namespace {

// From this many entities on, the monsters' turns use a cell index: below
// it, building the index costs more than the scans it saves.
constexpr std::size_t kCrowdSize = 1024;

// Entity i may take its turn: not stunned, alive, still there, and inside
// the player's room. Monsters elsewhere are frozen.
bool may_act(const Entity& e, const std::optional<Rect>& room) {
  return !has_effect(e, EffectKind::Stunned) && is_alive(e) && !e.removed && room &&
         room->contains(e.x, e.y);
}

void entity_turn(World& world, std::size_t i, const std::optional<Rect>& room, CellIndex* cells) {
  if (may_act(world.entities[i], room) && world.behaviours[i]) {
    ActResult spawned = world.behaviours[i]->act(i, world.entities, cells);
    // A fire that burns out flags itself removed; its slot is free from now.
    if (world.entities[i].removed) note_removed(world, i);
    if (spawned) {
      for (Entity& entity : *spawned) {
        const std::size_t slot = spawn(world, std::move(entity));
        if (cells) cells->update(slot, world.entities[slot].x, world.entities[slot].y);
        // A reused slot the loop has already passed acts at once; higher
        // slots are reached by the loop itself.
        if (slot < i) entity_turn(world, slot, room, cells);
      }
    }
  }
  // Effects run down at the end of the entity's own turn, acted or not.
  tick_effects(world.entities[i]);
}

void move_player(World& world, std::int32_t dx, std::int32_t dy) {
  std::vector<Entity>& entities = world.entities;
  const std::int32_t tx = entities[kPlayer].x + dx;
  const std::int32_t ty = entities[kPlayer].y + dy;
  const auto blocks = [tx, ty](const Entity& e) {
    return e.solid && is_alive(e) && e.x == tx && e.y == ty;
  };
  if (std::none_of(entities.begin() + 1, entities.end(), blocks)) {
    entities[kPlayer].x = tx;
    entities[kPlayer].y = ty;
    return;
  }
  // Bumping opens the first closed door on the cell and hits whatever lives
  // there. A doorway used twice by the generator holds two doors; passing
  // over the one already open lets the second open on the next bump.
  const auto door = std::find_if(entities.begin(), entities.end(), [tx, ty](const Entity& e) {
    return e.door && !e.removed && e.x == tx && e.y == ty;
  });
  if (door != entities.end())
    remove_entity(world, static_cast<std::size_t>(door - entities.begin()));
  attack(entities, kPlayer, dx, dy);
}

void heal_one(Entity& player) {
  if (!player.health) return;
  // No upper limit but the number's own.
  if (player.health->hp < std::numeric_limits<std::int32_t>::max()) player.health->hp += 1;
}

bool find_hole_under_player(const World& world) {
  const Entity& player = world.entities[kPlayer];
  return std::any_of(world.entities.begin(), world.entities.end(), [&player](const Entity& e) {
    return e.hole && e.x == player.x && e.y == player.y;
  });
}

// Carries out the player's command. Returns true when the player descended,
// which skips the player's own effect countdown this turn.
bool play_command(World& world, Action action, bool debug) {
  switch (action) {
    case Action::MoveUp:
      move_player(world, 0, -1);
      break;
    case Action::MoveDown:
      move_player(world, 0, 1);
      break;
    case Action::MoveRight:
      move_player(world, 1, 0);
      break;
    case Action::MoveLeft:
      move_player(world, -1, 0);
      break;
    case Action::PickUp:
      if (const std::optional<std::size_t> used_up = pick_up(world.entities))
        note_removed(world, *used_up);
      break;
    case Action::Wait:
      if (debug) heal_one(world.entities[kPlayer]);
      break;
    case Action::Descend:
      if (find_hole_under_player(world)) {
        next_level(world);
        return true;
      }
      break;
  }
  return false;
}

// Flips every held stopwatch, slot 0 then slot 1. The phase the last one
// had before its flip decides: tick means the monsters sit this turn out.
bool stopwatch_holds_monsters(Entity& player) {
  if (!player.inventory) return false;
  bool verdict = false;
  for (std::optional<ItemKind>& slot : player.inventory->slots) {
    if (slot && is_stopwatch(*slot)) {
      verdict = *slot == ItemKind::StopwatchTick;
      slot = flip_stopwatch(*slot);
    }
  }
  return verdict;
}

void note_seen(World& world, const std::optional<Rect>& room) {
  if (!room) return;
  if (std::find(world.seen_rooms.begin(), world.seen_rooms.end(), *room) ==
      world.seen_rooms.end()) {
    world.seen_rooms.push_back(*room);
  }
}

// The world's cell index, brought up to date with its entities, or built
// afresh when it cannot follow them (a new level, an entity outside its
// grid); nothing when the entities spread too wide for a grid.
//
// It follows the traces rather than the entities: a crowd's entities are
// far more memory than the cache holds, and the traces were taken from
// every one of them as this turn began. Since then only the player's
// command has run, which moves nobody but the player, and whose level
// change takes the traces afresh; so the traces and the player's own cell
// are where everyone stands now.
CellIndex* kept_cell_index(World& world) {
  std::optional<CellIndex>& cells = world.cell_index;
  const std::vector<EntityTrace>& traces = *world.previous_entities;
  const Entity& player = world.entities[kPlayer];
  const bool followed = cells && traces.size() == world.entities.size() && cells->sync(traces);
  if (followed) cells->update(kPlayer, player.x, player.y);
  if (!followed || !cells->usable()) cells = CellIndex::build(world.entities);
  return cells ? &*cells : nullptr;
}

}  // namespace

void take_turn(World& world, Action action, bool debug, CellLookup lookup) {
  // Everything the animation shows for this turn is measured against this
  // trace. Its storage is reused from turn to turn.
  if (!world.previous_entities) world.previous_entities.emplace();
  std::vector<EntityTrace>& before = *world.previous_entities;
  before.resize(world.entities.size());
  for (std::size_t i = 0; i < world.entities.size(); ++i)
    before[i] = trace_of(world.entities[i]);
  world.turn_time = 0.0f;

  const Entity& player = world.entities[kPlayer];
  const bool can_act =
      !has_effect(player, EffectKind::Stunned) && is_alive(player) && !player.removed;
  const bool descended = can_act && play_command(world, action, debug);
  if (!descended) tick_effects(world.entities[kPlayer]);

  const std::optional<Rect> room = current_room(world);
  note_seen(world, room);
  if (stopwatch_holds_monsters(world.entities[kPlayer])) return;

  // Brought up to date after the player's command, which may change the level.
  const bool index_cells = lookup == CellLookup::Index ||
                           (lookup == CellLookup::Auto && world.entities.size() >= kCrowdSize);
  CellIndex* const index = index_cells ? kept_cell_index(world) : nullptr;
  if (!index_cells) world.cell_index.reset();  // a crowd gone with its level
  // The length is read again before every step: entities spawned during
  // the loop take their turn in it too.
  for (std::size_t i = 1; i < world.entities.size(); ++i)
    entity_turn(world, i, room, index);
}

}  // namespace cinder
