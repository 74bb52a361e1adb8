// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include "cindervault/core/generation/random.hpp"

#include <gtest/gtest.h>

#include <array>

namespace cinder {
namespace {

// Pins the random source down to exact numbers: how it is seeded, what it yields and how raw
// values are reduced to a range. Several tests advance a copy next to the source under test, which
// shows how many steps a draw took. The signed reduction is checked first alone on chosen raw
// values, then through roll_magnitude_below with a hand-made state.
TEST(RandomSource, FallbackSeedGivesKnownStateAndStream) {
  RandomSource rng = RandomSource::seeded(1234);
  EXPECT_EQ(rng.state, 0xf3adb728081a11c2ULL);
  EXPECT_EQ(rng.increment, 0x6b1b7c5e49ef66c7ULL);
  const std::array<std::uint32_t, 5> expected{3603292593U, 2407908998U, 2029561453U, 44527939U,
                                              821479460U};
  for (std::uint32_t value : expected)
    EXPECT_EQ(rng.next_u32(), value);
}

// A generator of this kind reaches its full period only with an odd increment, whatever the seed.
TEST(RandomSource, IncrementIsAlwaysOdd) {
  for (std::uint64_t seed : {0ULL, 1ULL, 2ULL, 1234ULL, 0xffffffffffffffffULL}) {
    EXPECT_EQ(RandomSource::seeded(seed).increment & 1U, 1U) << seed;
  }
}

TEST(RandomSource, EveryDrawTakesExactlyOneStep) {
  RandomSource reference = RandomSource::seeded(99);
  RandomSource rng = reference;
  // A roll below 1 can only give 0, yet it must still use up a step; skipping it would shift every
  // later draw.
  EXPECT_EQ(rng.roll_below(1), 0U);
  reference.next_u32();
  EXPECT_EQ(rng, reference);
  rng.roll_magnitude_below(6);
  reference.next_u32();
  EXPECT_EQ(rng, reference);
  rng.roll_below(100);
  reference.next_u32();
  EXPECT_EQ(rng, reference);
}

TEST(RandomSource, RollBelowIsThePlainRemainder) {
  RandomSource a = RandomSource::seeded(1234);
  RandomSource b = a;
  for (int k = 0; k < 20; ++k)
    EXPECT_EQ(a.roll_below(7), b.next_u32() % 7U);
}

struct MagnitudeCase {
  std::uint32_t raw;
  std::int32_t n;
  std::int32_t expected;
};

class MagnitudeRemainder : public ::testing::TestWithParam<MagnitudeCase> {};

// The raw value is read as signed: 0xFFFFFFF9 is -7, its magnitude 7, and 7 % 6 = 1. For
// 0x80000000 the magnitude wraps back to -2147483648, and the truncating remainder by 6 is -2.
TEST_P(MagnitudeRemainder, WrapsTheMagnitudeAndTruncates) {
  const MagnitudeCase c = GetParam();
  EXPECT_EQ(magnitude_remainder(c.raw, c.n), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MagnitudeRemainder,
    ::testing::Values(MagnitudeCase{0x80000000U, 6, -2}, MagnitudeCase{0x80000000U, 2, 0},
                      MagnitudeCase{0xFFFFFFFFU, 6, 1}, MagnitudeCase{0xFFFFFFFFU, 2, 1},
                      MagnitudeCase{0x7FFFFFFFU, 6, 1}, MagnitudeCase{0xFFFFFFF9U, 6, 1},  // -7
                      MagnitudeCase{0U, 6, 0}, MagnitudeCase{11U, 6, 5}));

TEST(RandomSource, RollMagnitudeBelowReducesTheNextRawValue) {
  // A state with rotation 0 whose xorshift leaves only the top bit: its
  // output is 0x80000000, the one value whose magnitude stays negative.
  const std::uint64_t state = (1ULL << 58) | (1ULL << 40);
  // Shifting the state right by 18 moves bit 58 to bit 40, where the xor cancels it. Bit 58 itself
  // then lands on bit 31 after the shift by 27.
  ASSERT_EQ(pcg_output(state), 0x80000000U);
  // The first draw comes from the state before it advances, so the increment does not affect it.
  RandomSource rng{state, 1};
  EXPECT_EQ(rng.roll_magnitude_below(6), -2);
}

TEST(RandomSource, WallClockSeedIsWholeSecondsSinceTheEpoch) {
  const std::uint64_t seed = seed_from_wall_clock();
  // Any day after this code was written and before the year 2200.
  EXPECT_GT(seed, 1'600'000'000ULL);
  // A clock read in milliseconds would overshoot this bound.
  EXPECT_LT(seed, 7'258'118'400ULL);
}

}  // namespace
}  // namespace cinder
