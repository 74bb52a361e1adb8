// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// Which key asks for which command.
#pragma once

#include <SDL_keycode.h>

#include <optional>

#include "cindervault/game/command.hpp"

namespace cinder::app {

// The command bound to a key code, or nothing for an unbound key.
//
// Key codes, not scancodes: the keys count by the letter the layout puts on
// them. Arrows, WASD and the vi keys move; the keypad's keys are other codes
// and stay unbound. Modifiers are not part of a key code, so Shift+W is W.
[[nodiscard]] std::optional<game::Command> command_for_key(SDL_Keycode key);

}  // namespace cinder::app
