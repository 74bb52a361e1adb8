// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#pragma once

// The item kinds, their names, descriptions and sprite rows, and the
// player's two-slot inventory.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "cindervault/core/world/rect.hpp"

namespace cinder {

// The stopwatch's phase is part of its kind: equal items are equal values.
enum class ItemKind : std::uint8_t {
  Sword,
  Scythe,
  Hammer,
  Dagger,
  Shield,
  Garlic,
  StopwatchTick,
  StopwatchTock,
  Apple,
};

// Every kind, in declaration order.
inline constexpr std::array kAllItemKinds{
    ItemKind::Sword,         ItemKind::Scythe,        ItemKind::Hammer,
    ItemKind::Dagger,        ItemKind::Shield,        ItemKind::Garlic,
    ItemKind::StopwatchTick, ItemKind::StopwatchTock, ItemKind::Apple,
};

std::string_view item_name(ItemKind kind);
std::string_view item_description(ItemKind kind);
Rect item_sprite(ItemKind kind);

bool is_stopwatch(ItemKind kind);
// Tick becomes tock and tock becomes tick; other kinds are unchanged.
ItemKind flip_stopwatch(ItemKind kind);

// Where the next pick-up goes. The numbers are the game's own (the simulator
// prints them).
enum class NextSlot : std::uint8_t {
  First = 0,
  Second = 1,
  Empty = 2,  // both slots still empty
};

struct Inventory {
  std::array<std::optional<ItemKind>, 2> slots;
  NextSlot next_slot = NextSlot::Empty;

  // Either slot holds this exact kind.
  bool holds(ItemKind kind) const;

  friend bool operator==(const Inventory&, const Inventory&) = default;
};

}  // namespace cinder
