// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// The per-frame logic of the game, apart from any window, device or GPU:
// the world, the queue of turns waiting to be played, the debug switches
// and the animation clock. The window's frame loop and the headless
// simulator both drive it with commands; tests do the same.
#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <optional>

#include "cindervault/core/world/action.hpp"
#include "cindervault/core/world/world.hpp"
#include "cindervault/game/command.hpp"

namespace cinder::game {

using Clock = std::chrono::steady_clock;

// Turns waiting to be played, oldest first. Unbounded: a burst of key
// repeats is played out one per frame, never dropped.
using ActionQueue = std::deque<Action>;

// All false at start; a restart keeps them.
struct DebugSwitches {
  bool debug_mode = false;       // enables spawning, the forced panels and the debug read-outs
  bool force_victory = false;    // the victory panel stays up
  bool force_game_over = false;  // the game-over panel stays up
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

  // One command, in every state of the game. A turn is queued; a restart
  // happens only when `can_restart` (the frame's flag, not derived again
  // here); F3's toggle always flips debug mode; spawns and the forced
  // panels work only in debug mode.
  void dispatch(const Command& command, bool can_restart);

  // The rest of one frame once its keys are dispatched: the oldest queued
  // turn is played, if any (at most one a frame), then the animations are
  // advanced by the time since the previous frame's reading, which is kept
  // for the next frame; the first frame only takes its reading. A restart
  // does not reset the clock. Returns the turn played.
  std::optional<Action> run_frame(Clock::time_point now);

  // The same frame with its elapsed time given instead of read from a
  // clock: `elapsed_seconds` absent is a frame that advances no animation,
  // as the first one. The clock of the other form is left as it is.
  std::optional<Action> run_frame(std::optional<float> elapsed_seconds);

  [[nodiscard]] const World& world() const { return world_; }
  [[nodiscard]] World& world() { return world_; }
  [[nodiscard]] const ActionQueue& queue() const { return queue_; }
  [[nodiscard]] const DebugSwitches& switches() const { return switches_; }

 private:
  void toggle(DebugToggle which);
  void restart();
  std::optional<Action> play_one_action();

  WorldFactory make_world_;
  World world_;
  ActionQueue queue_;
  DebugSwitches switches_;
  std::optional<Clock::time_point> last_frame_time_;
};

}  // namespace cinder::game
