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

// `play --seed N [--debug] [--keys KEYS | --keys-file PATH] [--each]`
struct PlayRequest {
  std::uint64_t seed = 0;
  bool debug = false;
  std::string keys;                      // already checked: every character is a known key
  std::optional<std::string> keys_file;  // instead of `keys`: read when the play starts; "-" is
                                         // standard input
  bool each = false;
};

// The window's logical size, in whole pixels, for `frames`.
struct WindowSize {
  std::int32_t width = 800;
  std::int32_t height = 600;
  friend bool operator==(const WindowSize&, const WindowSize&) = default;
};

// `frames --seed N [--debug] [--keys KEYS | --keys-file PATH] [--size WxH]
// [--scale S] [--dt SECONDS]`
struct FramesRequest {
  std::uint64_t seed = 0;
  bool debug = false;
  std::string keys;                      // already checked: every character is a key or '_'
  std::optional<std::string> keys_file;  // as for play
  WindowSize size;
  float scale = 1.0f;  // device pixels per logical pixel; positive
  float dt = 0.016f;   // seconds between frames after the first; not negative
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

using Request =
    std::variant<PlayRequest, GenerateRequest, FramesRequest, HelpRequest, VersionRequest>;

// `args` excludes the program name.
[[nodiscard]] Result<Request, UsageError> parse_command_line(
    std::span<const std::string_view> args);

// The text printed by `--help`.
[[nodiscard]] std::string_view usage_text();

// Parsers for the individual values; exposed for tests.
[[nodiscard]] std::optional<std::uint64_t> parse_seed(std::string_view text);
[[nodiscard]] std::optional<std::int32_t> parse_depth(std::string_view text);
[[nodiscard]] std::optional<ItemKind> parse_item_name(std::string_view text);
// `WxH`, each a decimal number from 1 to kMaxWindowSide.
[[nodiscard]] std::optional<WindowSize> parse_window_size(std::string_view text);
// A plain decimal (digits, optionally a point and more digits) as the
// nearest float; nothing when it is not finite.
[[nodiscard]] std::optional<float> parse_decimal_float(std::string_view text);

inline constexpr std::int32_t kMaxWindowSide = 65535;

// The key character of `frames` for a frame in which no key is pressed.
inline constexpr char kNoKey = '_';

}  // namespace cinder::sim
