// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#pragma once

// One game turn: the player's command, then every other entity in index
// order.

#include "cindervault/core/action.hpp"
#include "cindervault/core/world.hpp"

namespace cinder {

// Plays one game turn. debug matters only for Wait, which then heals the
// player by 1 with no upper limit.
void take_turn(World& world, Action action, bool debug);

}  // namespace cinder
