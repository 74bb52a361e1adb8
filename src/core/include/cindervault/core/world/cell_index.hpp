// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#pragma once

// Which entities stand on which cell, so that the moves and hits of a
// crowded turn look at one cell instead of the whole entity list: a dense
// grid over the area the entities cover, each cell heading a linked list of
// the slots standing on it. The turn tells it of every move and every
// spawn; should an entity ever leave the grid's area, the index says it is
// no longer usable and the lookups go back to scanning the list.
//
// The world keeps its index from turn to turn: between two turns only a few
// entities change cells (the player, a debug spawn), and finding them costs
// a read of every slot's cell in the turn's compact traces, where building
// the lists afresh costs a read of every entity and the lists' writes.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "cindervault/core/world/entity.hpp"

namespace cinder {

class CellIndex {
 public:
  // An index of every entity's cell, or nothing when the entities spread
  // over an area too wide for a grid of about their number of cells.
  static std::optional<CellIndex> build(const std::vector<Entity>& entities);

  // Brings the index up to date with where the slots stand now, one trace
  // a slot, in whatever way they changed since it last saw them: every slot
  // whose cell differs from the one it holds is moved, and new slots are
  // added. Returns false, and leaves the index to be built afresh, when a
  // slot stands outside the grid, there are fewer slots than the index
  // holds, or the index is no longer usable.
  bool sync(const std::vector<EntityTrace>& now);

  // False once an entity has been put outside the grid; the index then
  // answers nothing and must not be asked.
  bool usable() const { return usable_; }

  // Slot i now holds an entity on (x, y): it moved there, or was spawned
  // into a new or a reused slot.
  void update(std::size_t i, std::int32_t x, std::int32_t y);

  // Calls visit(k) for the slots on (x, y), in no particular order, until
  // one call returns true. Returns whether one did.
  template <typename Visit>
  bool any_at(std::int32_t x, std::int32_t y, Visit visit) const {
    const std::optional<std::size_t> cell = cell_of(x, y);
    if (!cell) return false;
    for (std::size_t k = heads_[*cell]; k != kNone; k = next_[k]) {
      if (visit(k)) return true;
    }
    return false;
  }

  // Replaces out with the slots on (x, y), in index order.
  void slots_at(std::int32_t x, std::int32_t y, std::vector<std::size_t>& out) const;

 private:
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  // Inline: a crowded turn asks it for every slot and every move.
  std::optional<std::size_t> cell_of(std::int32_t x, std::int32_t y) const {
    const std::int64_t cx = std::int64_t{x} - min_x_;
    const std::int64_t cy = std::int64_t{y} - min_y_;
    if (cx < 0 || cy < 0 || cx >= width_ || cy >= height_) return std::nullopt;
    return static_cast<std::size_t>(cy * width_ + cx);
  }
  void unlink(std::size_t i);

  std::int64_t min_x_ = 0;
  std::int64_t min_y_ = 0;
  std::int64_t width_ = 0;
  std::int64_t height_ = 0;
  bool usable_ = true;
  std::vector<std::size_t> heads_;  // per cell: first slot on it, or kNone
  std::vector<std::size_t> next_;   // per slot: the next slot on its cell
  std::vector<std::size_t> prev_;   // per slot: the previous one, or kNone
  std::vector<std::size_t> cells_;  // per slot: its cell, or kNone
};

}  // namespace cinder
