// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// Owners for SDL's objects, so that the game's shutdown order is the reverse
// of the order in which start-up created them.
#pragma once

#include <SDL.h>

#include <memory>
#include <utility>

namespace cinder::app {

// SDL_Init(0) succeeded; SDL_Quit when this goes.
class SdlLibrary {
 public:
  SdlLibrary() = default;
  ~SdlLibrary() { SDL_Quit(); }
  SdlLibrary(const SdlLibrary&) = delete;
  SdlLibrary& operator=(const SdlLibrary&) = delete;
};

// One subsystem opened with SDL_InitSubSystem; closed with SDL_QuitSubSystem.
class SdlSubsystem {
 public:
  explicit SdlSubsystem(Uint32 flags) : flags_(flags) {}
  ~SdlSubsystem() {
    if (flags_ != 0) SDL_QuitSubSystem(flags_);
  }
  SdlSubsystem(SdlSubsystem&& other) noexcept : flags_(std::exchange(other.flags_, 0)) {}
  SdlSubsystem& operator=(SdlSubsystem&&) = delete;
  SdlSubsystem(const SdlSubsystem&) = delete;
  SdlSubsystem& operator=(const SdlSubsystem&) = delete;

 private:
  Uint32 flags_;
};

struct WindowDeleter {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};
using WindowPtr = std::unique_ptr<SDL_Window, WindowDeleter>;

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// SDL_GLContext is an opaque pointer.
struct GlContextDeleter {
  void operator()(void* context) const { SDL_GL_DeleteContext(context); }
};
using GlContextPtr = std::unique_ptr<void, GlContextDeleter>;

}  // namespace cinder::app
