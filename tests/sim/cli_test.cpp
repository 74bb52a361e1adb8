// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include "cindervault/sim/cli.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cinder::sim {
namespace {

// Feeds argument lists to the command line parser and checks the request or the error that comes
// back. A success holds one of several request types, which the tests pick out of the variant; a
// failure holds a UsageError with a message of one line. The error table compares only a part of
// each message, so the wording around it may change. Number parsing is tested at its limits:
// 64-bit seeds, signed 32-bit depths, and decimals that end up as the nearest float.
Result<Request, UsageError> parse(std::vector<std::string_view> args) {
  return parse_command_line(args);
}

TEST(CommandLine, PlayWithEveryOption) {
  // The seed is 2^64 - 1, the largest accepted, and stands last to show that options need no fixed
  // order. The key string holds a space but is still one argument.
  const auto r = parse(
      {"play", "--each", "--keys", "wasd ,.>123hjkl", "--debug", "--seed", "18446744073709551615"});
  ASSERT_TRUE(r);
  // get_if returns null when the request is of another type, hence the ASSERT before use. The
  // pointer leads into r and is valid only while r lives.
  const auto* play = std::get_if<PlayRequest>(&*r);
  ASSERT_NE(play, nullptr);
  EXPECT_EQ(play->seed, 18446744073709551615ULL);
  EXPECT_TRUE(play->debug);
  EXPECT_TRUE(play->each);
  EXPECT_EQ(play->keys, "wasd ,.>123hjkl");
}

TEST(CommandLine, PlayDefaults) {
  const auto r = parse({"play", "--seed", "0"});
  ASSERT_TRUE(r);
  const auto* play = std::get_if<PlayRequest>(&*r);
  ASSERT_NE(play, nullptr);
  // Zero is a proper seed and differs from a missing one, which is an error.
  EXPECT_EQ(play->seed, 0U);
  EXPECT_FALSE(play->debug);
  EXPECT_FALSE(play->each);
  EXPECT_TRUE(play->keys.empty());
}

TEST(CommandLine, GenerateSlots) {
  struct Case {
    std::string_view slots;
    std::optional<ItemKind> first;
    std::optional<ItemKind> second;
  };
  // The list is split at the comma and names are matched whole, with their spaces and brackets. An
  // empty list leaves both slots empty, and a single name fills the first.
  const Case cases[] = {
      {"", std::nullopt, std::nullopt},
      {"Sword", ItemKind::Sword, std::nullopt},
      {"Hammer,Dagger", ItemKind::Hammer, ItemKind::Dagger},
      {"Stopwatch (tick),Stopwatch (tock)", ItemKind::StopwatchTick, ItemKind::StopwatchTock},
      {"Apple,Garlic", ItemKind::Apple, ItemKind::Garlic},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.slots));
    // The value after --depth starts with a dash and must still be read as a number, not as an
    // option.
    const auto r = parse({"generate", "--seed", "7", "--depth", "-3", "--slots", c.slots});
    ASSERT_TRUE(r);
    const auto* generate = std::get_if<GenerateRequest>(&*r);
    ASSERT_NE(generate, nullptr);
    EXPECT_EQ(generate->seed, 7U);
    EXPECT_EQ(generate->depth, -3);
    EXPECT_EQ(generate->slots[0], c.first);
    EXPECT_EQ(generate->slots[1], c.second);
  }
}

TEST(CommandLine, Help) {
  EXPECT_TRUE(std::holds_alternative<HelpRequest>(parse({"--help"}).value()));
  // Help wins over the missing --seed, which would make plain "play" an error.
  EXPECT_TRUE(std::holds_alternative<HelpRequest>(parse({"play", "--help"}).value()));
  // A key string is a value, not an option.
  EXPECT_FALSE(parse({"play", "--seed", "1", "--keys", "--help"}).has_value());
}

