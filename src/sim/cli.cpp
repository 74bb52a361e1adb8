// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include "cindervault/sim/cli.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "key_reader.hpp"

namespace cinder::sim {
namespace {

// Turns the command line into a typed request or a usage error, and does none of the work asked
// for. parse_command_line() collects the options into Options, converting numbers and refusing
// repeats as it goes. The parser for the command then decides which options it needs, takes or
// refuses, checks the keys or slots and fills in the request. Errors travel back as UsageError
// results, and argument text that was not recognised passes through quoted() on its way into a
// message. Views in Options point into the caller's arguments; keys and file names are copied into
// strings for the request.
constexpr std::string_view kUsage =
    "Usage:\n"
    "  cindervault-sim play     --seed N [--debug] [--keys KEYS | --keys-file PATH] [--each]\n"
    "  cindervault-sim generate --seed N --depth D [--slots ITEM[,ITEM]]\n"
    "  cindervault-sim frames   --seed N [--debug] [--keys KEYS | --keys-file PATH]\n"
    "                           [--size WxH] [--scale S] [--dt SECONDS]\n"
    "  cindervault-sim --help\n"
    "  cindervault-sim --version\n"
    "\n"
    "Runs the rules of Cindervault without a window and prints the world as JSON.\n"
    "\n"
    "play      creates a world seeded with N and plays the keys, one per frame\n"
    "generate  builds one level of depth D from a random source seeded with N\n"
    "frames    plays the keys one per frame as the game's window does and prints\n"
    "          every drawing call of each frame, the map and the panels (JSON Lines)\n"
    "\n"
    "  --seed N          a decimal number from 0 to 18446744073709551615\n"
    "  --debug           debug mode: Wait heals past the maximum, 1 2 3 spawn monsters;\n"
    "                    frames draws every room and the debug box\n"
    "  --keys KEYS       one character a key: w/k up, s/j down, d/l right, a/h left,\n"
    "                    ',' pick up, '.' or space wait, '>' descend,\n"
    "                    1 2 3 (with --debug) a skeleton, zombie or dragon at (5, 5);\n"
    "                    frames also takes '_', a frame with no key\n"
    "  --keys-file PATH  the keys read from a file ('-': standard input), line feeds\n"
    "                    and carriage returns ignored\n"
    "  --each            print the state after creation and after every key (JSON Lines)\n"
    "  --depth D         the level number, a signed 32-bit decimal number\n"
    "  --slots LIST      the held items, comma-separated, slot 0 first: Sword, Scythe,\n"
    "                    Hammer, Dagger, Shield, Garlic, Stopwatch (tick),\n"
    "                    Stopwatch (tock), Apple\n"
    "  --size WxH        the window's logical size in pixels (default 800x600)\n"
    "  --scale S         device pixels per logical pixel (default 1)\n"
    "  --dt SECONDS      the time every frame after the first takes (default 0.016)\n";

// Reads a whole string as a decimal number of type T; no sign for unsigned
// types, no spaces, nothing after the digits.
template <typename T>
std::optional<T> parse_decimal(std::string_view text) {
  if (text.empty()) return std::nullopt;
  // from_chars would refuse these signs as well; the checks state the rule ahead of it.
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
  // from_chars reports success when it stops at a non-digit, so the end must be compared too:
  // "12x" stops at the x. A value too large for T sets the error instead of wrapping, as
  // 4294967296 does for a 32-bit T.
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
  // Compared by number rather than with isprint, so the locale has no say.
  if (byte >= 0x20 && byte < 0x7f) return std::string(1, static_cast<char>(byte));
  constexpr std::string_view kHex = "0123456789abcdef";
  // Two digits, high half first: byte 195 is 12 * 16 + 3 and becomes \xc3.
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
    // Pieces go in whole, so an escape is not cut in half. The limit counts printed characters: of
    // 30 non-ASCII bytes, at four characters each, 20 are shown and then the length of 30 bytes.
    if (shown.size() + piece.size() > kMaxQuotedLength) break;
    shown += piece;
  }
  // Reached only when everything fitted; an empty argument shows as a bare pair of quotes.
  if (used == text.size()) return "'" + shown + "'";
  return "'" + shown + "'... (" + std::to_string(text.size()) + " bytes)";
}

// The Failure converts to a Result of any value type used here, so parsers returning slots, keys
// or a request can all return it directly.
Failure<UsageError> fail(std::string message) {
  return Failure{UsageError{std::move(message)}};
}

// Callers pass an option name they have already matched, so it needs no quoting.
Failure<UsageError> given_twice(std::string_view option) {
  return fail(std::string(option) + " is given more than once");
}

// The option value after `args[i]`, or nothing when the option ends the line.
std::optional<std::string_view> value_after(std::span<const std::string_view> args,
                                            std::size_t& i) {
  // Moves `i` onto the value, so the caller's loop steps past it. The value is taken as it stands
  // even if it looks like an option: "--keys-file --debug" names a file "--debug".
  if (i + 1 >= args.size()) return std::nullopt;
  ++i;
  return args[i];
}

using Slots = std::array<std::optional<ItemKind>, 2>;

// Fills the slots from left to right: "Sword,Apple" sets both, "Sword" leaves slot 1 empty, and
// empty text leaves both empty. Spaces are not trimmed, and a comma at the end starts another,
// empty name.
Result<Slots, UsageError> parse_slots(std::string_view text) {
  Slots slots{};
  if (text.empty()) return slots;
  std::size_t slot = 0;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = text.find(',', start);
    const std::string_view name = text.substr(
        start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
    // Tested before the name is looked up, so a third item is reported as one too many even if its
    // name is unknown.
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
  // An empty optional means the option was not given. The repeat check and the commands' own
  // checks rely on that, so defaults must not be filled in here.
  std::optional<std::uint64_t> seed;
  std::optional<std::int32_t> depth;
  // Keys and slots stay raw text until the command is known, because play and frames test their
  // keys with different functions and only generate reads slots.
  std::optional<std::string_view> keys;
  std::optional<std::string_view> keys_file;
  std::optional<std::string_view> slots;
  std::optional<WindowSize> size;
  std::optional<float> scale;
  std::optional<float> dt;
  bool debug = false;
  bool each = false;
};

// The keys of --keys, each checked against `is_key`; `option` names them
// in the complaint.
Result<std::string, UsageError> checked_keys(std::string_view keys, bool (*is_key)(char)) {
  for (const char c : keys) {
    if (!is_key(c)) {
      // Keys are tested byte by byte, and the message shows just the first one refused; a byte of
      // a non-ASCII character appears as \xHH.
      return fail("unknown key character " + quoted(std::string_view(&c, 1)) + " in --keys");
    }
  }
  return std::string(keys);
}

// The options only `frames` takes, named for the complaint when another
// command is given one.
std::optional<std::string_view> frames_only_option(const Options& options) {
  // With several of them given, only the first in this order is named.
  if (options.size) return "--size";
  if (options.scale) return "--scale";
  if (options.dt) return "--dt";
  return std::nullopt;
}

// Looks for a missing seed first, then for options of other commands, then for the clash of the
// two key sources; the first problem found is the one reported. A key file is only named in the
// request, not opened, so its contents are not checked here.
Result<Request, UsageError> parse_play(const Options& options) {
  if (!options.seed) return fail("play needs --seed N");
  if (options.depth) return fail("--depth is an option of generate, not of play");
  if (options.slots) return fail("--slots is an option of generate, not of play");
  if (const auto option = frames_only_option(options)) {
    return fail(std::string(*option) + " is an option of frames, not of play");
  }
  if (options.keys && options.keys_file) return fail("--keys and --keys-file exclude each other");
  PlayRequest play;
  play.seed = *options.seed;
  play.debug = options.debug;
  play.each = options.each;
  if (options.keys) {
    Result<std::string, UsageError> keys = checked_keys(*options.keys, is_play_key);
    // The error is rewrapped because the Result of a string and the Result of a Request are
    // different types.
    if (!keys) return Failure{std::move(keys).error()};
    play.keys = std::move(*keys);
  }
  if (options.keys_file) play.keys_file = std::string(*options.keys_file);
  return play;
}

// Goes through the same stages as parse_play(), but refuses --each and tests the keys with
// is_frames_key. A change to the handling of seed, debug or keys usually belongs in both.
Result<Request, UsageError> parse_frames(const Options& options) {
  if (!options.seed) return fail("frames needs --seed N");
  if (options.depth) return fail("--depth is an option of generate, not of frames");
  if (options.slots) return fail("--slots is an option of generate, not of frames");
  if (options.each) return fail("--each is an option of play, not of frames");
  if (options.keys && options.keys_file) return fail("--keys and --keys-file exclude each other");
  FramesRequest frames;
  frames.seed = *options.seed;
  frames.debug = options.debug;
  if (options.keys) {
    Result<std::string, UsageError> keys = checked_keys(*options.keys, is_frames_key);
    if (!keys) return Failure{std::move(keys).error()};
    frames.keys = std::move(*keys);
  }
  if (options.keys_file) frames.keys_file = std::string(*options.keys_file);
  // These three are copied only if given, so the defaults in force are the ones FramesRequest
  // starts with.
  if (options.size) frames.size = *options.size;
  if (options.scale) frames.scale = *options.scale;
  if (options.dt) frames.dt = *options.dt;
  return frames;
}

// Needs both a seed and a depth, and refuses everything to do with playing keys. Slot names are
// parsed only here, so a bad list given to play is reported as a misplaced option and not as an
// unknown item.
Result<Request, UsageError> parse_generate(const Options& options) {
  if (!options.seed) return fail("generate needs --seed N");
  if (!options.depth) return fail("generate needs --depth D");
  if (options.debug) return fail("--debug is an option of play, not of generate");
  if (options.keys) return fail("--keys is an option of play, not of generate");
  if (options.keys_file) return fail("--keys-file is an option of play, not of generate");
  if (options.each) return fail("--each is an option of play, not of generate");
  if (const auto option = frames_only_option(options)) {
    return fail(std::string(*option) + " is an option of frames, not of generate");
  }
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

// The view points at a constant, so it stays valid for the whole run.
std::string_view usage_text() {
  return kUsage;
}

// Takes the full unsigned 64-bit range. Leading zeros are allowed, so "007" is 7; a sign or a
// space gives nothing.
std::optional<std::uint64_t> parse_seed(std::string_view text) {
  return parse_decimal<std::uint64_t>(text);
}

// A minus is allowed here, so "-3" is a depth; "+3" and "2147483648" give nothing.
std::optional<std::int32_t> parse_depth(std::string_view text) {
  return parse_decimal<std::int32_t>(text);
}

// Splits at the first lower-case x: "800x600" gives 800 and 600. In "800x600x2" the height would
// be "600x2", which parse_decimal() refuses, as it does the empty width of "x600".
std::optional<WindowSize> parse_window_size(std::string_view text) {
  const std::size_t x = text.find('x');
  if (x == std::string_view::npos) return std::nullopt;
  const std::optional<std::int32_t> width = parse_decimal<std::int32_t>(text.substr(0, x));
  const std::optional<std::int32_t> height = parse_decimal<std::int32_t>(text.substr(x + 1));
  // The sides are parsed as signed numbers, so "0" and "-5" get this far and are stopped by the
  // lower bound.
  const auto fits = [](const std::optional<std::int32_t>& side) {
    return side && *side >= 1 && *side <= kMaxWindowSide;
  };
  if (!fits(width) || !fits(height)) return std::nullopt;
  return WindowSize{*width, *height};
}

// Takes "2", "0.5" and "1.50"; refuses "", ".5", "5." and "1.2.3". The result is finite and not
// negative, but it can be 0, so a caller that needs more must test for it.
std::optional<float> parse_decimal_float(std::string_view text) {
  // Only digits and one point: strtof alone would also take signs, spaces,
  // exponents, hexadecimal, "inf" and "nan".
  std::size_t digits = 0;
  std::size_t points = 0;
  for (const char c : text) {
    if (c >= '0' && c <= '9') {
      ++digits;
    } else if (c == '.' && points == 0) {
      ++points;
    } else {
      return std::nullopt;
    }
  }
  // The digit count comes first because front() and back() must not be called on an empty view.
  if (digits == 0 || text.front() == '.' || text.back() == '.') return std::nullopt;
  // strtof rounds to the nearest float as the C library does everywhere; the
  // simulator never changes the locale, so the point is the decimal point.
  const std::string terminated(text);
  // strtof reads up to a null character, which a view need not have; hence the copy.
  const float value = std::strtof(terminated.c_str(), nullptr);
  // Too many digits make strtof return infinity: a 1 followed by 40 zeros is beyond the range of a
  // float.
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

// The match is exact, case and spaces included. A kind added to kAllItemKinds is accepted here at
// once, but the usage text and the message in parse_slots() list the names by hand.
std::optional<ItemKind> parse_item_name(std::string_view text) {
  for (const ItemKind kind : kAllItemKinds) {
    if (item_name(kind) == text) return kind;
  }
  return std::nullopt;
}

// After the command, options may come in any order. All of them are read before the command's own
// checks, so a malformed value is reported ahead of a misplaced option: "play --depth x" complains
// about the number, "play --seed 1 --depth 3" about the option.
Result<Request, UsageError> parse_command_line(std::span<const std::string_view> args) {
  if (args.empty()) return fail("no command given (try --help)");
  // The arguments start at the command, so the caller must have left out the program's own name.
  const std::string_view command = args[0];
  if (command == "--help") return HelpRequest{};
  if (command == "--version") return VersionRequest{};
  if (command != "play" && command != "generate" && command != "frames") {
    return fail("unknown command " + quoted(command) + " (expected play, generate or frames)");
  }

  Options options;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string_view option = args[i];
    // Ends the parsing at once, so help is given even without a required --seed. A mistake further
    // left is still reported first, and a --help standing where a value is expected is taken as
    // that value.
    if (option == "--help") return HelpRequest{};
    if (option == "--seed") {
      if (options.seed) return given_twice(option);
      const auto value = value_after(args, i);
      if (!value) return fail("--seed needs a number");
      // Stored before it is tested; a failed parse leaves the function, so past this point a given
      // seed is a filled optional.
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
      // An empty string still counts as given, so a second --keys or a --keys-file beside it is
      // refused.
      options.keys = *value;
    } else if (option == "--keys-file") {
      if (options.keys_file) return given_twice(option);
      const auto value = value_after(args, i);
      if (!value) return fail("--keys-file needs a file name ('-' for standard input)");
      options.keys_file = *value;
    } else if (option == "--size") {
      if (options.size) return given_twice(option);
      const auto value = value_after(args, i);
      if (!value) return fail("--size needs a size WxH");
      options.size = parse_window_size(*value);
      if (!options.size) {
        return fail("--size needs a width and a height from 1 to " +
                    std::to_string(kMaxWindowSide) + " as WxH, got " + quoted(*value));
      }
    } else if (option == "--scale") {
      if (options.scale) return given_twice(option);
      const auto value = value_after(args, i);
      if (!value) return fail("--scale needs a number");
      options.scale = parse_decimal_float(*value);
      // Zero gets through parse_decimal_float() because --dt accepts it, so it is refused here.
      // That includes a number too small for a float, which rounds to 0.
      if (!options.scale || !(*options.scale > 0.0f)) {
        return fail("--scale needs a decimal number above 0, got " + quoted(*value));
      }
    } else if (option == "--dt") {
      if (options.dt) return given_twice(option);
      const auto value = value_after(args, i);
      if (!value) return fail("--dt needs a number of seconds");
      options.dt = parse_decimal_float(*value);
      if (!options.dt) {
        return fail("--dt needs a decimal number of seconds, 0 or more, got " + quoted(*value));
      }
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
      // A stray word ends up here as well, such as the 5 in "play 5".
      return fail("unknown option " + quoted(option) + " for " + std::string(command));
    }
  }
  // generate needs no test, since the check at the top let only three commands through. A new
  // command has to be added in both places.
  if (command == "play") return parse_play(options);
  if (command == "frames") return parse_frames(options);
  return parse_generate(options);
}

}  // namespace cinder::sim
