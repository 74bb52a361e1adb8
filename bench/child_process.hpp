// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// What the whole-process benchmarks share: running a program to its end,
// timed and weighed from outside, and the median of a round's figures.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <vector>

extern char** environ;

namespace cinder::bench {

struct Child {
  double seconds = 0.0;
  double cpu_seconds = 0.0;  // the child's user and system time, from wait4
  double peak_mb = 0.0;      // the child's peak resident set (VmHWM), from wait4
  bool ok = false;           // it ran and exited with status 0
};

enum class Stderr { Keep, Discard };

// Runs argv[0] with the arguments of the null-terminated `argv` to its end,
// its standard output discarded, or written to the file `output` (and its
// standard error discarded too, if asked).
inline Child run_child(const char* const argv[], Stderr stderr_output,
                       const char* output = "/dev/null") {
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 1, output, O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (stderr_output == Stderr::Discard) {
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
  }
  Child child;
  const auto begin = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned =
      posix_spawn(&pid, argv[0], &files, nullptr, const_cast<char* const*>(argv), environ);
  posix_spawn_file_actions_destroy(&files);
  if (spawned != 0) return child;
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return child;
  child.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  const auto seconds_of = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
  };
  child.cpu_seconds = seconds_of(usage.ru_utime) + seconds_of(usage.ru_stime);
  child.peak_mb = static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
  child.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return child;
}

inline double median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

}  // namespace cinder::bench
