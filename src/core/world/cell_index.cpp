// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include "cindervault/core/world/cell_index.hpp"

#include <algorithm>

namespace cinder {
namespace {

// Room around the entities' area for what a turn can reach from it: a step
// of one cell, and fire three cells ahead and two above and below a dragon.
constexpr std::int64_t kMargin = 8;
// A grid larger than this many cells per entity (plus a level's worth) is
// not worth building.
constexpr std::int64_t kCellsPerEntity = 8;
constexpr std::int64_t kBaseCells = 1 << 16;

}  // namespace

std::optional<CellIndex> CellIndex::build(const std::vector<Entity>& entities) {
  if (entities.empty()) return std::nullopt;
  std::int64_t min_x = entities.front().x;
  std::int64_t max_x = min_x;
  std::int64_t min_y = entities.front().y;
  std::int64_t max_y = min_y;
  for (const Entity& e : entities) {
    min_x = std::min<std::int64_t>(min_x, e.x);
    max_x = std::max<std::int64_t>(max_x, e.x);
    min_y = std::min<std::int64_t>(min_y, e.y);
    max_y = std::max<std::int64_t>(max_y, e.y);
  }
  const std::int64_t width = max_x - min_x + 1 + 2 * kMargin;
  const std::int64_t height = max_y - min_y + 1 + 2 * kMargin;
  const auto count = static_cast<std::int64_t>(entities.size());
  if (width * height > kCellsPerEntity * count + kBaseCells) return std::nullopt;

  CellIndex index;
  index.min_x_ = min_x - kMargin;
  index.min_y_ = min_y - kMargin;
  index.width_ = width;
  index.height_ = height;
  index.heads_.assign(static_cast<std::size_t>(width * height), kNone);
  index.next_.assign(entities.size(), kNone);
  index.prev_.assign(entities.size(), kNone);
  index.cells_.assign(entities.size(), kNone);
  // Linked in reverse, so each cell's list starts in index order.
  for (std::size_t i = entities.size(); i-- > 0;)
    index.update(i, entities[i].x, entities[i].y);
  return index;
}

bool CellIndex::sync(const std::vector<EntityTrace>& now) {
  if (!usable_ || now.size() < cells_.size()) return false;
  for (std::size_t i = 0; i < now.size(); ++i) {
    const std::optional<std::size_t> cell = cell_of(now[i].x, now[i].y);
    if (!cell) return false;
    if (i >= cells_.size() || cells_[i] != *cell) update(i, now[i].x, now[i].y);
  }
  return true;
}

void CellIndex::unlink(std::size_t i) {
  const std::size_t cell = cells_[i];
  if (cell == kNone) return;
  if (prev_[i] != kNone) {
    next_[prev_[i]] = next_[i];
  } else {
    heads_[cell] = next_[i];
  }
  if (next_[i] != kNone) prev_[next_[i]] = prev_[i];
  next_[i] = kNone;
  prev_[i] = kNone;
  cells_[i] = kNone;
}

void CellIndex::update(std::size_t i, std::int32_t x, std::int32_t y) {
  if (i >= cells_.size()) {
    next_.resize(i + 1, kNone);
    prev_.resize(i + 1, kNone);
    cells_.resize(i + 1, kNone);
  }
  unlink(i);
  const std::optional<std::size_t> cell = cell_of(x, y);
  if (!cell) {
    usable_ = false;
    return;
  }
  const std::size_t first = heads_[*cell];
  next_[i] = first;
  if (first != kNone) prev_[first] = i;
  heads_[*cell] = i;
  cells_[i] = *cell;
}

void CellIndex::slots_at(std::int32_t x, std::int32_t y, std::vector<std::size_t>& out) const {
  out.clear();
  any_at(x, y, [&out](std::size_t k) {
    out.push_back(k);
    return false;
  });
  std::sort(out.begin(), out.end());
}

}  // namespace cinder
