// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include "cindervault/app/display_watch.hpp"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <dlfcn.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "cindervault/app/exit_status.hpp"
#include "cindervault/log/log.hpp"

namespace cinder::app {
namespace {

constexpr std::string_view kModule = "cindervault::app";

using SetErrorHandler = decltype(&XSetErrorHandler);
using SetIoErrorHandler = decltype(&XSetIOErrorHandler);
using GetErrorText = decltype(&XGetErrorText);

// Xlib's handlers are process-wide, so is what they read: the functions
// found in SDL's libX11, the handlers to put back, the game's window, and
// which kinds of error were logged already. Only one watch exists at a time
// (the Shell's); the handlers run on the thread that talks to the display.
struct WatchState {
  SetErrorHandler set_error_handler = nullptr;
  SetIoErrorHandler set_io_error_handler = nullptr;
  GetErrorText get_error_text = nullptr;
  XErrorHandler previous_error_handler = nullptr;
  XIOErrorHandler previous_io_error_handler = nullptr;
  XID window = 0;
  // (error code, request code) pairs logged so far; more are not logged.
  std::array<std::uint16_t, 16> logged{};
  std::size_t logged_count = 0;
};
WatchState watch_state;

std::string error_name(Display* display, int code) {
  std::array<char, 160> text{};
  if (watch_state.get_error_text != nullptr) {
    watch_state.get_error_text(display, code, text.data(), static_cast<int>(text.size()));
  }
  if (text[0] == '\0') return "error " + std::to_string(code);
  return text.data();
}

std::string hex(unsigned long value) {
  std::array<char, 24> text{};
  std::snprintf(text.data(), text.size(), "0x%lx", value);
  return text.data();
}

// Whether this kind of error is logged for the first time.
bool first_of_its_kind(const XErrorEvent& event) {
  const auto kind = static_cast<std::uint16_t>((event.error_code << 8) | event.request_code);
  for (std::size_t i = 0; i < watch_state.logged_count; ++i) {
    if (watch_state.logged[i] == kind) return false;
  }
  if (watch_state.logged_count == watch_state.logged.size()) return false;
  watch_state.logged[watch_state.logged_count++] = kind;
  return true;
}

extern "C" int on_x_error(Display* display, XErrorEvent* event) {
  const std::string what = error_name(display, event->error_code) + " in request " +
                           std::to_string(event->request_code) + "." +
                           std::to_string(event->minor_code) + ", resource " +
                           hex(event->resourceid);
  const bool window_gone = (event->error_code == BadWindow || event->error_code == BadDrawable) &&
                           watch_state.window != 0 && event->resourceid == watch_state.window;
  if (window_gone) {
    log::error(kModule, "The game's window was destroyed by another program (X error: " + what +
                            "); the game ends");
    // The window and its GL context are gone: nothing is left to shut down
    // but the process.
    std::_Exit(status_code(ExitStatus::WindowDestroyed));
  }
  if (first_of_its_kind(*event)) log::error(kModule, "X error: " + what);
  return 0;
}

extern "C" int on_x_io_error(Display* display) {
  const char* name = display != nullptr ? DisplayString(display) : nullptr;
  log::error(kModule, std::string("Lost the connection to the X display ") +
                          (name != nullptr ? name : "") + "; the game ends");
  // Xlib ends the process if this returns; every request on the display
  // would fail from here on, so no shutdown is attempted.
  std::_Exit(status_code(ExitStatus::DisplayLost));
}

template <typename Function>
Function look_up(void* library, const char* name) {
  return reinterpret_cast<Function>(dlsym(library, name));
}

}  // namespace

DisplayWatch::DisplayWatch() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr || std::string_view(driver) != "x11") return;
  // The copy SDL's driver uses, already loaded: Xlib's handlers belong to it.
  void* xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
  if (xlib == nullptr) {
    log::warn(kModule, "Xlib not found in the process; X errors end the game Xlib's way");
    return;
  }
  WatchState& s = watch_state;
  s = WatchState{};
  s.set_error_handler = look_up<SetErrorHandler>(xlib, "XSetErrorHandler");
  s.set_io_error_handler = look_up<SetIoErrorHandler>(xlib, "XSetIOErrorHandler");
  s.get_error_text = look_up<GetErrorText>(xlib, "XGetErrorText");
  // The library stays loaded: SDL holds it, and the handlers point into it.
  dlclose(xlib);
  if (s.set_error_handler == nullptr || s.set_io_error_handler == nullptr) return;
  s.previous_error_handler = s.set_error_handler(&on_x_error);
  s.previous_io_error_handler = s.set_io_error_handler(&on_x_io_error);
  active_ = true;
}

DisplayWatch::~DisplayWatch() {
  if (!active_) return;
  watch_state.set_error_handler(watch_state.previous_error_handler);
  watch_state.set_io_error_handler(watch_state.previous_io_error_handler);
  watch_state = WatchState{};
}

WatchedWindow::WatchedWindow(SDL_Window* window) {
  if (watch_state.set_error_handler == nullptr || window == nullptr) return;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) {
    watch_state.window = info.info.x11.window;
  }
}

WatchedWindow::~WatchedWindow() {
  watch_state.window = 0;
}

}  // namespace cinder::app
