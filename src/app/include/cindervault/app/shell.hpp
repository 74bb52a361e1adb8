// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// The running game: start-up, one frame of the loop, and the whole run.
//
// Start-up creates, in this order: SDL, the watch over the display
// (display_watch.hpp), SDL's video subsystem, the window, the OpenGL
// context, the renderer with the font and the two sheets, the first world,
// and the event subsystem. The Shell holds them in that order, so
// destroying it closes the event subsystem first and calls SDL_Quit last,
// with the GL context still current while the renderer lets go of its GPU
// objects. A start-up that stops half-way releases what it made the same way.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "cindervault/app/display_watch.hpp"
#include "cindervault/app/exit_status.hpp"
#include "cindervault/app/sdl_handles.hpp"
#include "cindervault/base/result.hpp"
#include "cindervault/game/game.hpp"
#include "cindervault/render/draw.hpp"
#include "cindervault/render/png.hpp"
#include "cindervault/render/renderer.hpp"

namespace cinder::app {

inline constexpr const char* kWindowTitle = "Cindervault";
inline constexpr int kWindowWidth = 800;
inline constexpr int kWindowHeight = 600;
// The colour behind everything the map and the panels leave uncovered.
inline constexpr render::Color kClearColor{0.1f, 0.1f, 0.1f, 1.0f};

// The built-in data the game starts from; the caller keeps them alive.
struct StartupAssets {
  std::span<const std::byte> sheet_png;
  std::span<const std::byte> font_ttf;
  std::span<const std::byte> window_icon_png = {};  // empty: the window gets no icon
  // The sheet's texels made ready as the game was built, when the build
  // carries them so (the browser's): then sheet_png is not read, and the
  // texels are moved into the renderer.
  render::SheetTexels* sheet_texels = nullptr;
};

// What the frames draw with; made once at start-up.
struct FrameResources {
  render::FontHandle font;
  render::SheetHandle sprite_sheet;  // the map's sprites
  render::SheetHandle panel_sheet;   // texture-less: solid panels and boxes
};

// Everything the running game owns. Members are declared in creation order;
// members not yet created at a failure are empty and release nothing.
struct Shell {
  std::optional<SdlLibrary> sdl;
  std::optional<DisplayWatch> display_watch;  // see display_watch.hpp
  std::optional<SdlSubsystem> video;
  WindowPtr window;
  std::optional<WatchedWindow> watched_window;
  GlContextPtr gl_context;
  std::optional<render::Renderer> renderer;
  FrameResources resources;
  std::optional<game::Game> game;
  std::optional<SdlSubsystem> events;
};

// A start-up that did not reach the loop, with everything it made released.
struct StartupFailure {
  ExitStatus exit_status = ExitStatus::StartupFailed;
  std::string message;  // for standard error once everything is released; may be empty
};

// The running game, or why it did not start.
using StartupResult = Result<std::unique_ptr<Shell>, StartupFailure>;

// Runs start-up. SDL's own failures are reported (log line and message box)
// and give ExitStatus::NoVideo (a Wayland compositor without a seat too, with
// no box); a stop signal during start-up gives Quit and no window; a display
// lost during start-up ends the process with DisplayLost; a sheet that does not decode gives
// BadSpriteSheet and "Error: ..." as the message; a GL context the driver
// cannot make gives NoOpenGl; the other failures are logged and give
// StartupFailed.
[[nodiscard]] StartupResult start_up(const StartupAssets& assets);

enum class FrameOutcome { Continue, Quit };

// One pass of the frame loop: events, at most one turn, animation, drawing,
// presenting. Quit when the window was closed (or the process was asked to
// stop); the rest of that frame is skipped.
[[nodiscard]] FrameOutcome run_frame(Shell& shell);

// Draws the map and then the panels of one frame.
void draw_frame(render::DrawTarget& frame, const FrameResources& resources, const game::Game& game,
                const game::FrameFlags& flags);

// The whole program: installs the log sink, starts up, runs frames until
// quit, shuts down. Returns the exit status.
[[nodiscard]] int run_game(const StartupAssets& assets);

}  // namespace cinder::app
