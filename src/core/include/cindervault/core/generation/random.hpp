// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#pragma once

// The run's one pseudo-random source: PCG32 (64-bit LCG state, XSH-RR output).
// Only the level generator draws from it; everything after a level is built
// is deterministic.

#include <cstdint>

namespace cinder {

struct RandomSource {
  std::uint64_t state;      // current LCG state
  std::uint64_t increment;  // LCG stream constant, always odd

  // Expands a 64-bit seed into a generator, so that one seed always builds
  // the same levels.
  static RandomSource seeded(std::uint64_t seed);

  // One PCG32 step; the value comes from the state before the step.
  std::uint32_t next_u32();
  // One step reduced by the unsigned remainder (value mod n); n 0 gives 0.
  std::uint32_t roll_below(std::uint32_t n);
  // One step read as a signed value, its magnitude taken with wrap-around
  // (so -2^31 stays negative), then the truncating remainder by n. The
  // result is 0 .. n-1, except -(2^31 mod n) for the raw value 0x80000000.
  std::int32_t roll_magnitude_below(std::int32_t n);

  friend bool operator==(const RandomSource&, const RandomSource&) = default;
};

// The PCG XSH-RR output permutation of one state word.
std::uint32_t pcg_output(std::uint64_t state);

// The reduction of roll_magnitude_below applied to a raw 32-bit draw.
std::int32_t magnitude_remainder(std::uint32_t raw, std::int32_t n);

// Whole seconds since the Unix epoch on the wall clock; 1234 before the epoch.
std::uint64_t seed_from_wall_clock();

}  // namespace cinder
