// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// The game's log sink: one line per record on standard error.
//
//   [ERROR] [emberkeep::error] SDL video subsystem initialization failed: ...
//   [INFO]  [cindervault::render] OpenGL version: 4.5 (Compatibility Profile) Mesa ...
//
// The bracketed level is padded to 8 characters so that the module paths line
// up. Errors, warnings and information pass; debug and trace records are
// dropped here as well as by the maximum level, so the sink stays quiet even
// if someone raises the level.
#pragma once

#include <cstdio>
#include <string>

#include "cindervault/log/log.hpp"

namespace cinder::app {

// The width the bracketed level name is padded to.
inline constexpr std::size_t kLevelFieldWidth = 8;

// One record as the line the sink prints, newline included.
[[nodiscard]] std::string format_log_line(const log::Record& record);

// Whether the sink prints records of this level.
[[nodiscard]] bool console_accepts(log::Level level);

class ConsoleLogger final : public log::Logger {
 public:
  // Writes to `out`, which must outlive the logger (stderr in the game).
  explicit ConsoleLogger(std::FILE* out = stderr) : out_(out) {}

  void log(const log::Record& record) override;

 private:
  std::FILE* out_;
};

// Installs `logger` as the process's receiver and lets information and more
// severe records through. The logger must live until the program ends.
void install_logger(ConsoleLogger& logger);

}  // namespace cinder::app
