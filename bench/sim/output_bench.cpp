// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// What the simulator's output costs, as whole processes:
//  - `frames` over 1,000 frames of a normal level (the player walking a
//    square in level 1, every fifth frame still): CPU time per frame and
//    bytes per frame;
//  - `play --each` of 2,000 keys (66 MB of JSON) against `cat` of the same
//    bytes, both to /dev/null (target: 3 times at most);
//  - the simulator compiled to WebAssembly (the wasm-headless build, run by
//    Node) against the native one, CPU time of the same `play --each`, and
//    of a `play` of 1,000,000 keys from a file, long enough that Node's
//    start and the compiling of the module weigh little (target: 2.5 times
//    at most); skipped when that build is absent.
// Rounds alternate the order of the runs they compare; medians are printed.
#include <benchmark/benchmark.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "child_process.hpp"

namespace output_bench {

using cinder::bench::Child;
using cinder::bench::median;
using cinder::bench::run_child;
using cinder::bench::run_pair;
using cinder::bench::Stderr;

constexpr int kOutputRounds = 7;

std::string repeated_walk(std::size_t frames) {
  const std::string square = "dddd_ssss_aaaa_wwww_";
  std::string keys;
  while (keys.size() < frames)
    keys += square;
  keys.resize(frames);
  return keys;
}

// The same 2,000 moves every run: a fixed pattern of the four directions.
std::string each_keys() {
  std::string keys;
  unsigned state = 12345;
  while (keys.size() < 2000) {
    state = state * 1103515245u + 12345u;
    keys += "wasd"[(state >> 16) % 4];
  }
  return keys;
}

std::string temp_path(const char* name) {
  return "/tmp/cindervault_sim_bench_" + std::to_string(getpid()) + "_" + name;
}

double file_bytes(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 ? static_cast<double>(info.st_size) : 0.0;
}

void BM_FramesPerFrame(benchmark::State& state) {
  constexpr std::size_t kFrames = 1000;
  const std::string keys = repeated_walk(kFrames);
  const char* argv[] = {CINDERVAULT_SIM_PATH, "frames", "--seed", "1", "--keys",
                        keys.c_str(),         nullptr};
  const std::string output = temp_path("frames.jsonl");
  const Child sized = run_child(argv, Stderr::Keep, output.c_str());
  const double bytes = file_bytes(output);
  std::remove(output.c_str());
  if (!sized.ok) {
    state.SkipWithError("the simulator failed");
    return;
  }
  std::vector<double> cpu;
  std::vector<double> wall;
  for (auto _ : state) {
    const Child run = run_child(argv, Stderr::Keep);
    if (!run.ok) {
      state.SkipWithError("the simulator failed");
      return;
    }
    cpu.push_back(run.cpu_seconds);
    wall.push_back(run.seconds);
    state.SetIterationTime(run.seconds);
  }
  const double per_frame_us = median(cpu) / kFrames * 1e6;
  const double bytes_per_frame = bytes / kFrames;
  state.counters["cpu_us_per_frame"] = per_frame_us;
  state.counters["bytes_per_frame"] = bytes_per_frame;
  std::printf(
      "simulator, frames over %zu frames of level 1: %.0f us CPU a frame (%.0f ms wall in all), "
      "%.0f bytes a frame; medians of %zu rounds\n",
      kFrames, per_frame_us, median(wall) * 1000.0, bytes_per_frame, cpu.size());
}
BENCHMARK(BM_FramesPerFrame)
    ->Iterations(kOutputRounds)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_EachAgainstCat(benchmark::State& state) {
  const std::string keys = each_keys();
  const char* sim[] = {CINDERVAULT_SIM_PATH, "play", "--seed", "1", "--each", "--keys",
                       keys.c_str(),         nullptr};
  const std::string output = temp_path("each.jsonl");
  if (!run_child(sim, Stderr::Keep, output.c_str()).ok) {
    state.SkipWithError("the simulator failed");
    return;
  }
  const double megabytes = file_bytes(output) / 1e6;
  const char* cat[] = {"/bin/cat", output.c_str(), nullptr};
  std::vector<double> sim_seconds;
  std::vector<double> cat_seconds;
  int round = 0;
  for (auto _ : state) {
    const auto [a, b] = run_pair(round++, sim, cat);
    if (!a.ok || !b.ok) {
      state.SkipWithError("a run failed");
      break;
    }
    sim_seconds.push_back(a.seconds);
    cat_seconds.push_back(b.seconds);
    state.SetIterationTime(a.seconds);
  }
  std::remove(output.c_str());
  const double ratio = median(sim_seconds) / median(cat_seconds);
  state.counters["ratio_to_cat"] = ratio;
  std::printf(
      "simulator, play --each of 2,000 keys (%.1f MB): %.0f ms, cat of the same bytes %.0f ms, "
      "ratio %.1f (target 3 at most); medians of %zu rounds\n",
      megabytes, median(sim_seconds) * 1000.0, median(cat_seconds) * 1000.0, ratio,
      sim_seconds.size());
}
BENCHMARK(BM_EachAgainstCat)
    ->Iterations(kOutputRounds)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_WasmAgainstNative(benchmark::State& state) {
  const char* node = std::getenv("NODE") != nullptr ? std::getenv("NODE") : "/usr/bin/node";
  const std::string wasm = CINDERVAULT_WASM_SIM_PATH;
  if (access(wasm.c_str(), R_OK) != 0 || access(node, X_OK) != 0) {
    state.SkipWithError(
        ("no wasm simulator at " + wasm + " (build the wasm-headless preset)").c_str());
    return;
  }
  const std::string keys = each_keys();
  const char* native[] = {CINDERVAULT_SIM_PATH, "play", "--seed", "1", "--each", "--keys",
                          keys.c_str(),         nullptr};
  const char* web[] = {node,     wasm.c_str(), "play",       "--seed", "1",
                       "--each", "--keys",     keys.c_str(), nullptr};
  // Node's own start and the compiling of the module come before any of the
  // simulator's work; `--version` measures them, to be taken off.
  const char* native_start[] = {CINDERVAULT_SIM_PATH, "--version", nullptr};
  const char* web_start[] = {node, wasm.c_str(), "--version", nullptr};
  std::vector<double> native_cpu;
  std::vector<double> wasm_cpu;
  std::vector<double> native_work;
  std::vector<double> wasm_work;
  int round = 0;
  for (auto _ : state) {
    const auto [a, b] = run_pair(round++, native, web);
    const Child a0 = run_child(native_start, Stderr::Keep);
    const Child b0 = run_child(web_start, Stderr::Keep);
    if (!a.ok || !b.ok || !a0.ok || !b0.ok) {
      state.SkipWithError("a run failed");
      return;
    }
    native_cpu.push_back(a.cpu_seconds);
    wasm_cpu.push_back(b.cpu_seconds);
    native_work.push_back(a.cpu_seconds - a0.cpu_seconds);
    wasm_work.push_back(b.cpu_seconds - b0.cpu_seconds);
    state.SetIterationTime(b.seconds);
  }
  const double ratio = median(wasm_cpu) / median(native_cpu);
  const double work_ratio = median(wasm_work) / median(native_work);
  state.counters["wasm_to_native_cpu"] = ratio;
  state.counters["wasm_to_native_work"] = work_ratio;
  std::printf(
      "simulator, play --each of 2,000 keys: native %.0f ms CPU, wasm under Node %.0f ms CPU, "
      "ratio %.1f; beyond start-up (less --version's CPU) native %.0f ms, wasm %.0f ms, ratio "
      "%.1f (target 2.5 at most); medians of %zu rounds\n",
      median(native_cpu) * 1000.0, median(wasm_cpu) * 1000.0, ratio, median(native_work) * 1000.0,
      median(wasm_work) * 1000.0, work_ratio, native_cpu.size());
}
BENCHMARK(BM_WasmAgainstNative)
    ->Iterations(kOutputRounds)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// A million moves, waits, pick-ups and descents: the rules' own cost, one
// state printed at the end.
std::string long_play_keys() {
  std::string keys;
  unsigned state = 54321;
  while (keys.size() < 1'000'000) {
    state = state * 1103515245u + 12345u;
    keys += "wasd.,>"[(state >> 16) % 7];
  }
  return keys;
}

void BM_WasmAgainstNativeLongPlay(benchmark::State& state) {
  const char* node = std::getenv("NODE") != nullptr ? std::getenv("NODE") : "/usr/bin/node";
  const std::string wasm = CINDERVAULT_WASM_SIM_PATH;
  if (access(wasm.c_str(), R_OK) != 0 || access(node, X_OK) != 0) {
    state.SkipWithError(
        ("no wasm simulator at " + wasm + " (build the wasm-headless preset)").c_str());
    return;
  }
  const std::string keys_path = temp_path("long_play_keys.txt");
  {
    std::FILE* file = std::fopen(keys_path.c_str(), "wb");
    const std::string keys = long_play_keys();
    const bool written =
        file != nullptr && std::fwrite(keys.data(), 1, keys.size(), file) == keys.size();
    const bool closed = file != nullptr && std::fclose(file) == 0;
    if (!written || !closed) {
      std::remove(keys_path.c_str());
      state.SkipWithError("cannot write the keys file");
      return;
    }
  }
  const char* native[] = {CINDERVAULT_SIM_PATH, "play", "--seed", "1", "--keys-file",
                          keys_path.c_str(),    nullptr};
  const char* web[] = {node,          wasm.c_str(),      "play", "--seed", "1",
                       "--keys-file", keys_path.c_str(), nullptr};
  std::vector<double> native_cpu;
  std::vector<double> wasm_cpu;
  int round = 0;
  for (auto _ : state) {
    const auto [a, b] = run_pair(round++, native, web);
    if (!a.ok || !b.ok) {
      state.SkipWithError("a run failed");
      break;
    }
    native_cpu.push_back(a.cpu_seconds);
    wasm_cpu.push_back(b.cpu_seconds);
    state.SetIterationTime(b.seconds);
  }
  std::remove(keys_path.c_str());
  if (native_cpu.empty()) return;
  const double ratio = median(wasm_cpu) / median(native_cpu);
  state.counters["wasm_to_native_cpu"] = ratio;
  std::printf(
      "simulator, play of 1,000,000 keys: native %.0f ms CPU, wasm under Node %.0f ms CPU, ratio "
      "%.1f (target 2.5 at most); medians of %zu rounds\n",
      median(native_cpu) * 1000.0, median(wasm_cpu) * 1000.0, ratio, native_cpu.size());
}
BENCHMARK(BM_WasmAgainstNativeLongPlay)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace output_bench
