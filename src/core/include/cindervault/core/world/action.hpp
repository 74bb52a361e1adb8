// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#pragma once

// The player's command codes, the only thing the keyboard hands the world.

#include <cstdint>

namespace cinder {

enum class Action : std::uint8_t {
  MoveUp = 0,
  MoveDown = 1,
  MoveRight = 2,
  MoveLeft = 3,
  PickUp = 4,
  Wait = 5,
  Descend = 6,
};

}  // namespace cinder
