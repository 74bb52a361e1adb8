// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#pragma once

// The random tests' own source of choices (splitmix64), apart from the
// game's, so that a test's choices never move with a change to the rules.

#include <cstdint>

namespace cinder::testing {

struct Chooser {
  std::uint64_t state;
  std::uint64_t next() {
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30U)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27U)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31U);
  }
  // A choice in [0, n).
  std::uint64_t below(std::uint64_t n) { return next() % n; }
};

}  // namespace cinder::testing
