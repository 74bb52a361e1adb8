// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include "cindervault/core/world/items.hpp"

#include <array>
#include <cstddef>

#include "cindervault/core/world/sheet.hpp"

namespace cinder {
namespace {

constexpr std::string_view kStopwatchDescription =
    "Tick, tock, tick, tock... Enemies move only every other turn!";

// What each kind of item is called, says of itself and looks like, one row
// a kind in the order of ItemKind (checked below). Both phases of the
// stopwatch look and read alike; only the name tells the phase.
struct ItemInfo {
  ItemKind kind;
  std::string_view name;
  std::string_view description;
  Rect sprite;
};

constexpr auto kItemInfo = std::to_array<ItemInfo>({
    {ItemKind::Sword, "Sword", "The trusty ol' Sword. Doubles your damage.", sheet::kSword.first},
    {ItemKind::Scythe, "Scythe", "Ooh, sharp! Kills enemies under half health instantly.",
     sheet::kScythe.first},
    {ItemKind::Hammer, "Hammer",
     "What it lacks in edge, it makes up for in impact. Stuns enemies for a turn, making "
     "them unable to attack.",
     sheet::kHammer.first},
    {ItemKind::Dagger, "Dagger",
     "For when you want to watch your foes collapse from afar. Poisons the enemies for "
     "periodic damage, but halves your normal damage.",
     sheet::kDagger.first},
    {ItemKind::Shield, "Shield",
     "Every knight's standard equipment. Blocks half of incoming damage.", sheet::kShield.first},
    {ItemKind::Garlic, "Garlic",
     "You feel a great apprehension towards this garlic. Keeping it in your pocket will "
     "remind you of your vampirous nature. Heal the damage you do to enemies.",
     sheet::kGarlic.first},
    {ItemKind::StopwatchTick, "Stopwatch (tick)", kStopwatchDescription, sheet::kStopwatch.first},
    {ItemKind::StopwatchTock, "Stopwatch (tock)", kStopwatchDescription, sheet::kStopwatch.first},
    {ItemKind::Apple, "Apple", "A tasty, red apple. Restores health to full when picked up.",
     sheet::kApple.first},
});

constexpr bool rows_follow_the_kinds() {
  if (kItemInfo.size() != kAllItemKinds.size()) return false;
  for (std::size_t i = 0; i < kItemInfo.size(); ++i) {
    if (kItemInfo[i].kind != kAllItemKinds[i] || static_cast<std::size_t>(kAllItemKinds[i]) != i) {
      return false;
    }
  }
  return true;
}
static_assert(rows_follow_the_kinds(), "kItemInfo needs one row per ItemKind, in its order");

// The row of a kind, or nothing for a value that names no kind.
const ItemInfo* info(ItemKind kind) {
  const auto index = static_cast<std::size_t>(kind);
  return index < kItemInfo.size() ? &kItemInfo[index] : nullptr;
}

}  // namespace

std::string_view item_name(ItemKind kind) {
  const ItemInfo* row = info(kind);
  return row != nullptr ? row->name : "";
}

std::string_view item_description(ItemKind kind) {
  const ItemInfo* row = info(kind);
  return row != nullptr ? row->description : "";
}

Rect item_sprite(ItemKind kind) {
  const ItemInfo* row = info(kind);
  return row != nullptr ? row->sprite : sheet::kPlayer.first;
}

bool is_stopwatch(ItemKind kind) {
  return kind == ItemKind::StopwatchTick || kind == ItemKind::StopwatchTock;
}

ItemKind flip_stopwatch(ItemKind kind) {
  if (kind == ItemKind::StopwatchTick) return ItemKind::StopwatchTock;
  if (kind == ItemKind::StopwatchTock) return ItemKind::StopwatchTick;
  return kind;
}

bool Inventory::holds(ItemKind kind) const {
  return slots[0] == kind || slots[1] == kind;
}

}  // namespace cinder
