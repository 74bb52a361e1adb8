// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// What the whole-process benchmarks share: running a program to its end,
// timed and weighed from outside, and the median of a round's figures.
#pragma once

#include <fcntl.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

extern char** environ;

namespace cinder::bench {

struct Child {
  double seconds = 0.0;
  double cpu_seconds = 0.0;  // the child's user and system time, from wait4
  double peak_mb = 0.0;      // the child's own peak resident set (its VmHWM)
  bool ok = false;           // it ran and exited with status 0
};

enum class Stderr { Keep, Discard };

namespace detail {

// The peak resident set of a living process, in kilobytes, from the VmHWM
// line of /proc/<pid>/status.
inline std::optional<long> vm_hwm_kb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  }
  return std::nullopt;
}

// ptrace's data argument is a pointer-sized word.
inline void* as_data(long value) {
  return reinterpret_cast<void*>(value);
}

inline pid_t wait_for(pid_t pid, int& status, rusage& usage) {
  pid_t got = 0;
  do {
    got = wait4(pid, &status, 0, &usage);
  } while (got < 0 && errno == EINTR);
  return got;
}

}  // namespace detail

// Runs argv[0] with the arguments of the null-terminated `argv` to its end,
// its standard output discarded, or written to the file `output` (and its
// standard error discarded too, if asked).
//
// The peak is the child's alone. The kernel's figure from wait4 (ru_maxrss)
// also counts the memory the child had before its exec: with posix_spawn
// (which shares the parent's memory until the exec) the parent's whole
// peak, with fork the parent's written pages; /bin/true weighed 13 MB that
// way. So the child runs traced, and its VmHWM is read at the stop the
// kernel makes just before it exits, when its memory is still there (a
// reaped or zombie child has none to read). Where tracing is refused, the
// figure falls back to ru_maxrss.
inline Child run_child(const char* const argv[], Stderr stderr_output,
                       const char* output = "/dev/null") {
  Child child;
  const auto begin = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid < 0) return child;
  if (pid == 0) {
    // Only async-signal-safe calls between fork and exec.
    const int out = open(output, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (out >= 0) {
      dup2(out, 1);
      if (out > 2) close(out);
    }
    if (stderr_output == Stderr::Discard) {
      const int null = open("/dev/null", O_WRONLY);
      if (null >= 0) {
        dup2(null, 2);
        if (null > 2) close(null);
      }
    }
    ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
    execve(argv[0], const_cast<char* const*>(argv), environ);
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  std::optional<long> peak_kb;
  bool traced = false;
  while (detail::wait_for(pid, status, usage) == pid && WIFSTOPPED(status)) {
    const int signal = WSTOPSIG(status);
    const int event = status >> 16;
    int forward = 0;
    if (signal == SIGTRAP && event == PTRACE_EVENT_EXIT) {
      peak_kb = detail::vm_hwm_kb(pid);
    } else if (signal == SIGTRAP && !traced) {
      // The stop after the exec: from here on, stop once more at the exit.
      traced = true;
      ptrace(PTRACE_SETOPTIONS, pid, nullptr,
             detail::as_data(PTRACE_O_TRACEEXIT | PTRACE_O_EXITKILL));
    } else {
      forward = signal;  // a signal for the child: deliver it
    }
    ptrace(PTRACE_CONT, pid, nullptr, detail::as_data(forward));
  }
  if (!WIFEXITED(status) && !WIFSIGNALED(status)) return child;
  child.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  const auto seconds_of = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
  };
  child.cpu_seconds = seconds_of(usage.ru_utime) + seconds_of(usage.ru_stime);
  // Kilobytes on Linux, both.
  child.peak_mb = static_cast<double>(peak_kb.value_or(usage.ru_maxrss)) / 1024.0;
  child.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return child;
}

inline double median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

// Runs `a` and `b` once each, their order swapped every round (`a` first in
// even rounds), so that neither always meets the machine the other has
// just warmed. Returns a's run and b's run, in that order.
inline std::pair<Child, Child> run_pair(int round, const char* const a[], const char* const b[]) {
  if (round % 2 == 0) {
    Child first = run_child(a, Stderr::Keep);
    return {first, run_child(b, Stderr::Keep)};
  }
  Child second = run_child(b, Stderr::Keep);
  return {run_child(a, Stderr::Keep), second};
}

}  // namespace cinder::bench
