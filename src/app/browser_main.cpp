// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// Cindervault in a web browser. The same start-up as the desktop's main(),
// then the same frame (run_frame) once per frame the browser displays: a
// page may not loop by itself, so the browser's frame callback stands in for
// the desktop's loop. The page (web/index.html, web/page.js) sizes the game
// and shows a message when it could not start; browser_page.cpp is the seam
// between the two.
#include <emscripten.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "browser_context.hpp"
#include "browser_page.hpp"
#include "cindervault/app/console_logger.hpp"
#include "cindervault/app/shell.hpp"
#include "cindervault/assets/assets.hpp"
#include "cindervault/assets/sheet_pixels.hpp"
#include "cindervault/render/renderer.hpp"

namespace {

using cinder::app::FrameOutcome;
using cinder::app::Shell;

// clang-format off
EM_JS(void, tell_page_started, (), {
  if (Module.onGameStarted) Module.onGameStarted();
});
EM_JS(void, tell_page_failed, (const char* message), {
  if (Module.onGameFailed) Module.onGameFailed(UTF8ToString(message));
});
// clang-format on

// The sprite sheet as the build made it ready (sheet_pixels.hpp): inflating
// the PNG and premultiplying its pixels in the page cost every start more
// than the download it saves.
cinder::render::SheetTexels sprite_sheet() {
  const cinder::assets::SheetTexels made = cinder::assets::sprite_sheet_texels();
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(made.texels.data());
  return {made.width, made.height, std::vector<std::uint8_t>(bytes, bytes + made.texels.size()),
          made.graded_alpha};
}

// One frame; false once the game has quit, which ends it.
bool play_frame(std::unique_ptr<Shell>& shell) {
  if (run_frame(*shell) == FrameOutcome::Quit) {
    cinder::app::disconnect_page();
    shell.reset();  // shutdown, in the reverse order of start-up
    return false;
  }
  cinder::app::count_frame();
  return true;
}

void frame(void* running) {
  if (!play_frame(*static_cast<std::unique_ptr<Shell>*>(running))) emscripten_cancel_main_loop();
}

}  // namespace

int main() {
  // Installed before anything can log, and alive as long as the page.
  static cinder::app::ConsoleLogger logger;
  cinder::app::install_logger(logger);

  // Moved into the renderer by the start-up.
  cinder::render::SheetTexels sheet = sprite_sheet();
  cinder::app::StartupResult started = cinder::app::start_up({
      .sheet_png = {},
      .font_ttf = cinder::assets::font_ttf(),
      .window_icon_png = {},  // the page's favicon stands for the window icon
      .sheet_texels = &sheet,
  });
  if (!started) {
    // Whatever start-up made is released by now; the log lines say why.
    const cinder::app::StartupFailure& failure = started.error();
    tell_page_failed(failure.message.c_str());
    return cinder::app::status_code(failure.exit_status);
  }
  // The game outlives main(): the browser calls frame() until the page goes.
  static std::unique_ptr<Shell> shell = std::move(*started);
  cinder::app::connect_page(*shell);
  cinder::app::keep_webgl_context(shell);
  tell_page_started();
  // The first frame at once, as the desktop's loop starts with one: the
  // browser shows it with its next picture, rather than one frame later.
  if (play_frame(shell)) emscripten_set_main_loop_arg(frame, &shell, 0, false);
  return 0;
}
