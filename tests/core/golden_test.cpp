// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// Golden digests of generated levels for fixed seeds, depths and held
// items. They were checked against the generation rules by an independent
// model before being committed; any change to the generator's draws or
// order shows up here. Set CINDERVAULT_UPDATE_GOLDEN=1 to rewrite them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>

#include "cindervault/core/generation/generator.hpp"
#include "cindervault/test_support/files.hpp"
#include "test_world.hpp"

namespace cinder {
namespace {

struct GoldenCase {
  std::uint64_t seed;
  std::int32_t depth;
  std::array<std::optional<ItemKind>, 2> slots;
  const char* file;
};

// How a failing case is named in the test's output.
void PrintTo(const GoldenCase& c, std::ostream* out) {
  *out << "seed " << c.seed << ", depth " << c.depth << ", slots [";
  for (std::size_t i = 0; i < c.slots.size(); ++i) {
    if (i > 0) *out << ", ";
    *out << (c.slots[i] ? item_name(*c.slots[i]) : "empty");
  }
  *out << "], " << c.file;
}

class GoldenLevel : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenLevel, MatchesItsDigest) {
  const GoldenCase c = GetParam();
  RandomSource rng = RandomSource::seeded(c.seed);
  const GeneratedLevel level = generate(rng, c.depth, c.slots);
  const std::string actual = testing::digest(level, rng);
  const std::filesystem::path path = std::filesystem::path(CINDERVAULT_GOLDEN_DIR) / c.file;

  if (std::getenv("CINDERVAULT_UPDATE_GOLDEN") != nullptr) {
    std::ofstream(path) << actual;
    GTEST_SKIP() << "rewrote " << path;
  }
  const std::optional<std::string> expected = test_support::read_text_file(path);
  ASSERT_TRUE(expected) << "missing " << path;
  EXPECT_EQ(actual, *expected);
}

INSTANTIATE_TEST_SUITE_P(Levels, GoldenLevel,
                         ::testing::Values(GoldenCase{1234, 1, {}, "seed1234-depth1.txt"},
                                           GoldenCase{1234, 2, {}, "seed1234-depth2.txt"},
                                           GoldenCase{1234, 3, {}, "seed1234-depth3.txt"},
                                           GoldenCase{1234, 4, {}, "seed1234-depth4.txt"},
                                           GoldenCase{42,
                                                      4,
                                                      {ItemKind::Sword, ItemKind::StopwatchTick},
                                                      "seed42-depth4-sword-tick.txt"},
                                           GoldenCase{7, 5, {}, "seed7-depth5.txt"},
                                           GoldenCase{1700000000,
                                                      3,
                                                      {ItemKind::Hammer, ItemKind::Dagger},
                                                      "seed1700000000-depth3-hammer-dagger.txt"},
                                           GoldenCase{0, 0, {}, "seed0-depth0.txt"}));

}  // namespace
}  // namespace cinder
