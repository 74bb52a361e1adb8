// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// Which key asks for which command.
#include "cindervault/app/keyboard.hpp"

#include <SDL_keyboard.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "cindervault/game/key_bindings.hpp"

namespace cinder::app {
namespace {

using game::Command;

TEST(Keyboard, EveryBoundKeyAsksForItsCommand) {
  const struct {
    SDL_Keycode key;
    Command command;
  } table[] = {
      {SDLK_UP, Action::MoveUp},
      {SDLK_w, Action::MoveUp},
      {SDLK_k, Action::MoveUp},
      {SDLK_DOWN, Action::MoveDown},
      {SDLK_s, Action::MoveDown},
      {SDLK_j, Action::MoveDown},
      {SDLK_RIGHT, Action::MoveRight},
      {SDLK_d, Action::MoveRight},
      {SDLK_l, Action::MoveRight},
      {SDLK_LEFT, Action::MoveLeft},
      {SDLK_a, Action::MoveLeft},
      {SDLK_h, Action::MoveLeft},
      {SDLK_COMMA, Action::PickUp},
      {SDLK_SPACE, Action::Wait},
      {SDLK_PERIOD, Action::Wait},
      {SDLK_RETURN, Action::Descend},
      {SDLK_r, game::Restart{}},
      {SDLK_F3, game::DebugToggle::DebugMode},
      {SDLK_F4, game::DebugToggle::ForceVictory},
      {SDLK_F5, game::DebugToggle::ForceGameOver},
      {SDLK_1, DebugMonster::Skeleton},
      {SDLK_2, DebugMonster::Zombie},
      {SDLK_3, DebugMonster::Dragon},
  };
  for (const auto& row : table) {
    EXPECT_EQ(command_for_key(row.key), row.command) << SDL_GetKeyName(row.key);
  }
}

TEST(Keyboard, TheKeypadFunctionKeysAndOtherKeysAreUnbound) {
  const SDL_Keycode unbound[] = {SDLK_KP_8,      SDLK_KP_2,   SDLK_KP_4, SDLK_KP_6,   SDLK_KP_ENTER,
                                 SDLK_KP_PERIOD, SDLK_KP_1,   SDLK_F1,   SDLK_F2,     SDLK_F6,
                                 SDLK_F12,       SDLK_0,      SDLK_4,    SDLK_9,      SDLK_q,
                                 SDLK_e,         SDLK_ESCAPE, SDLK_TAB,  SDLK_LSHIFT, SDLK_LCTRL};
  for (const SDL_Keycode key : unbound) {
    EXPECT_EQ(command_for_key(key), std::nullopt) << SDL_GetKeyName(key);
  }
}

// Every key code SDL can send that is the key of its name: the characters,
// and the key of every scancode (arrows, function keys, the keypad,
// modifiers). A few rare keys share a name with a common one (SDL calls
// its second Return key "Return" too); the name means the common one.
std::vector<SDL_Keycode> every_key_code() {
  std::vector<SDL_Keycode> candidates;
  for (SDL_Keycode c = 1; c < 128; ++c)
    candidates.push_back(c);
  for (int s = 0; s < SDL_NUM_SCANCODES; ++s) {
    candidates.push_back(SDL_SCANCODE_TO_KEYCODE(static_cast<SDL_Scancode>(s)));
  }
  std::vector<SDL_Keycode> keys;
  for (const SDL_Keycode key : candidates) {
    if (SDL_GetKeyFromName(SDL_GetKeyName(key)) == key) keys.push_back(key);
  }
  return keys;
}

// The window's map is the key table's: every key code SDL can send asks for
// what the table binds to the key of that name, and nothing when the table
// has no such key.
TEST(Keyboard, EveryKeyAsksForWhatTheKeyTableBindsToIt) {
  for (const SDL_Keycode key : every_key_code()) {
    EXPECT_EQ(command_for_key(key), game::command_for_key_name(SDL_GetKeyName(key)))
        << "key code " << key << " (" << SDL_GetKeyName(key) << ")";
  }
}

// And every key of the table is one SDL knows by that name.
TEST(Keyboard, EveryKeyOfTheTableIsAKeySdlSends) {
  const std::vector<SDL_Keycode> keys = every_key_code();
  for (const game::KeyBinding& binding : game::kKeyBindings) {
    const bool sent = std::any_of(keys.begin(), keys.end(), [&](SDL_Keycode key) {
      return binding.key == SDL_GetKeyName(key);
    });
    EXPECT_TRUE(sent) << "SDL names no key \"" << binding.key << '"';
  }
}

}  // namespace
}  // namespace cinder::app
