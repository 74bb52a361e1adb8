// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include <SDL.h>

#include <array>
#include <cstddef>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cindervault/app/console_logger.hpp"
#include "cindervault/app/shell.hpp"
#include "cindervault/log/log.hpp"
#include "cindervault/render/gl_loader.hpp"
#include "cindervault/render/png.hpp"
#include "error_report.hpp"
#include "process_signals.hpp"
#include "window_icon.hpp"
#ifdef __EMSCRIPTEN__
#include "browser_context.hpp"
#endif

namespace cinder::app {
namespace {

constexpr std::string_view kModule = "cindervault::app";

constexpr Uint32 kWindowFlags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE;

// The map's sprites: smooth when shrunk, sharp pixels when enlarged, and no
// bleeding in from the neighbouring cell at a sprite's edge.
constexpr render::SheetSettings kSpriteSheetSettings{
    .alpha_blend = true,
    .depth_ordered = true,
    .min_filter = render::Filter::Linear,
    .mag_filter = render::Filter::Nearest,
    .address_u = render::Addressing::ClampToEdge,
    .address_v = render::Addressing::ClampToEdge,
};
constexpr render::SheetSettings kPanelSheetSettings{.alpha_blend = true, .depth_ordered = true};

// Video drivers that open no window. SDL falls back to them when it finds no
// display; the game would then run unseen until killed, so unless someone
// asked for one by name (SDL_VIDEODRIVER, as the tests do) that counts as a
// failure to start video.
constexpr std::array<std::string_view, 3> kHeadlessDrivers{"offscreen", "dummy", "evdev"};

bool is_headless_driver(const char* name) {
  if (name == nullptr) return false;
  for (std::string_view headless : kHeadlessDrivers) {
    if (SDL_strcasecmp(name, headless.data()) == 0) return true;
  }
  return false;
}

// SDL_InitSubSystem(SDL_INIT_VIDEO), refusing a window-less fallback. The
// error says why, in SDL's words.
Result<void> open_video() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return Failure{std::string(SDL_GetError())};
  const char* driver = SDL_GetCurrentVideoDriver();
  if (SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr && is_headless_driver(driver)) {
    const std::string fallback = driver;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return Failure{"no display found (only SDL's window-less '" + fallback +
                   "' driver could start)"};
  }
  return {};
}

Failure<StartupFailure> fatal(std::string_view what, std::string_view why,
                              ExitStatus status = ExitStatus::StartupFailed) {
  std::string line(what);
  line += ": ";
  line += why;
  log::error(kModule, line);
  return Failure{StartupFailure{status, {}}};
}

Failure<StartupFailure> fatal_sdl(std::string_view what,
                                  ExitStatus status = ExitStatus::StartupFailed) {
  return fatal(what, SDL_GetError(), status);
}

// A failure of a call that talks to the display: when the display has gone
// away, that is the failure, and the game ends with DisplayLost and its
// line instead (SDL reports a lost compositor as "Could not initialize
// EGL", say).
Failure<StartupFailure> fatal_on_display(const Shell& shell, std::string_view what,
                                         ExitStatus status = ExitStatus::StartupFailed) {
  shell.display_watch->end_if_display_lost();
  return fatal_sdl(what, status);
}

std::string join(const std::vector<std::string>& names) {
  std::string joined;
  for (const std::string& name : names) {
    if (!joined.empty()) joined += ", ";
    joined += name;
  }
  return joined;
}

// The pictures the start-up needs, decoded once the window exists, on this
// thread. Decoding them on a second one while SDL opened the window hid a
// millisecond or two of decoding, but a thread started that early makes the
// C library's stdio take locks from then on: over 288 rotated rounds of
// bench/app/process_bench the whole start-up was no faster with it (in
// place: 0.99 of its wall time and of its CPU time, within the noise).
struct DecodedPictures {
  std::optional<Result<render::Image>> sheet;  // none when it came decoded
  std::optional<Result<render::Image>> icon;   // none when there is no icon
};

DecodedPictures decode_pictures(const StartupAssets& assets) {
  DecodedPictures decoded;
#ifdef __EMSCRIPTEN__
  // The browser's game is given its sheet's texels ready (browser_main.cpp)
  // and has no window icon, so the page carries no PNG decoder (spng and
  // zlib).
  static_cast<void>(assets);
#else
  if (assets.sheet_texels == nullptr) decoded.sheet = render::decode_png(assets.sheet_png);
  if (!assets.window_icon_png.empty()) decoded.icon = render::decode_png(assets.window_icon_png);
#endif
  return decoded;
}

// Gives the window the application's icon (window_icon.hpp), when there is
// one and it decoded.
void give_window_icon(SDL_Window* window, std::optional<Result<render::Image>>& decoded) {
  if (!decoded) return;
  Result<render::Image>& icon = *decoded;
  if (!icon) {
    log::warn(kModule, "Could not decode the window icon: " + icon.error());
    return;
  }
  set_window_icon(window, *icon);
}

// The window, its GL context, the renderer, the font and the two sheets, in
// that order. Succeeds once all of them exist.
Result<void, StartupFailure> open_window_and_renderer(Shell& shell, const StartupAssets& assets) {
  shell.window.reset(SDL_CreateWindow(kWindowTitle, SDL_WINDOWPOS_UNDEFINED,
                                      SDL_WINDOWPOS_UNDEFINED, kWindowWidth, kWindowHeight,
                                      kWindowFlags));
  if (!shell.window) return fatal_on_display(shell, "Could not create the window");
  shell.watched_window.emplace(shell.window.get());
  DecodedPictures decoded = decode_pictures(assets);
  give_window_icon(shell.window.get(), decoded.icon);

  shell.gl_context.reset(SDL_GL_CreateContext(shell.window.get()));
  if (!shell.gl_context) {
    return fatal_on_display(shell, "Could not create the OpenGL context", ExitStatus::NoOpenGl);
  }
#ifdef __EMSCRIPTEN__
  enable_webgl_extensions();
#endif

  // Without these the renderer would call through null pointers.
  if (auto loaded = render::load_gl(&SDL_GL_GetProcAddress); !loaded) {
    return fatal("OpenGL entry points are missing", join(loaded.error()));
  }

  render::Renderer& renderer = shell.renderer.emplace();

  // The renderer keeps the font's bytes for as long as the font lives.
  std::vector<std::byte> font_bytes(assets.font_ttf.begin(), assets.font_ttf.end());
  Result<render::FontHandle> font = renderer.create_font(std::move(font_bytes));
  if (!font) return fatal("Could not load the built-in font", font.error());
  shell.resources.font = *font;

  if (assets.sheet_texels != nullptr) {
    shell.resources.sprite_sheet =
        renderer.create_sprite_sheet(std::move(*assets.sheet_texels), kSpriteSheetSettings);
  } else {
    if (!decoded.sheet) {
      return Failure{StartupFailure{ExitStatus::BadSpriteSheet,
                                    "Error: this build has no sprite sheet to start from\n"}};
    }
    const Result<render::Image>& png = *decoded.sheet;
    if (!png) {
      return Failure{StartupFailure{ExitStatus::BadSpriteSheet, "Error: " + png.error() + "\n"}};
    }
    shell.resources.sprite_sheet = renderer.create_sprite_sheet(&*png, kSpriteSheetSettings);
  }
  shell.resources.panel_sheet = renderer.create_sprite_sheet(nullptr, kPanelSheetSettings);
  return {};
}

// A stop signal during start-up: the game ends as if its window had been
// closed, without opening one it would close at once.
Failure<StartupFailure> stopped() {
  return Failure{StartupFailure{ExitStatus::Quit, {}}};
}

}  // namespace

