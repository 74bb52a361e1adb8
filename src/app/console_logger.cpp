// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include "cindervault/app/console_logger.hpp"

#include <string_view>

namespace cinder::app {
namespace {

std::string_view level_name(log::Level level) {
  switch (level) {
    case log::Level::Error:
      return "ERROR";
    case log::Level::Warn:
      return "WARN";
    case log::Level::Info:
      return "INFO";
    case log::Level::Debug:
      return "DEBUG";
    case log::Level::Trace:
      return "TRACE";
  }
  // A level that none of the cases names gives an empty name, so its line begins with "[]".
  return "";
}

}  // namespace

bool console_accepts(log::Level level) {
  return level == log::Level::Error || level == log::Level::Warn || level == log::Level::Info;
}

std::string format_log_line(const log::Record& record) {
  std::string line = "[";
  line += level_name(record.level);
  line += ']';
  // "[WARN]" is 6 characters and gets kLevelFieldWidth - 6 spaces; the test keeps the unsigned
  // subtraction from wrapping when the field is already full.
  if (line.size() < kLevelFieldWidth) line.append(kLevelFieldWidth - line.size(), ' ');
  if (!record.module_path.empty()) {
    line += '[';
    line += record.module_path;
    line += ']';
  }
  line += ' ';
  line += record.message;
  // The newline belongs to the line: lost_line() stores this text ahead of time and
  // write_to_stderr() adds nothing to it.
  line += '\n';
  return line;
}

void ConsoleLogger::log(const log::Record& record) {
  if (!console_accepts(record.level)) return;
  const std::string line = format_log_line(record);
  // One write per line, so that lines from the renderer and the shell never
  // interleave mid-line.
  std::fwrite(line.data(), 1, line.size(), out_);
  // Flushed per line because on_x_error() logs and then calls std::_Exit, which need not flush
  // stdio buffers.
  std::fflush(out_);
}

// Passes on the logger's address, so the logger must outlive all logging.
void install_logger(ConsoleLogger& logger) {
  log::set_logger(&logger);
  log::set_max_level(log::LevelFilter::Info);
}

}  // namespace cinder::app
