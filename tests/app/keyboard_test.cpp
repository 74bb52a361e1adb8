// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// Which key asks for which command.
#include "cindervault/app/keyboard.hpp"

#include <SDL_keyboard.h>
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace cinder::app