TEST(CommandLine, BadInputSaysWhatIsWrong) {
  struct Case {
    std::vector<std::string_view> args;
    std::string expected;  // part of the message
  };
  // The arguments in the table are views, so these strings are declared first and must outlive it.
  const std::string long_digits(100000, '9');
  // Each escape byte is quoted as the four characters \x1b, so 20 of the 100 bytes fill the 80
  // characters shown. The limit counts characters as printed, while the note after them gives the
  // length in bytes.
  const std::string long_escapes(100, '\x1b');
  // 1e50 is well formed but above the largest float, about 3.4e38, so it is refused for its size.
  const std::string past_the_floats = "1" + std::string(50, '0');
  std::string twenty_escapes;  // as many as fit into 80 characters
  for (int i = 0; i < 20; ++i)
    twenty_escapes += "\\x1b";
  // Numbers are tried just past their limits: 2^64 for a seed, 2147483648 and -2147483649 for a
  // depth, 65536 for a width. An option of another command is named as such, while "-x" is simply
  // unknown. Repeating an option is an error even with the same value, as with --scale 2. The
  // literal ending in \xa9 is split before "ed" because e and d are hex digits and would otherwise
  // be read as part of the escape.
  const std::vector<Case> cases = {
      {{}, "no command"},
      {{"dance"}, "unknown command 'dance'"},
      {{"play"}, "--seed"},
      {{"play", "--seed"}, "--seed needs a number"},
      {{"play", "--seed", ""}, "got ''"},
      {{"play", "--seed", "-1"}, "got '-1'"},
      {{"play", "--seed", "+1"}, "got '+1'"},
      {{"play", "--seed", "12x"}, "got '12x'"},
      {{"play", "--seed", " 1"}, "got ' 1'"},
      {{"play", "--seed", "18446744073709551616"}, "18446744073709551615"},
      {{"play", "--seed", "1", "--keys", "wq"}, "unknown key character 'q'"},
      {{"play", "--seed", "1", "--keys", "\t"}, "unknown key character '\\t'"},
      {{"play", "--seed", "1", "--keys", "w\x7f"}, "unknown key character '\\x7f'"},
      {{"play", "--seed", "1", "--keys"}, "--keys needs"},
      {{"play", "--seed", "1", "--seed", "2"}, "more than once"},
      {{"play", "--seed", "1", "--depth", "2"}, "option of generate"},
      {{"play", "--seed", "1", "-x"}, "unknown option '-x'"},
      {{"generate", "--seed", "1"}, "--depth"},
      {{"generate", "--depth", "1"}, "--seed"},
      {{"generate", "--seed", "1", "--depth", "2147483648"}, "got '2147483648'"},
      {{"generate", "--seed", "1", "--depth", "-2147483649"}, "got '-2147483649'"},
      {{"generate", "--seed", "1", "--depth", "-"}, "got '-'"},
      {{"generate", "--seed", "1", "--depth", "1", "--slots", "Bow"}, "unknown item name 'Bow'"},
      {{"generate", "--seed", "1", "--depth", "1", "--slots", "sword"},
       "unknown item name 'sword'"},
      {{"generate", "--seed", "1", "--depth", "1", "--slots", "Sword,"}, "unknown item name ''"},
      {{"generate", "--seed", "1", "--depth", "1", "--slots", "Sword,Sword,Sword"}, "at most two"},
      {{"generate", "--seed", "1", "--depth", "1", "--debug"}, "option of play"},
      // A quoted argument shows control characters, DEL and non-ASCII bytes
      // as escapes, and only the start of a long argument.
      {{"play", "--seed", "1\n2"}, "got '1\\n2'"},
      {{"play", "--seed", "1\r"}, "got '1\\r'"},
      {{"bad\x1b[31m"}, "unknown command 'bad\\x1b[31m'"},
      {{"play", "--seed", "1",
        "--s\xc3\xa9"
        "ed"},
       "unknown option '--s\\xc3\\xa9ed'"},
      {{"generate", "--seed", "1", "--depth", "1", "--slots", "Sword,\x01\xff"},
       "unknown item name '\\x01\\xff'"},
      {{"play", "--seed", long_digits}, "got '" + std::string(80, '9') + "'... (100000 bytes)"},
      {{"play", "--seed", long_escapes}, "got '" + twenty_escapes + "'... (100 bytes)"},
      {{"generate", "--seed", "1", "--depth", "1", "--keys", "w"}, "option of play"},
      {{"generate", "--seed", "1", "--depth", "1", "--keys-file", "k"}, "option of play"},
      {{"play", "--seed", "1", "--keys", "w", "--keys-file", "k"}, "exclude each other"},
      {{"play", "--seed", "1", "--keys-file"}, "--keys-file needs"},
      {{"play", "--seed", "1", "--keys", "w_"}, "unknown key character '_'"},
      {{"play", "--seed", "1", "--size", "800x600"}, "option of frames"},
      {{"generate", "--seed", "1", "--depth", "1", "--dt", "1"}, "option of frames"},
      // frames
      {{"frames"}, "frames needs --seed"},
      {{"frames", "--seed", "1", "--keys", "wq"}, "unknown key character 'q'"},
      {{"frames", "--seed", "1", "--keys", "_", "--keys-file", "-"}, "exclude each other"},
      {{"frames", "--seed", "1", "--each"}, "option of play"},
      {{"frames", "--seed", "1", "--depth", "1"}, "option of generate"},
      {{"frames", "--seed", "1", "--size", "800"}, "got '800'"},
      {{"frames", "--seed", "1", "--size", "800x"}, "got '800x'"},
      {{"frames", "--seed", "1", "--size", "x600"}, "got 'x600'"},
      {{"frames", "--seed", "1", "--size", "0x600"}, "got '0x600'"},
      {{"frames", "--seed", "1", "--size", "800x-600"}, "got '800x-600'"},
      {{"frames", "--seed", "1", "--size", "800X600"}, "got '800X600'"},
      {{"frames", "--seed", "1", "--size", "65536x600"}, "from 1 to 65535"},
      {{"frames", "--seed", "1", "--size", "800x600x2"}, "got '800x600x2'"},
      {{"frames", "--seed", "1", "--size"}, "--size needs"},
      {{"frames", "--seed", "1", "--dt", "-0.1"}, "got '-0.1'"},
      {{"frames", "--seed", "1", "--dt", "1e-3"}, "got '1e-3'"},
      {{"frames", "--seed", "1", "--dt", "nan"}, "got 'nan'"},
      {{"frames", "--seed", "1", "--dt", "inf"}, "got 'inf'"},
      {{"frames", "--seed", "1", "--dt", ".5"}, "got '.5'"},
      {{"frames", "--seed", "1", "--dt", "5."}, "got '5.'"},
      {{"frames", "--seed", "1", "--dt", "0,5"}, "got '0,5'"},
      {{"frames", "--seed", "1", "--dt", past_the_floats}, "got '1000"},
      {{"frames", "--seed", "1", "--dt", ""}, "got ''"},
      {{"frames", "--seed", "1", "--dt"}, "--dt needs"},
      {{"frames", "--seed", "1", "--scale", "0"}, "above 0, got '0'"},
      {{"frames", "--seed", "1", "--scale", "0.0"}, "above 0, got '0.0'"},
      {{"frames", "--seed", "1", "--scale", "-1"}, "got '-1'"},
      {{"frames", "--seed", "1", "--scale", "0x2"}, "got '0x2'"},
      {{"frames", "--seed", "1", "--scale", "2", "--scale", "2"}, "more than once"},
  };
  for (const Case& c : cases) {
    std::string joined;
    for (auto a : c.args)
      joined += std::string(a) + " ";
    // Prints the whole command line with a failure, since the rows have no names.
    SCOPED_TRACE(joined);
    const auto r = parse_command_line(c.args);
    // ASSERT ends the test at the first row that parses by mistake, because r.error() below needs
    // a failed result.
    ASSERT_FALSE(r);
    const UsageError* error = &r.error();
    EXPECT_NE(error->message.find(c.expected), std::string::npos) << error->message;
    // Holds for arguments with a line break as well: "1\n2" must be quoted with a backslash and an
    // n.
    EXPECT_EQ(error->message.find('\n'), std::string::npos) << "one line only";
  }
}

