// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include "cindervault/app/keyboard.hpp"

namespace cinder::app {

// Maps a key code to a command through one switch without state, where stacked cases share a
// command and each kind of result converts to game::Command.
std::optional<game::Command> command_for_key(SDL_Keycode key) {
  switch (key) {
    case SDLK_UP:
    case SDLK_w:
    case SDLK_k:
      return Action::MoveUp;
    case SDLK_DOWN:
    case SDLK_s:
    case SDLK_j:
      return Action::MoveDown;
    case SDLK_RIGHT:
    case SDLK_d:
    case SDLK_l:
      return Action::MoveRight;
    case SDLK_LEFT:
    case SDLK_a:
    case SDLK_h:
      return Action::MoveLeft;
    case SDLK_COMMA:
      return Action::PickUp;
    case SDLK_SPACE:
    case SDLK_PERIOD:
      return Action::Wait;
    case SDLK_RETURN:
      return Action::Descend;
    case SDLK_r:
      // Returned in every state of the game; can_restart is passed separately to dispatch by the
      // frame loop.
      return game::Restart{};
    case SDLK_F3:
      return game::DebugToggle::DebugMode;
    case SDLK_F4:
      return game::DebugToggle::ForceVictory;
    case SDLK_F5:
      return game::DebugToggle::ForceGameOver;
    case SDLK_1:
      // Debug mode is not checked here, so a digit gives its monster even while debug mode is off.
      return DebugMonster::Skeleton;
    case SDLK_2:
      return DebugMonster::Zombie;
    case SDLK_3:
      return DebugMonster::Dragon;
    default:
      // The frame loop skips dispatch for an empty result.
      return std::nullopt;
  }
}

}  // namespace cinder::app
