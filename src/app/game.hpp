// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// The per-frame logic of the game, apart from SDL's events and the GPU:
// the world, the queue of commands waiting to be played, the debug switches
// and the animation clock. The frame loop feeds it key codes and clock
// readings; tests do the same without a window.
#pragma once

#include <SDL_keycode.h>

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>

#include "core/action.hpp"
#include "core/world.hpp"

namespace cinder::app {

using Clock = std::chrono::steady_clock;

// Commands waiting to be played, oldest first. Unbounded: a burst of key
// repeats is played out one per frame, never dropped.
using ActionQueue = std::deque<Action>;

// All false at start; a restart keeps them.
struct DebugSwitches {
  bool debug_mode = false;       // F3: enables the keys below and the debug read-outs
  bool force_victory = false;    // F4 in debug mode: the victory panel stays up
  bool force_game_over = false;  // F5 in debug mode: the game-over panel stays up
};

// Derived once at the top of each frame and held for the whole frame, even
// when a restart or a debug spawn changes the world during it.
struct FrameFlags {
  bool game_over = false;
  bool victory = false;
  bool can_restart = false;  // game_over or victory: R starts a new run
};

// Game over when forced or when the player is dead; victory when forced or
// when the first boss (lowest index) is dead. A second dragon spawned later
// does not count.
[[nodiscard]] FrameFlags derive_flags(const World& world, const DebugSwitches& switches);

class Game {
 public:
  using WorldFactory = std::function<World()>;

  // The first world comes from `make_world`, and so does every restart's.
  explicit Game(WorldFactory make_world);
  // Worlds seeded from the wall clock, as the game plays.
  Game();

  [[nodiscard]] FrameFlags flags() const { return derive_flags(world_, switches_); }

  // One key-down event (repeats included). A bound key queues its command,
  // in every state of the game; R with can_restart starts a new run; every
  // other key goes to handle_debug_key. `can_restart` is the frame's flag,
  // not derived again here.
  void dispatch_key(SDL_Keycode key, bool can_restart);

  // F3 flips debug mode; with debug mode on, 1/2/3 spawn a skeleton, a
  // zombie or the dragon at (5, 5), F4 and F5 flip the forced panels.
  void handle_debug_key(SDL_Keycode key);

  // Plays the oldest queued command, if any. At most one per frame.
  // Returns whether a turn was played.
  bool play_one_action();

  // Advances the animations by the time since the previous frame's reading
  // and keeps this reading for the next frame. The first frame only takes
  // its reading. A restart does not reset the clock.
  void animate(Clock::time_point now);

  [[nodiscard]] const World& world() const { return world_; }
  [[nodiscard]] World& world() { return world_; }
  [[nodiscard]] const ActionQueue& queue() const { return queue_; }
  [[nodiscard]] const DebugSwitches& switches() const { return switches_; }

 private:
  void restart();

  WorldFactory make_world_;
  World world_;
  ActionQueue queue_;
  DebugSwitches switches_;
  std::optional<Clock::time_point> last_frame_time_;
};

}  // namespace cinder::app
