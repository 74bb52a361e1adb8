// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// Any sequence of key presses, played through the per-frame logic as the
// window plays them, keeps the world's invariants after every frame.
//
// The input: eight bytes of seed (little-endian; missing bytes are zero),
// then one byte a key press:
//   bits 0-3  the command: 0-6 the actions, 7 restart, 8-10 the debug
//             switches F3 F4 F5, 11-13 the debug spawns, 14-15 no key;
//   bits 4-5  the time the frame's animation advances: 0, 4 ms, 16 ms or
//             a quarter of a second;
//   bit 6     the next key comes in the same frame (a burst of keys);
//   bit 7     unused, so that a flipped bit often changes nothing.
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <span>
#include <string_view>

#include "cindervault/game/game.hpp"
#include "cindervault/test_support/world_invariants.hpp"

namespace {

using cinder::Action;
using cinder::DebugMonster;
using cinder::game::Command;
using cinder::game::DebugToggle;
using cinder::game::Restart;

constexpr std::size_t kSeedBytes = 8;

constexpr std::array<Command, 14> kCommands{
    Action::MoveUp,
    Action::MoveDown,
    Action::MoveRight,
    Action::MoveLeft,
    Action::PickUp,
    Action::Wait,
    Action::Descend,
    Restart{},
    DebugToggle::DebugMode,
    DebugToggle::ForceVictory,
    DebugToggle::ForceGameOver,
    DebugMonster::Skeleton,
    DebugMonster::Zombie,
    DebugMonster::Dragon,
};

constexpr std::array<std::chrono::microseconds, 4> kFrameTimes{
    std::chrono::microseconds{0}, std::chrono::microseconds{4'000},
    std::chrono::microseconds{16'000}, std::chrono::microseconds{250'000}};

std::optional<Command> command_of(std::uint8_t byte) {
  const std::size_t index = byte & 0x0fU;
  if (index >= kCommands.size()) return std::nullopt;
  return kCommands[index];
}

[[noreturn]] void broken(std::string_view what, std::size_t key) {
  std::fprintf(stderr, "invariant broken after key %zu: %.*s\n", key, static_cast<int>(what.size()),
               what.data());
  std::abort();
}

class Player {
 public:
  explicit Player(std::uint64_t seed)
      : game_([seed] { return cinder::new_world(seed); }), now_(cinder::game::Clock::time_point{}) {
    check(0);
  }

  // One frame: the keys of a burst dispatched with the frame's flags, at
  // most one turn played, then the animations advanced.
  void frame(std::span<const std::uint8_t> keys, std::size_t first_key) {
    const cinder::game::FrameFlags flags = game_.flags();
    for (const std::uint8_t byte : keys) {
      if (const std::optional<Command> command = command_of(byte)) dispatch(*command, flags);
    }
    const bool debug = game_.switches().debug_mode;
    now_ += kFrameTimes[(keys.back() >> 4U) & 0x03U];
    const std::optional<Action> played = game_.run_frame(now_);
    if (debug && played == Action::Wait) history_.debug_healed = true;
    if (game_.world().depth != depth_) on_new_level();
    check(first_key + keys.size());
  }

 private:
  void dispatch(const Command& command, const cinder::game::FrameFlags& flags) {
    game_.dispatch(command, flags.can_restart);
    if (std::holds_alternative<Restart>(command) && flags.can_restart) {
      history_ = {};
      depth_ = 0;
    }
    // In debug mode a spawn key adds a monster at once, stacked on whatever
    // stands on the debug cell.
    if (std::holds_alternative<DebugMonster>(command) && game_.switches().debug_mode)
      history_.stacked_spawns = true;
    if (game_.world().depth != depth_) on_new_level();
  }

  void on_new_level() {
    // Depth never falls but on a restart, which sets depth_ to 0 first.
    if (game_.world().depth < depth_) broken("the depth fell", 0);
    depth_ = game_.world().depth;
    history_.stacked_spawns = false;
  }

  void check(std::size_t key) const {
    cinder::test_support::check_world(game_.world(), history_,
                                      [key](std::string_view what) { broken(what, key); });
  }

  cinder::game::Game game_;
  cinder::game::Clock::time_point now_;
  cinder::test_support::PlayHistory history_;
  std::int32_t depth_ = 1;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> input(data, size);
  std::uint64_t seed = 0;
  for (std::size_t i = 0; i < kSeedBytes && i < input.size(); ++i)
    seed |= std::uint64_t{input[i]} << (8U * i);
  if (input.size() <= kSeedBytes) return 0;
  const std::span<const std::uint8_t> keys = input.subspan(kSeedBytes);

  Player player(seed);
  std::size_t first = 0;
  while (first < keys.size()) {
    std::size_t last = first;
    while (last + 1 < keys.size() && (keys[last] & 0x40U) != 0)
      ++last;
    player.frame(keys.subspan(first, last - first + 1), first);
    first = last + 1;
  }
  return 0;
}
