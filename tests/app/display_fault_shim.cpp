// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// Makes a display fault happen at a named call, for failure_test.sh: loaded
// into the game with LD_PRELOAD, it wraps the call, and the first time the
// game (or a library in it) makes it, does what FAULT_DO says before the
// real call runs. So the moment a fault strikes is the same on every run,
// however loaded the machine.
//   FAULT_AT   the call: SDL_Init, SDL_InitSubSystem, SDL_CreateWindow,
//              SDL_GL_SwapWindow,
//              xcb_connect (Xlib opening the display, inside SDL's video
//              start-up), or xcb_query_extension:NAME (that extension asked
//              for: Mesa's GLX asks for MIT-SHM inside SDL_CreateWindow),
//              fork:before or fork:after (the game's own first fork, in
//              the process the shim was loaded into: the error box's,
//              given a DBUS_SESSION_BUS_ADDRESS, as libdbus otherwise forks
//              its launcher first; after: in the game, once the child
//              exists)
//   FAULT_DO   kill-display: SIGTERM to the process FAULT_DISPLAY_PID (the X
//              server or the compositor), then wait until it is gone, its
//              connections closed;
//              kill-display-and-stick: the same, then the call never
//              returns, as Mesa's EGL swap spins on a dead X server (the
//              spin itself comes only now and then: 6 of 80 starts);
//              stick: the call never returns, the display still there;
//              signal:TERM, signal:INT, signal:HUP: that signal to the game
//   FAULT_DONE_FILE  if set, made once the fault has struck (before a call
//              that sticks), for the test to wait on
// The X calls are wrapped where libX11 and Mesa call into libxcb, which
// LD_PRELOAD reaches although SDL loads libX11 at run time.
#include <dlfcn.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <string_view>

