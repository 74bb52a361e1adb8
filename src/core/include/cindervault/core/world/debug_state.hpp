// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#pragma once

// The one process-wide record: how many entity slots the world held after
// the most recent spawn. Written by spawn, read by the debug read-out.

#include <cstddef>
#include <mutex>
#include <string>

namespace cinder {

struct DebugState {
  std::size_t entity_count = 0;  // removed slots included
};

// Holds the record's lock for as long as it lives.
class DebugStateLock {
 public:
  DebugStateLock(std::mutex& mutex, DebugState& state) : lock_(mutex), state_(&state) {}

  DebugState& state() { return *state_; }
  DebugState& operator*() { return *state_; }
  DebugState* operator->() { return state_; }

 private:
  std::unique_lock<std::mutex> lock_;
  DebugState* state_;
};

// Locks the record, creating it on first use.
DebugStateLock lock_debug_state();

// The three-line debug form: "DebugState {\n    entity_count: N,\n}".
std::string debug_state_text(const DebugState& state);

}  // namespace cinder
