// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include "app/game.hpp"

#include <utility>

#include "app/keyboard.hpp"
#include "core/animation.hpp"
#include "core/debug_spawn.hpp"
#include "core/entity.hpp"
#include "core/turn.hpp"

namespace cinder::app {
namespace {

// Turns key codes into queued actions, restarts or debug changes, and advances one world by turns
// and animation. Input and play meet only in the queue: dispatch_key appends an action, and
// play_one_action later takes it from the front. derive_flags reads the world and the switches
// without changing either, and its can_restart comes back in through dispatch_key to gate R.
bool first_boss_is_dead(const World& world) {
  for (const Entity& entity : world.entities) {
    // A world without a boss falls through to false, so it is not a victory.
    if (entity.boss) return !is_alive(entity);
  }
  return false;
}

// The monster a debug spawn key stands for, if it is one.
std::optional<DebugMonster> debug_monster_for_key(SDL_Keycode key) {
  switch (key) {
    case SDLK_1:
      return DebugMonster::Skeleton;
    case SDLK_2:
      return DebugMonster::Zombie;
    case SDLK_3:
      return DebugMonster::Dragon;
    default:
      return std::nullopt;
  }
}

}  // namespace

FrameFlags derive_flags(const World& world, const DebugSwitches& switches) {
  FrameFlags flags;
  // front() needs a non-empty list: every world must hold the player at index 0.
  flags.game_over = switches.force_game_over || !is_alive(world.entities.front());
  flags.victory = switches.force_victory || first_boss_is_dead(world);
  flags.can_restart = flags.game_over || flags.victory;
  return flags;
}

// make_world_ is declared before world_, so it is ready when the first world is built. The call
// uses the member because the parameter has been moved from.
Game::Game(WorldFactory make_world) : make_world_(std::move(make_world)), world_(make_world_()) {}

Game::Game() : Game([] { return new_world(); }) {}

void Game::dispatch_key(SDL_Keycode key, bool can_restart) {
  if (const std::optional<Action> action = action_for_key(key)) {
    queue_.push_back(*action);
  } else if (key == SDLK_r && can_restart) {
    restart();
  } else {
    // R without can_restart lands here too and changes nothing.
    handle_debug_key(key);
  }
}

void Game::handle_debug_key(SDL_Keycode key) {
  // Flipped before the check, so F3 works in both states. Forced panels outlive debug mode: F3,
  // F4, F3 leaves debug_mode false but force_victory true.
  if (key == SDLK_F3) switches_.debug_mode = !switches_.debug_mode;
  if (!switches_.debug_mode) return;

  if (const std::optional<DebugMonster> monster = debug_monster_for_key(key)) {
    // Repeated presses stack monsters on the one cell.
    spawn_debug_monster(world_, *monster);
  } else if (key == SDLK_F4) {
    switches_.force_victory = !switches_.force_victory;
  } else if (key == SDLK_F5) {
    switches_.force_game_over = !switches_.force_game_over;
  }
}

bool Game::play_one_action() {
  if (queue_.empty()) return false;
  const Action action = queue_.front();
  queue_.pop_front();
  take_turn(world_, action, switches_.debug_mode);
  return true;
}

void Game::animate(Clock::time_point now) {
  if (last_frame_time_) {
    const std::chrono::duration<double> elapsed = now - *last_frame_time_;
    update_animation(world_, static_cast<float>(elapsed.count()), kAnimationSeconds);
  }
  // Outside the if, so the first reading is kept too: readings of 10.00 s and 10.02 s advance
  // nothing, then 0.02 s.
  last_frame_time_ = now;
}

void Game::restart() {
  // The old run's keys must not play in the new one; the switches and the
  // animation clock carry over.
  world_ = make_world_();
  queue_.clear();
}

}  // namespace cinder::app
