// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include "cindervault/core/world/items.hpp"

#include "cindervault/core/world/sheet.hpp"

namespace cinder {
namespace {

constexpr std::string_view kStopwatchDescription =
    "Tick, tock, tick, tock... Enemies move only every other turn!";

}  // namespace

std::string_view item_name(ItemKind kind) {
  switch (kind) {
    case ItemKind::Sword:
      return "Sword";
    case ItemKind::Scythe:
      return "Scythe";
    case ItemKind::Hammer:
      return "Hammer";
    case ItemKind::Dagger:
      return "Dagger";
    case ItemKind::Shield:
      return "Shield";
    case ItemKind::Garlic:
      return "Garlic";
    case ItemKind::StopwatchTick:
      return "Stopwatch (tick)";
    case ItemKind::StopwatchTock:
      return "Stopwatch (tock)";
    case ItemKind::Apple:
      return "Apple";
  }
  return "";
}

std::string_view item_description(ItemKind kind) {
  switch (kind) {
    case ItemKind::Sword:
      return "The trusty ol' Sword. Doubles your damage.";
    case ItemKind::Scythe:
      return "Ooh, sharp! Kills enemies under half health instantly.";
    case ItemKind::Hammer:
      return "What it lacks in edge, it makes up for in impact. Stuns enemies for a turn, making "
             "them unable to attack.";
    case ItemKind::Dagger:
      return "For when you want to watch your foes collapse from afar. Poisons the enemies for "
             "periodic damage, but halves your normal damage.";
    case ItemKind::Shield:
      return "Every knight's standard equipment. Blocks half of incoming damage.";
    case ItemKind::Garlic:
      return "You feel a great apprehension towards this garlic. Keeping it in your pocket will "
             "remind you of your vampirous nature. Heal the damage you do to enemies.";
    case ItemKind::StopwatchTick:
    case ItemKind::StopwatchTock:
      return kStopwatchDescription;
    case ItemKind::Apple:
      return "A tasty, red apple. Restores health to full when picked up.";
  }
  return "";
}

Rect item_sprite(ItemKind kind) {
  switch (kind) {
    case ItemKind::Sword:
      return sheet::kSword.first;
    case ItemKind::Scythe:
      return sheet::kScythe.first;
    case ItemKind::Hammer:
      return sheet::kHammer.first;
    case ItemKind::Dagger:
      return sheet::kDagger.first;
    case ItemKind::Shield:
      return sheet::kShield.first;
    case ItemKind::Garlic:
      return sheet::kGarlic.first;
    case ItemKind::StopwatchTick:
    case ItemKind::StopwatchTock:
      return sheet::kStopwatch.first;
    case ItemKind::Apple:
      return sheet::kApple.first;
  }
  return sheet::kPlayer.first;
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
