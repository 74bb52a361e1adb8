// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include "cindervault/core/world/debug_state.hpp"

namespace cinder {

DebugStateLock lock_debug_state() {
  // Created on first use and never reset: it outlives every world.
  static std::mutex mutex;
  static DebugState state;
  return DebugStateLock{mutex, state};
}

std::string debug_state_text(const DebugState& state) {
  return "DebugState {\n    entity_count: " + std::to_string(state.entity_count) + ",\n}";
}

}  // namespace cinder