StartupResult start_up(const StartupAssets& assets) {
  auto shell = std::make_unique<Shell>();
  // The game answers the stop signals itself, from the start of main
  // (process_signals.hpp); SDL's handlers would come too late.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");

  if (SDL_Init(0) != 0) {
    report_error(std::string("SDL initialization failed: ") + SDL_GetError());
    return Failure{StartupFailure{ExitStatus::NoVideo, {}}};
  }
  shell->sdl.emplace();

  // Its handlers answer from SDL's first request to the display on.
  DisplayWatch& watch = shell->display_watch.emplace();
  if (const Result<void> usable = watch.check_display(); !usable) {
    // No box: nobody could click it on a display without input.
    log::error(kErrorModule, "SDL video subsystem initialization failed: " + usable.error());
    return Failure{StartupFailure{ExitStatus::NoVideo, {}}};
  }
  if (stop_requested()) return stopped();

  if (const Result<void> video = open_video(); !video) {
    watch.end_if_display_lost();
    // Reported before SDL_Quit, which runs as the shell goes.
    report_error("SDL video subsystem initialization failed: " + video.error());
    return Failure{StartupFailure{ExitStatus::NoVideo, {}}};
  }
  shell->video.emplace(SDL_INIT_VIDEO);
  watch.video_started();
  if (stop_requested()) return stopped();

  if (Result<void, StartupFailure> opened = open_window_and_renderer(*shell, assets); !opened) {
    return Failure{std::move(opened).error()};
  }

  shell->game.emplace();  // the first world: level 1, the player placed

  if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) return fatal_sdl("Could not open SDL's events");
  shell->events.emplace(SDL_INIT_EVENTS);

  return shell;
}

int run_game(const StartupAssets& assets) {
  // Installed before anything can log, and alive until the process ends.
  static ConsoleLogger logger;
  install_logger(logger);

  StartupResult started = start_up(assets);
  if (!started) {
    // Whatever start-up made is released by now.
    const StartupFailure& failure = started.error();
    if (!failure.message.empty()) std::fputs(failure.message.c_str(), stderr);
    return status_code(failure.exit_status);
  }

  std::unique_ptr<Shell>& shell = *started;
  while (run_frame(*shell) == FrameOutcome::Continue) {
  }
  // SDL makes a plain quit event of a Wayland compositor that went away.
  shell->display_watch->end_if_display_lost();
  shell.reset();  // shutdown, in the reverse order of start-up
  return status_code(ExitStatus::Quit);
}

}  // namespace cinder::app