TEST(CommandLine, FramesTakesItsOptionsAndDefaults) {
  // Only the seed is required; the checks below pin the default of the other options.
  const auto plain = parse({"frames", "--seed", "4"});
  ASSERT_TRUE(plain);
  const auto* frames = std::get_if<FramesRequest>(&*plain);
  ASSERT_NE(frames, nullptr);
  EXPECT_EQ(frames->seed, 4u);
  EXPECT_FALSE(frames->debug);
  EXPECT_TRUE(frames->keys.empty());
  EXPECT_EQ(frames->size, (WindowSize{800, 600}));
  EXPECT_EQ(frames->scale, 1.0f);
  EXPECT_EQ(frames->dt, 0.016f);

  // The size takes both ends of the allowed range, 1 and 65535, and --seed comes after other
  // options.
  const auto given = parse({"frames", "--dt", "0.05", "--size", "1x65535", "--scale", "1.5",
                            "--debug", "--seed", "4", "--keys", "_d1 .,>"});
  ASSERT_TRUE(given);
  // The pointer now leads into the second result, so the defaults checked above are out of reach.
  frames = std::get_if<FramesRequest>(&*given);
  ASSERT_NE(frames, nullptr);
  EXPECT_TRUE(frames->debug);
  // '_' is accepted here, while play reports it as an unknown key character.
  EXPECT_EQ(frames->keys, "_d1 .,>");
  EXPECT_EQ(frames->size, (WindowSize{1, 65535}));
  EXPECT_EQ(frames->scale, 1.5f);
  EXPECT_EQ(frames->dt, 0.05f);  // the nearest float, as the game's own constants
  const auto file = parse({"frames", "--seed", "4", "--keys-file", "-"});
  ASSERT_TRUE(file);
  // A lone dash counts as the value of --keys-file, not as an option, and is handed on unchanged.
  EXPECT_EQ(std::get<FramesRequest>(*file).keys_file, "-");
}

