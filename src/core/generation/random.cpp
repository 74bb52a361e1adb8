// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include "cindervault/core/generation/random.hpp"

#include <array>
#include <chrono>
#include <cstddef>
#include <limits>

namespace cinder {
namespace {

// The LCG multiplier of PCG32.
constexpr std::uint64_t kMultiplier = 0x5851f42d4c957f2dULL;
// The increment used only while a seed is expanded.
constexpr std::uint64_t kSeedingIncrement = 0xa17654e46fbe17f3ULL;
// The seed used when the wall clock reads before the epoch.
constexpr std::uint64_t kFallbackSeed = 1234;

std::uint64_t read_le64(const std::array<std::uint8_t, 16>& block, std::size_t offset) {
  std::uint64_t value = 0;
  for (std::size_t k = 0; k < 8; ++k) {
    value |= static_cast<std::uint64_t>(block[offset + k]) << (8 * k);
  }
  return value;
}

}  // namespace

std::uint32_t pcg_output(std::uint64_t state) {
  const auto xorshifted = static_cast<std::uint32_t>(((state >> 18U) ^ state) >> 27U);
  const auto rot = static_cast<std::uint32_t>(state >> 59U);
  return (xorshifted >> rot) | (xorshifted << ((32U - rot) & 31U));
}

RandomSource RandomSource::seeded(std::uint64_t seed) {
  // Four outputs of a throwaway stream fill a 16-byte block, read back as
  // two little-endian words: the start state and the stream.
  std::array<std::uint8_t, 16> block{};
  std::uint64_t t = seed;
  for (std::size_t i = 0; i < 4; ++i) {
    t = t * kMultiplier + kSeedingIncrement;
    const std::uint32_t word = pcg_output(t);
    for (std::size_t k = 0; k < 4; ++k) {
      block[4 * i + k] = static_cast<std::uint8_t>(word >> (8 * k));
    }
  }
  const std::uint64_t a = read_le64(block, 0);
  const std::uint64_t b = read_le64(block, 8);
  RandomSource rng{0, b | 1U};
  rng.state = (a + rng.increment) * kMultiplier + rng.increment;
  return rng;
}

std::uint32_t RandomSource::next_u32() {
  const std::uint64_t old = state;
  state = old * kMultiplier + increment;
  return pcg_output(old);
}

std::uint32_t RandomSource::roll_below(std::uint32_t n) {
  const std::uint32_t value = next_u32();
  return n == 0 ? 0 : value % n;
}

std::int32_t magnitude_remainder(std::uint32_t raw, std::int32_t n) {
  const auto v = static_cast<std::int32_t>(raw);
  // The magnitude wraps: -2^31 has no positive counterpart and stays as is.
  const std::int32_t magnitude =
      v == std::numeric_limits<std::int32_t>::min() ? v : (v < 0 ? -v : v);
  if (n == 0 || n == -1) return 0;  // no remainder to take; -1 would overflow
  return magnitude % n;
}

std::int32_t RandomSource::roll_magnitude_below(std::int32_t n) {
  return magnitude_remainder(next_u32(), n);
}

std::uint64_t seed_from_wall_clock() {
  const auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
  if (since_epoch < std::chrono::system_clock::duration::zero()) return kFallbackSeed;
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(since_epoch).count();
  return static_cast<std::uint64_t>(seconds);
}

}  // namespace cinder
