// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// The logging facade: one process-wide receiver of log records and a maximum
// level. Libraries emit records through log(); the program decides where they
// go by installing a Logger (the game installs its console sink at start-up).
// Without a receiver, records are dropped.
#pragma once

#include <cstdint>
#include <string_view>

namespace cinder::log {

// Ordered from most to least severe.
enum class Level : std::uint8_t { Error = 1, Warn, Info, Debug, Trace };

// The maximum level that passes the filter; Off lets nothing through.
enum class LevelFilter : std::uint8_t { Off = 0, Error, Warn, Info, Debug, Trace };

struct Record {
  Level level;
  std::string_view module_path;  // empty when the record has none
  std::string_view message;
};

class Logger {
 public:
  virtual ~Logger() = default;
  virtual void log(const Record& record) = 0;
};

// Installs the receiver; it must outlive every later log call. Not thread-safe:
// call it once at start-up, before anything logs.
void set_logger(Logger* logger);
void set_max_level(LevelFilter filter);
[[nodiscard]] LevelFilter max_level();

// True when a record of this level passes the maximum level.
[[nodiscard]] bool enabled(Level level);

// Hands the record to the receiver when its level passes the filter.
void log(Level level, std::string_view module_path, std::string_view message);

inline void error(std::string_view module_path, std::string_view message) {
  log(Level::Error, module_path, message);
}
inline void warn(std::string_view module_path, std::string_view message) {
  log(Level::Warn, module_path, message);
}
inline void info(std::string_view module_path, std::string_view message) {
  log(Level::Info, module_path, message);
}

}  // namespace cinder::log
