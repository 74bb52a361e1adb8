// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include "cindervault/log/log.hpp"

#include <atomic>

namespace cinder::log {
namespace {

// Filters log records by level and passes them to one installed receiver. Both globals start
// closed, so nothing is delivered until a logger and a level above Off are set.
std::atomic<Logger*> g_logger{nullptr};
std::atomic<LevelFilter> g_max_level{LevelFilter::Off};

}  // namespace

void set_logger(Logger* logger) {
  g_logger.store(logger, std::memory_order_release);
}

void set_max_level(LevelFilter filter) {
  g_max_level.store(filter, std::memory_order_relaxed);
}

LevelFilter max_level() {
  return g_max_level.load(std::memory_order_relaxed);
}

bool enabled(Level level) {
  // With the filter at Info (3), Warn (2) passes and Debug (4) does not; Off is 0, below every
  // level.
  return static_cast<std::uint8_t>(level) <= static_cast<std::uint8_t>(max_level());
}

void log(Level level, std::string_view module_path, std::string_view message) {
  if (!enabled(level)) return;
  // Pairs with the release store in set_logger.
  if (Logger* logger = g_logger.load(std::memory_order_acquire)) {
    logger->log(Record{level, module_path, message});
  }
}

}  // namespace cinder::log
