// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include "cindervault/game/game.hpp"

#include <utility>

#include "cindervault/core/world/animation.hpp"
#include "cindervault/core/world/debug_spawn.hpp"
#include "cindervault/core/world/entity.hpp"
#include "cindervault/core/world/turn.hpp"

namespace cinder::game {
namespace {

// Turns commands into changes to one world, frame by frame. The caller takes the flags first,
// passes their can_restart to dispatch for each command, then calls run_frame, which plays at most
// one queued turn before it advances the animations. Only turns wait in the queue: restarts,
// toggles and debug spawns act inside dispatch, so they overtake turns queued earlier.
bool first_boss_is_dead(const World& world) {
  return world.first_boss && *world.first_boss < world.entities.size() &&
         !is_alive(world.entities[*world.first_boss]);
}

// Lets std::visit take one lambda per alternative.
template <class... Handlers>
struct Overloaded : Handlers... {
  using Handlers::operator()...;
};
// Clang before 17 does not deduce an aggregate's arguments by itself.
template <class... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

}  // namespace

FrameFlags derive_flags(const World& world, const DebugSwitches& switches) {
  FrameFlags flags;
  // The player is the entity at index 0, so the world must hold at least one entity.
  flags.game_over = switches.force_game_over || !is_alive(world.entities.front());
  flags.victory = switches.force_victory || first_boss_is_dead(world);
  flags.can_restart = flags.game_over || flags.victory;
  return flags;
}

// Relies on make_world_ being declared before world_: members initialise in declaration order, and
// the parameter is already moved from when the first world is made.
Game::Game(WorldFactory make_world) : make_world_(std::move(make_world)), world_(make_world_()) {}

Game::Game() : Game([] { return new_world(); }) {}

void Game::dispatch(const Command& command, bool can_restart) {
  std::visit(Overloaded{
                 [this](Action action) { queue_.push_back(action); },
                 [this, can_restart](Restart) {
                   if (can_restart) restart();
                 },
                 [this](DebugToggle which) { toggle(which); },
                 [this](DebugMonster monster) {
                   // Spawned at once, not queued; repeated presses stack
                   // monsters on the one cell.
                   if (switches_.debug_mode) spawn_debug_monster(world_, monster);
                 },
             },
             command);
}

void Game::toggle(DebugToggle which) {
  switch (which) {
    case DebugToggle::DebugMode:
      // Leaves the two forced switches as they are, and derive_flags reads them without looking at
      // debug_mode.
      switches_.debug_mode = !switches_.debug_mode;
      break;
    case DebugToggle::ForceVictory:
      if (switches_.debug_mode) switches_.force_victory = !switches_.force_victory;
      break;
    case DebugToggle::ForceGameOver:
      if (switches_.debug_mode) switches_.force_game_over = !switches_.force_game_over;
      break;
  }
}

std::optional<Action> Game::play_one_action() {
  if (queue_.empty()) return std::nullopt;
  const Action action = queue_.front();
  queue_.pop_front();
  // Uses debug mode as it stands now, not as it was when the turn was queued.
  take_turn(world_, action, switches_.debug_mode);
  return action;
}

std::optional<Action> Game::run_frame(Clock::time_point now) {
  std::optional<float> elapsed;
  // Readings at 10.00 s and 10.02 s give 0.02; with no earlier reading, elapsed stays empty and no
  // animation advances.
  if (last_frame_time_) {
    const std::chrono::duration<double> seconds = now - *last_frame_time_;
    elapsed = static_cast<float>(seconds.count());
  }
  last_frame_time_ = now;
  return run_frame(elapsed);
}

std::optional<Action> Game::run_frame(std::optional<float> elapsed_seconds) {
  const std::optional<Action> played = play_one_action();
  if (elapsed_seconds) update_animation(world_, *elapsed_seconds, kAnimationSeconds);
  return played;
}

void Game::restart() {
  // The old run's keys must not play in the new one; the switches and the
  // animation clock carry over.
  world_ = make_world_();
  queue_.clear();
}

}  // namespace cinder::game
