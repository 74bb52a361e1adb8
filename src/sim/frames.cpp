// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// `frames`: the window's frame sequence with a recording frame in place of
// the GPU. Each key is one frame: the key handed to the game as the window
// hands it a key press, at most one turn, the animation, then the map and
// the panels drawn by the game's own view code and written out.
#include <cstddef>
#include <optional>
#include <vector>

#include "cindervault/assets/assets.hpp"
#include "cindervault/game/game.hpp"
#include "cindervault/render/font.hpp"
#include "cindervault/render/recording_frame.hpp"
#include "cindervault/sim/frame_json.hpp"
#include "cindervault/view/screen.hpp"
#include "json_lines.hpp"
#include "keys.hpp"
#include "run.hpp"

namespace cinder::sim {
namespace {

// The handles the frames draw with. The recording frame measures every
// font handle with the one face, as the game has one font.
constexpr view::ScreenResources kResources{
    .font = render::FontHandle{1},
    .sprite_sheet = render::SheetHandle{1},
    .panel_sheet = render::SheetHandle{2},
};

Result<render::FontFace> load_font() {
  const std::span<const std::byte> bytes = assets::font_ttf();
  return render::FontFace::load(std::vector<std::byte>(bytes.begin(), bytes.end()));
}

// The frame's key, if any, handed over with the flags of the frame's top.
void press(game::Game& game, char key, const game::FrameFlags& flags) {
  if (key == kNoKey) return;
  if (const std::optional<game::Command> command = key_from_char(key)) {
    game.dispatch(*command, flags.can_restart);
  }
}

}  // namespace

Result<void, std::string> run_frames(const FramesRequest& request, KeyReader& keys,
                                     std::ostream& out) {
  Result<render::FontFace> face = load_font();
  if (!face) return Failure{"the built-in font does not load: " + face.error()};

  game::Game game([seed = request.seed] { return new_world(seed); });
  // As F3 in the window before the first frame.
  if (request.debug) game.dispatch(game::DebugToggle::DebugMode, false);

  render::RecordingFrame frame(static_cast<float>(request.size.width),
                               static_cast<float>(request.size.height), request.scale, &*face);
  JsonOut json(out);
  std::size_t index = 0;
  while (const std::optional<char> key = keys.next()) {
    const game::FrameFlags flags = game.flags();
    press(game, *key, flags);
    // The first frame has no earlier one to measure its time from.
    game.run_frame(index == 0 ? std::nullopt : std::optional<float>(request.dt));
    frame.clear();
    view::draw_screen(frame, kResources, game.world(),
                      {.game_over = flags.game_over,
                       .victory = flags.victory,
                       .debug_mode = game.switches().debug_mode});
    write_frame_line(json, {.index = index, .game_over = flags.game_over, .victory = flags.victory},
                     frame, kResources);
    if (!out) break;
    ++index;
  }
  return {};
}

}  // namespace cinder::sim