TEST(CommandLine, DecimalSecondsAreTheNearestFloat) {
  EXPECT_EQ(parse_decimal_float("0"), 0.0f);
  EXPECT_EQ(parse_decimal_float("0.016"), 0.016f);
  EXPECT_EQ(parse_decimal_float("0.1"), 0.1f);
  EXPECT_EQ(parse_decimal_float("12.25"), 12.25f);
  // A value too small for a float rounds to zero and is not an error, unlike one that is too
  // large.
  EXPECT_EQ(parse_decimal_float("0.000000000000000000000000000000000000000000000001"), 0.0f);
  // 1 with 39 zeros is 1e39, over the float limit of about 3.4e38, so there is no value instead of
  // infinity.
  EXPECT_EQ(parse_decimal_float("1" + std::string(39, '0')), std::nullopt);  // past the floats
}

TEST(CommandLine, DepthAcceptsTheWholeSigned32BitRange) {
  // The smallest int is written as a subtraction because 2147483648 does not fit a 32-bit int, and
  // the minus sign would be applied only after the literal had taken a wider type.
  EXPECT_EQ(parse_depth("-2147483648"), -2147483647 - 1);
  EXPECT_EQ(parse_depth("2147483647"), 2147483647);
  EXPECT_EQ(parse_depth("0"), 0);
}

}  // namespace
}  // namespace cinder::sim
