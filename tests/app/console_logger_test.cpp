// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include "cindervault/app/console_logger.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace cinder::app {
namespace {

// Checks the exact text of a log line and which levels reach the output. The formatter is tested
// on its own from a table, and the sink through a temporary file that is read back. The last test
// goes through the global log functions, so it installs a logger and must detach it afterwards.
TEST(ConsoleLogger, LineFormat) {
  const struct {
    log::Level level;
    std::string_view module;
    std::string_view message;
    std::string line;
  } table[] = {
      {log::Level::Error, "emberkeep::error", "SDL initialization failed: no",
       "[ERROR] [emberkeep::error] SDL initialization failed: no\n"},
      {log::Level::Warn, "cinder::render", "slow", "[WARN]  [cinder::render] slow\n"},
      {log::Level::Info, "cinder::render", "OpenGL 4.5", "[INFO]  [cinder::render] OpenGL 4.5\n"},
      // Without a module path the brackets go too; the space stays.
      {log::Level::Info, "", "hello", "[INFO]   hello\n"},
      {log::Level::Error, "m", "", "[ERROR] [m] \n"},
  };
  for (const auto& row : table) {
    EXPECT_EQ(format_log_line({row.level, row.module, row.message}), row.line);
  }
}

// Everything the sink writes, read back from a temporary file.
std::string sink_output(std::initializer_list<log::Record> records) {
  std::FILE* file = std::tmpfile();
  EXPECT_NE(file, nullptr);
  ConsoleLogger logger(file);
  for (const log::Record& record : records)
    logger.log(record);
  // Flushes what was written and moves back to the start; C requires a flush or reposition between
  // writing and reading the same stream.
  std::rewind(file);
  std::string text;
  for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file))
    text += static_cast<char>(c);
  std::fclose(file);
  return text;
}

TEST(ConsoleLogger, DropsDebugAndTrace) {
  EXPECT_EQ(sink_output({{log::Level::Debug, "a", "d"},
                         {log::Level::Info, "a", "i"},
                         {log::Level::Trace, "a", "t"},
                         {log::Level::Warn, "a", "w"},
                         {log::Level::Error, "a", "e"}}),
            "[INFO]  [a] i\n[WARN]  [a] w\n[ERROR] [a] e\n");
}

TEST(ConsoleLogger, InstalledAtInformationLevel) {
  // Static, so the logger and its file still exist after the test body returns.
  static std::FILE* file = std::tmpfile();
  static ConsoleLogger logger(file);
  install_logger(logger);
  EXPECT_EQ(log::max_level(), log::LevelFilter::Info);
  log::log(log::Level::Debug, "x", "hidden");
  log::info("x", "shown");
  std::fflush(file);
  // The position counts the bytes written: 18 for the one line expected, so a Debug line let
  // through would make it larger.
  EXPECT_EQ(std::ftell(file), static_cast<long>(std::string("[INFO]  [x] shown\n").size()));
  log::set_logger(nullptr);
}

}  // namespace
}  // namespace cinder::app
