// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include "keys.hpp"

#include "cindervault/game/key_bindings.hpp"

namespace cinder::sim {

std::optional<game::Command> key_from_char(char c) {
  return game::command_for_sim_character(c);
}

}  // namespace cinder::sim
