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
//
// With VSYNC_SHIM_FRAMES naming a file, it also counts the swaps and keeps
// the count in that file, rewritten about once a second and when the game
// exits: the soak (soak_test.sh) reads it to know that the game still
// presents frames, and how many it presented. Before each write it hands
// the allocator's free pages back to the system (malloc_trim), so that the
// resident set the soak samples is what the game holds: a huge frame leaves
// megabytes of freed blocks in the heap, which glibc otherwise keeps.
#include <dlfcn.h>
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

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

// The swaps so far, written as one fixed-width line over the file's start,
// so that a reader never sees a line of another length half overwritten.
class FrameCounter {
 public:
  FrameCounter() {
    const char* path = std::getenv("VSYNC_SHIM_FRAMES");
    if (path != nullptr && *path != '\0')
      fd_ = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  }
  ~FrameCounter() {
    if (fd_ < 0) return;
    write_count();
    close(fd_);
  }
  FrameCounter(const FrameCounter&) = delete;
  FrameCounter& operator=(const FrameCounter&) = delete;

  void count(const timespec& now) {
    ++frames_;
    if (fd_ < 0 || before(now, next_write_)) return;
    malloc_trim(0);
    write_count();
    next_write_ = now;
    ++next_write_.tv_sec;
  }

 private:
  void write_count() const {
    char line[32];
    const int length = std::snprintf(line, sizeof line, "%20llu\n", frames_);
    if (pwrite(fd_, line, static_cast<size_t>(length), 0) != length)
      std::fprintf(stderr, "vsync shim: cannot write the frame count\n");
  }

  int fd_ = -1;
  unsigned long long frames_ = 0;
  timespec next_write_{};
};

}  // namespace

extern "C" __attribute__((visibility("default"))) void SDL_GL_SwapWindow(SDL_Window* window) {
  real_swap()(window);
  // The refreshes tick at fixed times from the first swap on; the swap
  // waits for the first tick after it (a frame that took longer than one
  // refresh has missed that one, as on a real display).
  static timespec next{};
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  static FrameCounter counter;
  counter.count(now);
  if (next.tv_sec == 0 && next.tv_nsec == 0) next = now;
  while (!before(now, next))
    add_frame(next);
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &next, nullptr) == EINTR) {
  }
}
