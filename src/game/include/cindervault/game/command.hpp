// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// What one key press asks of the game, whatever sent it: the window's
// keyboard and the simulator's key characters both turn into these.
#pragma once

#include <cstdint>
#include <variant>

#include "cindervault/core/world/action.hpp"
#include "cindervault/core/world/debug_spawn.hpp"

namespace cinder::game {

// R: start a new run. Honoured only while the frame allows a restart.
struct Restart {
  friend bool operator==(Restart, Restart) = default;
};

// The debug switches a key flips. Only DebugMode works outside debug mode.
enum class DebugToggle : std::uint8_t {
  DebugMode,      // F3
  ForceVictory,   // F4: the victory panel stays up
  ForceGameOver,  // F5: the game-over panel stays up
};

// A command: a turn to queue, a restart, a debug switch to flip, or (in
// debug mode) a monster to spawn at once.
using Command = std::variant<Action, Restart, DebugToggle, DebugMonster>;

}  // namespace cinder::game
