// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#pragma once

// One game turn: the player's command, then every other entity in index
// order.

#include <cstdint>

#include "cindervault/core/world/action.hpp"
#include "cindervault/core/world/world.hpp"

namespace cinder {

// How the monsters' moves and hits find what stands on a cell: by scanning
// the whole entity list, or through a cell index built for the turn. The
// turn plays out the same either way. Auto keeps an index only for a crowd,
// where a scan for every move would cost the square of the crowd's size.
enum class CellLookup : std::uint8_t { Auto, Scan, Index };

// Plays one game turn. debug matters only for Wait, which then heals the
// player by 1 with no upper limit.
void take_turn(World& world, Action action, bool debug, CellLookup lookup = CellLookup::Auto);

}  // namespace cinder
