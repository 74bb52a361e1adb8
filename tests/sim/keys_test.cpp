// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// The simulator's usage text names every key character of the key table
// (the simulator reads its keys from that table).
#include <gtest/gtest.h>

#include <cctype>
#include <regex>
#include <string>

#include "cindervault/game/key_bindings.hpp"
#include "cindervault/sim/cli.hpp"

namespace cinder::sim {
namespace {

// How the usage text writes a key character: a letter or a digit as a word
// of its own ("w/k up", "1 2 3"), a sign in quotes (',' pick up), the space
// bar as the word "space".
std::regex written(char c) {
  if (c == ' ') return std::regex(R"(\bspace\b)");
  const std::string escaped = std::string("\\") + c;
  if (std::isalnum(static_cast<unsigned char>(c)) != 0) {
    return std::regex("(^|[^A-Za-z0-9-])" + std::string(1, c) + "([^A-Za-z0-9]|$)");
  }
  return std::regex("'" + escaped + "'");
}

TEST(SimKeys, TheUsageTextNamesEveryKeyCharacterOfTheTable) {
  const std::string usage(usage_text());
  for (const game::KeyBinding& binding : game::kKeyBindings) {
    if (binding.sim_character == '\0') continue;
    EXPECT_TRUE(std::regex_search(usage, written(binding.sim_character)))
        << "the usage text does not name the key character '" << binding.sim_character << "' ("
        << binding.key << ")";
  }
}

}  // namespace
}  // namespace cinder::sim
