// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// The part of the frame loop between the window's events and the GPU, on
// its own so that a test can run it into a recording frame and compare it
// with the simulator's `frames`.
#pragma once

#include "cindervault/app/shell.hpp"
#include "cindervault/game/game.hpp"
#include "cindervault/render/draw.hpp"

namespace cinder::app {

// The game's frame at the clock reading `now` (at most one turn, then the
// animation), then the map and the panels drawn into `target` with the
// flags derived at the top of the frame.
void play_and_draw(game::Game& game, game::Clock::time_point now, render::DrawTarget& target,
                   const FrameResources& resources, const game::FrameFlags& flags);

}  // namespace cinder::app
