// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// The real start-up path, each case in a child process: what reaches
// standard error and the exit status when start-up cannot finish.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "cindervault/app/console_logger.hpp"
#include "cindervault/app/shell.hpp"
#include "cindervault/assets/assets.hpp"

namespace cinder::app {
namespace {

std::span<const std::byte> bytes_of(const std::vector<std::byte>& v) {
  return {v.data(), v.size()};
}

std::vector<std::byte> broken_png() {
  // A PNG signature and then nothing a decoder can use.
  std::vector<std::byte> bytes;
  for (int b : {0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49})
    bytes.push_back(static_cast<std::byte>(b));
  return bytes;
}

[[noreturn]] void start_headless(const StartupAssets& assets) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  std::exit(run_game(assets));
}

[[noreturn]] void start_without_display() {
  unsetenv("SDL_VIDEODRIVER");
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  std::exit(run_game({assets::sprite_sheet_png(), assets::font_ttf()}));
}

class StartupDeathTest : public ::testing::Test {
 protected:
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(StartupDeathTest, BrokenSheetPrintsErrorAndExitsOne) {
  const std::vector<std::byte> png = broken_png();
  EXPECT_EXIT(start_headless({bytes_of(png), assets::font_ttf()}), ::testing::ExitedWithCode(1),
              "(^|\n)Error: [^\n]+\n$");
}

TEST_F(StartupDeathTest, EmptySheetPrintsErrorAndExitsOne) {
  EXPECT_EXIT(start_headless({{}, assets::font_ttf()}), ::testing::ExitedWithCode(1),
              "(^|\n)Error: [^\n]+\n$");
}

TEST_F(StartupDeathTest, RejectedFontIsFatal) {
  const std::vector<std::byte> junk(64, std::byte{0x5a});
  EXPECT_EXIT(start_headless({assets::sprite_sheet_png(), bytes_of(junk)}),
              ::testing::ExitedWithCode(status_code(ExitStatus::StartupFailed)),
              "\\[ERROR\\] \\[cindervault::app\\] Could not load the built-in font: ");
}

// The icon is decoded as the window is made; a broken one costs the
// window its icon and a warning, never the start-up.
TEST_F(StartupDeathTest, BrokenWindowIconIsOnlyAWarning) {
  const std::vector<std::byte> png = broken_png();
  EXPECT_EXIT(
      {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        static ConsoleLogger logger;
        install_logger(logger);
        const StartupResult started =
            start_up({assets::sprite_sheet_png(), assets::font_ttf(), bytes_of(png)});
        std::exit(started.has_value() ? 0 : 1);
      },
      ::testing::ExitedWithCode(0),
      "\\[WARN\\]  \\[cindervault::app\\] Could not decode the window icon: ");
}

// A build that carries its sheet's texels made ready (the browser's) starts
// from them and never reads the PNG: an empty one would end the start-up.
[[noreturn]] void start_with_ready_sheet() {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  static ConsoleLogger logger;
  install_logger(logger);
  render::SheetTexels sheet{2, 2, std::vector<std::uint8_t>(16, 255), false};
  const StartupResult started = start_up({.sheet_png = {},
                                          .font_ttf = assets::font_ttf(),
                                          .window_icon_png = {},
                                          .sheet_texels = &sheet});
  std::exit(started.has_value() ? 0 : 1);
}

TEST_F(StartupDeathTest, ReadySheetStandsForThePng) {
  EXPECT_EXIT(start_with_ready_sheet(), ::testing::ExitedWithCode(0), "");
}

// SDL's own failures are reported as before, and the status says that the
// game did not start: a launcher that checks it must not see success.
TEST_F(StartupDeathTest, NoDisplayIsReportedAsNoVideo) {
  EXPECT_EXIT(start_without_display(), ::testing::ExitedWithCode(status_code(ExitStatus::NoVideo)),
              "\\[ERROR\\] \\[emberkeep::error\\] SDL video subsystem initialization failed: "
              "no display found");
}

TEST_F(StartupDeathTest, UnknownVideoDriverIsReportedAsNoVideo) {
  EXPECT_EXIT(
      {
        // Without a display, so that no message box waits for a click.
        setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        std::exit(run_game({assets::sprite_sheet_png(), assets::font_ttf()}));
      },
      ::testing::ExitedWithCode(status_code(ExitStatus::NoVideo)),
      "\\[ERROR\\] \\[emberkeep::error\\] SDL video subsystem initialization failed: .+");
}

}  // namespace
}  // namespace cinder::app
