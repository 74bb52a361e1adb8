// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// The simulator's float text is std::to_chars' shortest form, byte for byte,
// here where the standard library has one to compare with.
#include "cindervault/sim/float_text.hpp"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace cinder::sim::float_text_test {
namespace {

std::string ours(float value) {
  std::array<char, kFloatTextBytes> text{};
  return {text.data(), write_shortest_float(value, text.data())};
}

std::string standard(float value) {
  std::array<char, 64> text{};
  const auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), value);
  EXPECT_EQ(error, std::errc{});
  return {text.data(), end};
}

float from_bits(std::uint32_t bits) {
  float value = 0.0f;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

TEST(FloatText, TheValuesFramesPrintAreWrittenAsToChars) {
  const float values[] = {
      0.0f,         -0.0f,   1.0f,     48.0f,           0.2f,   0.05f,       0.016f,    1.2566371f,
      0.055555556f, -0.75f,  -418.68f, 116.639984f,     1e7f,   10000.0f,    100000.0f, 123456.0f,
      1e-5f,        0.0001f, 3.4e38f,  1.17549435e-38f, 1e-45f, 16777216.0f, 0.3f,      2.5e-7f};
  for (const float value : values)
    EXPECT_EQ(ours(value), standard(value)) << standard(value);
}

TEST(FloatText, EveryPowerOfTwoAndItsNeighboursAreWrittenAsToChars) {
  // At a power of two the floats below lie twice as close as those above,
  // where a shortest text is easiest to get wrong.
  for (int exponent = -149; exponent <= 127; ++exponent) {
    const float power = std::ldexp(1.0f, exponent);
    for (const float value :
         {power, std::nextafter(power, 0.0f), std::nextafter(power, 1e38f), -power}) {
      if (!std::isfinite(value)) continue;
      ASSERT_EQ(ours(value), standard(value)) << standard(value);
    }
  }
}

TEST(FloatText, RandomFloatsAreWrittenAsToChars) {
  std::mt19937 random(20261217);
  for (int i = 0; i < 200'000; ++i) {
    const float value = from_bits(static_cast<std::uint32_t>(random()));
    if (!std::isfinite(value)) continue;
    ASSERT_EQ(ours(value), standard(value)) << standard(value);
  }
  // Values of the screen: a few thousand pixels with fractions.
  std::uniform_real_distribution<float> pixels(-5000.0f, 5000.0f);
  for (int i = 0; i < 200'000; ++i) {
    const float value = pixels(random);
    ASSERT_EQ(ours(value), standard(value)) << standard(value);
  }
}

}  // namespace
}  // namespace cinder::sim::float_text_test
