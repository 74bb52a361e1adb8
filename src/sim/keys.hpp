// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// The characters of `--keys` and what each one does.
#pragma once

#include <cstdint>
#include <optional>
#include <variant>

#include "core/action.hpp"
#include "core/debug_spawn.hpp"

namespace cinder::sim {

// A key plays a game turn, or, as the debug keys 1, 2 and 3, spawns a monster.
using Key = std::variant<Action, DebugMonster>;

// The key a character stands for, or nothing for a character that is no key.
[[nodiscard]] std::optional<Key> key_from_char(char c);

}  // namespace cinder::sim
