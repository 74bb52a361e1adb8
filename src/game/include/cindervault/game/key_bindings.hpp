// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// The game's keys: the one list that the window's keyboard, the
// simulator's key characters, the README's controls and the manual page
// follow. The simulator reads it; tests hold the window's keyboard map, the
// simulator's usage text, the README and the manual page to it, so a key
// added or renamed here and not there fails a test.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "cindervault/game/command.hpp"

namespace cinder::game {

struct KeyBinding {
  // The key as SDL names it (SDL_GetKeyName): the letter or sign the
  // keyboard layout puts on it, or "Up", "Return", "Space", "F3" and so on.
  std::string_view key;
  Command command;
  // The key's character in the simulator's --keys, or '\0' for a key the
  // simulator has not. Enter is '>' there: a key string is one line.
  char sim_character;
};

inline constexpr auto kKeyBindings = std::to_array<KeyBinding>({
    {"Up", Action::MoveUp, '\0'},
    {"W", Action::MoveUp, 'w'},
    {"K", Action::MoveUp, 'k'},
    {"Down", Action::MoveDown, '\0'},
    {"S", Action::MoveDown, 's'},
    {"J", Action::MoveDown, 'j'},
    {"Right", Action::MoveRight, '\0'},
    {"D", Action::MoveRight, 'd'},
    {"L", Action::MoveRight, 'l'},
    {"Left", Action::MoveLeft, '\0'},
    {"A", Action::MoveLeft, 'a'},
    {"H", Action::MoveLeft, 'h'},
    {",", Action::PickUp, ','},
    {".", Action::Wait, '.'},
    {"Space", Action::Wait, ' '},
    {"Return", Action::Descend, '>'},
    {"R", Restart{}, '\0'},
    {"F3", DebugToggle::DebugMode, '\0'},
    {"F4", DebugToggle::ForceVictory, '\0'},
    {"F5", DebugToggle::ForceGameOver, '\0'},
    {"1", DebugMonster::Skeleton, '1'},
    {"2", DebugMonster::Zombie, '2'},
    {"3", DebugMonster::Dragon, '3'},
});

// The command bound to the key SDL names `key`, or nothing.
[[nodiscard]] constexpr std::optional<Command> command_for_key_name(std::string_view key) {
  for (const KeyBinding& binding : kKeyBindings) {
    if (binding.key == key) return binding.command;
  }
  return std::nullopt;
}

// The command the simulator's key character `c` stands for, or nothing.
[[nodiscard]] constexpr std::optional<Command> command_for_sim_character(char c) {
  if (c == '\0') return std::nullopt;
  for (const KeyBinding& binding : kKeyBindings) {
    if (binding.sim_character == c) return binding.command;
  }
  return std::nullopt;
}

}  // namespace cinder::game
