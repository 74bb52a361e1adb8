// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include "cindervault/app/display_watch.hpp"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <dlfcn.h>

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "cindervault/app/exit_status.hpp"
#include "cindervault/log/log.hpp"
#include "display_connection.hpp"
#include "wayland_seat.hpp"

namespace cinder::app {
namespace {

constexpr std::string_view kModule = "cindervault::app";

using SetErrorHandler = decltype(&XSetErrorHandler);
using SetIoErrorHandler = decltype(&XSetIOErrorHandler);
using GetErrorText = decltype(&XGetErrorText);

// Xlib's handlers are process-wide, so is what they read: the functions
// found in libX11, the handlers to put back, the game's window, and which
// kinds of error were logged already. Only one watch exists at a time (the
// Shell's); the handlers run on the thread that talks to the display.
struct WatchState {
  void* xlib = nullptr;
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
    if (!claim_last_words()) wait_for_the_end();
    log::error(kModule, "The game's window was destroyed by another program (X error: " + what +
                            "); the game ends");
    // The window and its GL context are gone: nothing is left to shut down
    // but the process.
    std::_Exit(status_code(ExitStatus::WindowDestroyed));
  }
  if (first_of_its_kind(*event)) log::error(kModule, "X error: " + what);
  return 0;
}

extern "C" int on_x_io_error(Display* /*display*/) {
  // Xlib ends the process if this returns; every request on the display
  // would fail from here on, so no shutdown is attempted.
  end_for_lost_display();
}

// How long a game whose display has hung up may take to end by itself (its
// next Xlib call, or the quit event SDL makes of a lost compositor) before
// the watch ends it: a frame stuck in the graphics driver never returns.
// Generous, since the game ends this way anyway, only a little later.
constexpr std::chrono::seconds kStuckLimit{5};
constexpr std::chrono::milliseconds kLookEvery{200};

// The thread that looks at the display's socket while the game runs.
class Watchdog {
 public:
  Watchdog() : thread_([this] { run(); }) {}
  ~Watchdog() {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
  }
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;

 private:
  void run() {
    std::optional<std::chrono::steady_clock::time_point> hung_up_since;
    std::unique_lock lock(mutex_);
    while (!wake_.wait_for(lock, kLookEvery, [this] { return stopping_; })) {
      if (!display_hung_up()) continue;
      const auto now = std::chrono::steady_clock::now();
      if (!hung_up_since) hung_up_since = now;
      if (now - *hung_up_since >= kStuckLimit) end_for_lost_display();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  std::thread thread_;  // last: starts once the rest is ready
};
std::optional<Watchdog> watchdog;

template <typename Function>
Function look_up(void* library, const char* name) {
  return reinterpret_cast<Function>(dlsym(library, name));
}

}  // namespace

DisplayWatch::DisplayWatch() {
  note_display_names();
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr || *display == '\0') return;
  // The copy SDL's X11 driver is about to load (the same soname gives the
  // same library): Xlib's handlers belong to it, and go in before SDL's
  // first request, which can already meet a server that went away.
  void* xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
  if (xlib == nullptr) return;  // no Xlib, so no X11 driver for SDL either
  WatchState& s = watch_state;
  s = WatchState{};
  s.xlib = xlib;
  s.set_error_handler = look_up<SetErrorHandler>(xlib, "XSetErrorHandler");
  s.set_io_error_handler = look_up<SetIoErrorHandler>(xlib, "XSetIOErrorHandler");
  s.get_error_text = look_up<GetErrorText>(xlib, "XGetErrorText");
  if (s.set_error_handler == nullptr || s.set_io_error_handler == nullptr) {
    dlclose(xlib);
    s = WatchState{};
    return;
  }
  s.previous_error_handler = s.set_error_handler(&on_x_error);
  s.previous_io_error_handler = s.set_io_error_handler(&on_x_io_error);
  active_ = true;
}

DisplayWatch::~DisplayWatch() {
  watchdog.reset();
  if (!active_) return;
  watch_state.set_error_handler(watch_state.previous_error_handler);
  watch_state.set_io_error_handler(watch_state.previous_io_error_handler);
  // Loaded for as long as the handlers pointed into it.
  dlclose(watch_state.xlib);
  watch_state = WatchState{};
}

Result<void> DisplayWatch::check_display() const {
  if (!sdl_tries_wayland_first()) return {};
  if (ask_wayland_for_a_seat() != SeatAnswer::NoSeat) return {};
  return Failure{std::string(
      "the Wayland compositor offers no seat (no keyboard, no pointer), and SDL's Wayland "
      "video crashes without one; give the compositor an input device, or use X11")};
}

void DisplayWatch::video_started() {
  // Nothing to watch on SDL's window-less drivers.
  if (find_display_sockets() > 0) watchdog.emplace();
}

void DisplayWatch::end_if_display_lost() const {
  if (display_hung_up()) end_for_lost_display();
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
