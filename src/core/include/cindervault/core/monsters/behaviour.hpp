// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#pragma once

// Monster behaviours: one value type per ai_kind, each owning its small
// state, behind one interface that dispatches without heap allocation.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "cindervault/core/world/entity.hpp"

namespace cinder {

class CellIndex;

// New entities, already placed, that the turn spawns in this order.
using ActResult = std::optional<std::vector<Entity>>;

// Which animation cell of the entity's sprite row to draw, and whether to
// draw it flipped left to right.
struct SpriteFrame {
  std::uint32_t frame;
  bool mirrored;

  friend bool operator==(const SpriteFrame&, const SpriteFrame&) = default;
};

struct SkeletonBehaviour {
  std::uint32_t patrol_step = 0;  // index into the patrol loop, 0 .. 7

  ActResult act(std::size_t i, std::vector<Entity>& entities, CellIndex* cells = nullptr);
  SpriteFrame sprite_frame(std::size_t i, const std::vector<Entity>& entities) const;
};

struct ZombieBehaviour {
  bool acted = false;  // acted last time: rests this time

  ActResult act(std::size_t i, std::vector<Entity>& entities, CellIndex* cells = nullptr);
  SpriteFrame sprite_frame(std::size_t i, const std::vector<Entity>& entities) const;
};

struct Charge {
  std::int32_t dx;
  std::int32_t dy;
  std::int32_t steps_left;

  friend bool operator==(const Charge&, const Charge&) = default;
};

struct Breath {
  std::int32_t elapsed;  // turns since the breath
  std::int32_t facing;   // +1 right, -1 left

  friend bool operator==(const Breath&, const Breath&) = default;
};

struct DragonBehaviour {
  std::optional<Charge> charge;  // never present together with breath
  std::optional<Breath> breath;

  ActResult act(std::size_t i, std::vector<Entity>& entities, CellIndex* cells = nullptr);
  SpriteFrame sprite_frame(std::size_t i, const std::vector<Entity>& entities) const;
};

struct FireBehaviour {
  std::int32_t age = 0;  // turns acted

  ActResult act(std::size_t i, std::vector<Entity>& entities, CellIndex* cells = nullptr);
  SpriteFrame sprite_frame(std::size_t i, const std::vector<Entity>& entities) const;
};

using BehaviourState =
    std::variant<SkeletonBehaviour, ZombieBehaviour, DragonBehaviour, FireBehaviour>;

// The one behaviour interface: act takes entity i's turn (entity 0 is the
// player), sprite_frame tells the view which cell to draw. The turn passes
// its cell index, when it keeps one, for the moves and hits; act never
// moves any entity but i.
class Behaviour {
 public:
  explicit Behaviour(BehaviourState state) : state_(std::move(state)) {}

  ActResult act(std::size_t i, std::vector<Entity>& entities, CellIndex* cells = nullptr);
  SpriteFrame sprite_frame(std::size_t i, const std::vector<Entity>& entities) const;
  const BehaviourState& state() const { return state_; }

 private:
  BehaviourState state_;
};

// A fresh behaviour in its initial state; none for AiKind::None.
std::optional<Behaviour> make_behaviour(AiKind ai_kind);

// The 19 fire cells around (x, y) for a breath facing +1 or -1, row by row.
std::vector<Entity> fire_pattern(std::int32_t x, std::int32_t y, std::int32_t facing);

}  // namespace cinder
