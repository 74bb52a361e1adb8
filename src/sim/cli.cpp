// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include "cindervault/sim/cli.hpp"

#include <charconv>
#include <limits>

#include "keys.hpp"

namespace cinder::sim {
namespace {

constexpr std::string_view kUsage =
    "Usage:\n"
    "  cindervault-sim play     --seed N [--debug] [--keys KEYS] [--each]\n"
    "  cindervault-sim generate --seed N --depth D [--slots ITEM[,ITEM]]\n"
    "  cindervault-sim --help\n"
    "  cindervault-sim --version\n"
    "\n"
    "Runs the rules of Cindervault without a window and prints the world as JSON.\n"
    "\n"
    "play      creates a world seeded with N and plays the keys, one per frame\n"
    "generate  builds one level of depth D from a random source seeded with N\n"
    "\n"
    "  --seed N      a decimal number from 0 to 18446744073709551615\n"
    "  --debug       debug mode: Wait heals past the maximum, 1 2 3 spawn monsters\n"
    "  --keys KEYS   one character a key: w/k up, s/j down, d/l right, a/h left,\n"
    "                ',' pick up, '.' or space wait, '>' descend,\n"
    "                1 2 3 (with --debug) a skeleton, zombie or dragon at (5, 5)\n"
    "  --each        print the state after creation and after every key (JSON Lines)\n"
    "  --depth D     the level number, a signed 32-bit decimal number\n"
    "  --slots LIST  the held items, comma-separated, slot 0 first: Sword, Scythe,\n"
    "                Hammer, Dagger, Shield, Garlic, Stopwatch (tick),\n"
    "                Stopwatch (tock), Apple\n";

// Reads a whole string as a decimal number of type T; no sign for unsigned
// types, no spaces, nothing after the digits.
template <typename T>
std::optional<T> parse_decimal(std::string_view text) {
  if (text.empty()) return std::nullopt;
  if (text.front() == '+') return std::nullopt;
  if constexpr (std::numeric_limits<T>::is_signed) {
    if (text.size() == 1 && text.front() == '-') return std::nullopt;
  } else {
    if (text.front() == '-') return std::nullopt;
  }
  T value{};
  const char* first = text.data();
  const char* last = text.data() + text.size();
  auto [end, error] = std::from_chars(first, last, value, 10);
  if (error != std::errc{} || end != last) return std::nullopt;
  return value;
}

// How much of an argument a message shows, in printed characters.
constexpr std::size_t kMaxQuotedLength = 80;

// One byte as it appears inside a quoted argument: printable ASCII as it is,
// the common control characters by their C names, anything else (other
// control bytes, DEL, every byte of a non-ASCII character) as \xHH.
std::string escaped_byte(unsigned char byte) {
  switch (byte) {
    case '\t':
      return "\\t";
    case '\n':
      return "\\n";
    case '\r':
      return "\\r";
    default:
      break;
  }
  if (byte >= 0x20 && byte < 0x7f) return std::string(1, static_cast<char>(byte));
  constexpr std::string_view kHex = "0123456789abcdef";
  return {'\\', 'x', kHex[static_cast<std::size_t>(byte / 16)],
          kHex[static_cast<std::size_t>(byte % 16)]};
}

// An argument as a message quotes it. The message is one line on a terminal,
// whatever the argument holds, so nothing in it is printed raw but printable
// ASCII; a very long argument is cut after its first characters and its
// length is said instead.
std::string quoted(std::string_view text) {
  std::string shown;
  std::size_t used = 0;
  for (; used < text.size(); ++used) {
    const std::string piece = escaped_byte(static_cast<unsigned char>(text[used]));
    if (shown.size() + piece.size() > kMaxQuotedLength) break;
    shown += piece;
  }
  if (used == text.size()) return "'" + shown + "'";
  return "'" + shown + "'... (" + std::to_string(text.size()) + " bytes)";
}

Failure<UsageError> fail(std::string message) {
  return Failure{UsageError{std::move(message)}};
}

Failure<UsageError> given_twice(std::string_view option) {
  return fail(std::string(option) + " is given more than once");
}

// The option value after `args[i]`, or nothing when the option ends the line.
std::optional<std::string_view> value_after(std::span<const std::string_view> args,
                                            std::size_t& i) {
  if (i + 1 >= args.size()) return std::nullopt;
  ++i;
  return args[i];
}

using Slots = std::array<std::optional<ItemKind>, 2>;

Result<Slots, UsageError> parse_slots(std::string_view text) {
  Slots slots{};
  if (text.empty()) return slots;
  std::size_t slot = 0;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = text.find(',', start);
    const std::string_view name = text.substr(
        start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
    if (slot >= slots.size()) {
      return fail("--slots takes at most two items, got " + quoted(text));
    }
    const std::optional<ItemKind> item = parse_item_name(name);
    if (!item) {
      return fail("unknown item name " + quoted(name) +
                  " in --slots (expected Sword, Scythe, Hammer, Dagger, Shield, Garlic, "
                  "Stopwatch (tick), Stopwatch (tock) or Apple)");
    }
    slots[slot++] = item;
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return slots;
}

// Options shared by both commands, collected before the command checks them.
struct Options {
  std::optional<std::uint64_t> seed;
  std::optional<std::int32_t> depth;
  std::optional<std::string_view> keys;
  std::optional<std::string_view> slots;
  bool debug = false;
  bool each = false;
};

Result<Request, UsageError> parse_play(const Options& options) {
  if (!options.seed) return fail("play needs --seed N");
  if (options.depth) return fail("--depth is an option of generate, not of play");
  if (options.slots) return fail("--slots is an option of generate, not of play");
  PlayRequest play;
  play.seed = *options.seed;
  play.debug = options.debug;
  play.each = options.each;
  if (options.keys) {
    for (const char c : *options.keys) {
      if (!key_from_char(c)) {
        return fail("unknown key character " + quoted(std::string_view(&c, 1)) + " in --keys");
      }
    }
    play.keys = std::string(*options.keys);
  }
  return play;
}

Result<Request, UsageError> parse_generate(const Options& options) {
  if (!options.seed) return fail("generate needs --seed N");
  if (!options.depth) return fail("generate needs --depth D");
  if (options.debug) return fail("--debug is an option of play, not of generate");
  if (options.keys) return fail("--keys is an option of play, not of generate");
  if (options.each) return fail("--each is an option of play, not of generate");
  GenerateRequest generate;
  generate.seed = *options.seed;
  generate.depth = *options.depth;
  if (options.slots) {
    Result<Slots, UsageError> slots = parse_slots(*options.slots);
    if (!slots) return Failure{std::move(slots).error()};
    generate.slots = *slots;
  }
  return generate;
}

}  // namespace

std::string_view usage_text() {
  return kUsage;
}

std::optional<std::uint64_t> parse_seed(std::string_view text) {
  return parse_decimal<std::uint64_t>(text);
}

std::optional<std::int32_t> parse_depth(std::string_view text) {
  return parse_decimal<std::int32_t>(text);
}

std::optional<ItemKind> parse_item_name(std::string_view text) {
  for (const ItemKind kind : kAllItemKinds) {
    if (item_name(kind) == text) return kind;
  }
  return std::nullopt;
}

Result<Request, UsageError> parse_command_line(std::span<const std::string_view> args) {
  if (args.empty()) return fail("no command given (try --help)");
  const std::string_view command = args[0];
  if (command == "--help") return HelpRequest{};
  if (command == "--version") return VersionRequest{};
  if (command != "play" && command != "generate") {
    return fail("unknown command " + quoted(command) + " (expected play or generate)");
  }

  Options options;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string_view option = args[i];
    if (option == "--help") return HelpRequest{};
    if (option == "--seed") {
      if (options.seed) return given_twice(option);
      const auto value = value_after(args, i);
      if (!value) return fail("--seed needs a number");
      options.seed = parse_seed(*value);
      if (!options.seed) {
        return fail("--seed needs a decimal number from 0 to 18446744073709551615, got " +
                    quoted(*value));
      }
    } else if (option == "--depth") {
      if (options.depth) return given_twice(option);
      const auto value = value_after(args, i);
      if (!value) return fail("--depth needs a number");
      options.depth = parse_depth(*value);
      if (!options.depth) {
        return fail("--depth needs a decimal number from -2147483648 to 2147483647, got " +
                    quoted(*value));
      }
    } else if (option == "--keys") {
      if (options.keys) return given_twice(option);
      const auto value = value_after(args, i);
      if (!value) return fail("--keys needs a string of key characters");
      options.keys = *value;
    } else if (option == "--slots") {
      if (options.slots) return given_twice(option);
      const auto value = value_after(args, i);
      if (!value) return fail("--slots needs a list of item names");
      options.slots = *value;
    } else if (option == "--debug") {
      if (options.debug) return given_twice(option);
      options.debug = true;
    } else if (option == "--each") {
      if (options.each) return given_twice(option);
      options.each = true;
    } else {
      return fail("unknown option " + quoted(option) + " for " + std::string(command));
    }
  }
  return command == "play" ? parse_play(options) : parse_generate(options);
}

}  // namespace cinder::sim
