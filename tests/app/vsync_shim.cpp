// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
//
// A display's vertical sync for the window tests. The game paces its loop
// only by the buffer swap; on a monitor the swap waits for the next refresh,
// but a virtual X server has no refresh, so there the game would draw
// thousands of frames a second and take a whole core from the tests running
// beside it. Preloaded into the game (LD_PRELOAD, see window_lib.sh), this
// library wraps SDL_GL_SwapWindow and, after each swap, waits for the next
// tick of a 60 Hz clock, as a swap on a real display does. The game itself
// is the installed binary, unchanged.
#include <dlfcn.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>

struct SDL_Window;

namespace {

using SwapWindow = void (*)(SDL_Window*);

constexpr long kNanosPerSecond = 1'000'000'000;
constexpr long kFrameNanos = kNanosPerSecond / 60;

SwapWindow real_swap() {
  static const SwapWindow real = [] {
    auto* found = reinterpret_cast<SwapWindow>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    if (found == nullptr) {
      std::fprintf(stderr, "vsync shim: SDL_GL_SwapWindow not found: %s\n", dlerror());
      std::abort();
    }
    return found;
  }();
  return real;
}

bool before(const timespec& a, const timespec& b) {
  return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

void add_frame(timespec& t) {
  t.tv_nsec += kFrameNanos;
  if (t.tv_nsec >= kNanosPerSecond) {
    t.tv_nsec -= kNanosPerSecond;
    ++t.tv_sec;
  }
}

}  // namespace

extern "C" __attribute__((visibility("default"))) void SDL_GL_SwapWindow(SDL_Window* window) {
  real_swap()(window);
  // The refreshes tick at fixed times from the first swap on; the swap
  // waits for the first tick after it (a frame that took longer than one
  // refresh has missed that one, as on a real display).
  static timespec next{};
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  if (next.tv_sec == 0 && next.tv_nsec == 0) next = now;
  while (!before(now, next))
    add_frame(next);
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &next, nullptr) == EINTR) {
  }
}
