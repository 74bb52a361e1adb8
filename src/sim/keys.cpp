// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include "keys.hpp"

namespace cinder::sim {

std::optional<game::Command> key_from_char(char c) {
  switch (c) {
    case 'w':
    case 'k':
      return Action::MoveUp;
    case 's':
    case 'j':
      return Action::MoveDown;
    case 'd':
    case 'l':
      return Action::MoveRight;
    case 'a':
    case 'h':
      return Action::MoveLeft;
    case ',':
      return Action::PickUp;
    case '.':
    case ' ':
      return Action::Wait;
    case '>':
      return Action::Descend;
    case '1':
      return DebugMonster::Skeleton;
    case '2':
      return DebugMonster::Zombie;
    case '3':
      return DebugMonster::Dragon;
    default:
      return std::nullopt;
  }
}

}  // namespace cinder::sim
