// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// The characters of `--keys` and the command each one stands for.
#pragma once

#include <optional>

#include "cindervault/game/command.hpp"

namespace cinder::sim {

// The command a key character stands for: a turn, or, as the debug keys 1,
// 2 and 3, a monster to spawn. Nothing for a character that is no key.
[[nodiscard]] std::optional<game::Command> key_from_char(char c);

}  // namespace cinder::sim
