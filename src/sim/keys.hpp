// The characters of `--keys` and what each one does.
#pragma once

#include <cstdint>
#include <optional>
#include <variant>

#include "core/action.hpp"

namespace cinder::sim {

// The debug spawn keys 1, 2 and 3: a skeleton, a zombie or the dragon at (5, 5).
enum class DebugSpawn : std::uint8_t { Skeleton, Zombie, Dragon };

using Key = std::variant<Action, DebugSpawn>;

// The key a character stands for, or nothing for a character that is no key.
[[nodiscard]] std::optional<Key> key_from_char(char c);

}  // namespace cinder::sim