namespace {

std::atomic<bool> fired{false};
// The process the shim was loaded into, set as the library loads.
const pid_t loaded_into = getpid();

std::string_view env(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// Whether this call, with this argument, is the one named by FAULT_AT.
bool is_the_call(std::string_view call, std::string_view argument = {}) {
  const std::string_view at = env("FAULT_AT");
  const std::size_t colon = at.find(':');
  if (at.substr(0, colon) != call) return false;
  if (colon != std::string_view::npos && at.substr(colon + 1) != argument) return false;
  return !fired.exchange(true);
}

void sleep_a_little() {
  const timespec pause{0, 10'000'000};
  nanosleep(&pause, nullptr);
}

// Gone: no such process, or a zombie, whose descriptors are all closed.
bool process_gone(pid_t pid) {
  const std::string path = "/proc/" + std::to_string(pid) + "/stat";
  FILE* stat = std::fopen(path.c_str(), "r");
  if (stat == nullptr) return true;
  char line[512] = {};
  const bool read = std::fgets(line, sizeof line, stat) != nullptr;
  std::fclose(stat);
  if (!read) return true;
  const char* state = std::strrchr(line, ')');
  return state != nullptr && (state[2] == 'Z' || state[2] == 'X');
}

void fail(const char* what) {
  std::fprintf(stderr, "display fault shim: %s\n", what);
  std::_Exit(99);
}

void kill_display() {
  const long pid = std::strtol(std::string(env("FAULT_DISPLAY_PID")).c_str(), nullptr, 10);
  if (pid <= 0) fail("FAULT_DISPLAY_PID is not set");
  if (kill(static_cast<pid_t>(pid), SIGTERM) != 0 && errno != ESRCH)
    fail("cannot kill the display");
  for (int i = 0; i < 3000 && !process_gone(static_cast<pid_t>(pid)); ++i)
    sleep_a_little();
  if (!process_gone(static_cast<pid_t>(pid))) fail("the display did not go within 30 s");
}

void tell_done() {
  const std::string path(env("FAULT_DONE_FILE"));
  if (path.empty()) return;
  if (FILE* done = std::fopen(path.c_str(), "w"); done != nullptr) std::fclose(done);
}

[[noreturn]] void stick() {
  tell_done();
  for (;;)
    sleep_a_little();
}

void strike() {
  const std::string_view what = env("FAULT_DO");
  if (what == "kill-display") {
    kill_display();
  } else if (what == "kill-display-and-stick") {
    kill_display();
    stick();
  } else if (what == "stick") {
    stick();
  } else if (what == "signal:TERM") {
    raise(SIGTERM);
  } else if (what == "signal:INT") {
    raise(SIGINT);
  } else if (what == "signal:HUP") {
    raise(SIGHUP);
  } else {
    fail(
        "FAULT_DO must be kill-display, kill-display-and-stick, stick or signal:TERM, "
        "signal:INT, signal:HUP");
  }
  tell_done();
}

template <typename Function>
Function next(const char* name) {
  auto* found = reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
  if (found == nullptr) fail(name);
  return found;
}

}  // namespace

// The wrapped calls, with the libraries' signatures (opaque pointers here).
extern "C" {

struct SDL_Window;
struct xcb_connection_t;
struct xcb_auth_info_t;
struct xcb_query_extension_cookie_t {
  unsigned int sequence;
};

__attribute__((visibility("default"))) int SDL_Init(std::uint32_t flags) {
  static const auto real = next<int (*)(std::uint32_t)>("SDL_Init");
  if (is_the_call("SDL_Init")) strike();
  return real(flags);
}

__attribute__((visibility("default"))) int SDL_InitSubSystem(std::uint32_t flags) {
  static const auto real = next<int (*)(std::uint32_t)>("SDL_InitSubSystem");
  if (is_the_call("SDL_InitSubSystem")) strike();
  return real(flags);
}

__attribute__((visibility("default"))) SDL_Window* SDL_CreateWindow(const char* title, int x, int y,
                                                                    int w, int h,
                                                                    std::uint32_t flags) {
  static const auto real =
      next<SDL_Window* (*)(const char*, int, int, int, int, std::uint32_t)>("SDL_CreateWindow");
  if (is_the_call("SDL_CreateWindow")) strike();
  return real(title, x, y, w, h, flags);
}

__attribute__((visibility("default"))) void SDL_GL_SwapWindow(SDL_Window* window) {
  static const auto real = next<void (*)(SDL_Window*)>("SDL_GL_SwapWindow");
  if (is_the_call("SDL_GL_SwapWindow")) strike();
  real(window);
}

__attribute__((visibility("default"))) pid_t fork() noexcept {
  static const auto real = next<pid_t (*)()>("fork");
  // A child's forks are its own (SDL's box forks again).
  if (getpid() != loaded_into) return real();
  if (is_the_call("fork", "before")) strike();
  const pid_t child = real();
  if (child > 0 && is_the_call("fork", "after")) strike();
  return child;
}

__attribute__((visibility("default"))) xcb_connection_t* xcb_connect(const char* display,
                                                                     int* screen) {
  static const auto real = next<xcb_connection_t* (*)(const char*, int*)>("xcb_connect");
  xcb_connection_t* connection = real(display, screen);
  if (is_the_call("xcb_connect")) strike();
  return connection;
}

__attribute__((visibility("default"))) xcb_connection_t* xcb_connect_to_display_with_auth_info(
    const char* display, xcb_auth_info_t* auth, int* screen) {
  static const auto real = next<xcb_connection_t* (*)(const char*, xcb_auth_info_t*, int*)>(
      "xcb_connect_to_display_with_auth_info");
  xcb_connection_t* connection = real(display, auth, screen);
  if (is_the_call("xcb_connect")) strike();
  return connection;
}

__attribute__((visibility("default"))) xcb_query_extension_cookie_t xcb_query_extension(
    xcb_connection_t* connection, std::uint16_t name_length, const char* name) {
  static const auto real =
      next<xcb_query_extension_cookie_t (*)(xcb_connection_t*, std::uint16_t, const char*)>(
          "xcb_query_extension");
  if (is_the_call("xcb_query_extension", std::string_view(name, name_length))) strike();
  return real(connection, name_length, name);
}

}  // extern "C"
