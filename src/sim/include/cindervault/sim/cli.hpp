// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// The simulator's command line: parsing it into a request, or into one clear
// complaint about what is wrong with it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "cindervault/base/result.hpp"
#include "cindervault/core/world/types.hpp"

namespace cinder::sim {

// `play --seed N [--debug] [--keys KEYS] [--each]`
struct PlayRequest {
  std::uint64_t seed = 0;
  bool debug = false;
  std::string keys;  // already checked: every character is a known key
  bool each = false;
};

// `generate --seed N --depth D [--slots ITEM[,ITEM]]`
struct GenerateRequest {
  std::uint64_t seed = 0;
  std::int32_t depth = 0;
  std::array<std::optional<ItemKind>, 2> slots{};
};

struct HelpRequest {};

// `--version`: the program's name and the project's version.
struct VersionRequest {};

// What is wrong with the command line, worded for the user.
struct UsageError {
  std::string message;
};

using Request = std::variant<PlayRequest, GenerateRequest, HelpRequest, VersionRequest>;

// `args` excludes the program name.
[[nodiscard]] Result<Request, UsageError> parse_command_line(
    std::span<const std::string_view> args);

// The text printed by `--help`.
[[nodiscard]] std::string_view usage_text();

// Parsers for the individual values; exposed for tests.
[[nodiscard]] std::optional<std::uint64_t> parse_seed(std::string_view text);
[[nodiscard]] std::optional<std::int32_t> parse_depth(std::string_view text);
[[nodiscard]] std::optional<ItemKind> parse_item_name(std::string_view text);

}  // namespace cinder::sim
