// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include "run.hpp"

#include "cindervault/game/game.hpp"
#include "cindervault/sim/state_json.hpp"
#include "json_lines.hpp"
#include "keys.hpp"

namespace cinder::sim {
namespace {

// False once the output refused a write: the rest of the run could never
// be read, so it is not computed. The check follows the stream, which
// learns of a refusal when the writer's buffer goes out, every 64 KiB (a MiB
// in the WebAssembly build).
bool print_world(JsonOut& json, const World& world, const std::ostream& out) {
  write_world_line(json, world);
  return static_cast<bool>(out);
}

// Switches debug mode on as F3 does in the window, so that the game's own
// rule decides what the debug keys do.
void enter_debug_mode(game::Game& game) {
  game.dispatch(game::DebugToggle::DebugMode, false);
}

// One key is one frame of the game: the command is dispatched with the
// frame's flags, then at most one queued turn is played. The printed state
// holds no animation, so these frames take no time.
void press(game::Game& game, const game::Command& command) {
  const game::FrameFlags flags = game.flags();
  game.dispatch(command, flags.can_restart);
  game.run_frame(std::nullopt);
}

}  // namespace

void run_play(const PlayRequest& request, KeyReader& keys, std::ostream& out) {
  game::Game game([seed = request.seed] { return new_world(seed); });
  if (request.debug) enter_debug_mode(game);
  JsonOut json(out);
  if (request.each && !print_world(json, game.world(), out)) return;
  while (const std::optional<char> c = keys.next()) {
    // The keys have been checked: every character is a key.
    if (const std::optional<game::Command> command = key_from_char(*c)) press(game, *command);
    if (request.each && !print_world(json, game.world(), out)) return;
  }
  if (!request.each) print_world(json, game.world(), out);
}

void run_generate(const GenerateRequest& request, std::ostream& out) {
  RandomSource rng = RandomSource::seeded(request.seed);
  const GeneratedLevel level = generate(rng, request.depth, request.slots);
  write_level_json(out, request.depth, rng, level);
  out << '\n';
}

}  // namespace cinder::sim
