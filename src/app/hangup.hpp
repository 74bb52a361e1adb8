// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// SIGHUP as a request to quit. Closing the terminal that started the game
// sends it; SDL turns SIGINT and SIGTERM into a quit event but leaves SIGHUP
// alone, and its default action would end the process on the spot, with no
// shutdown at all.
#pragma once

namespace cinder::app {

// While one exists, SIGHUP sets a flag that the frame loop reads, so the
// game shuts down as it does on a quit event. A game started with SIGHUP
// ignored (nohup) keeps ignoring it. The handler in place before is back once
// the watch goes.
class HangupWatch {
 public:
  HangupWatch();
  ~HangupWatch();
  HangupWatch(const HangupWatch&) = delete;
  HangupWatch& operator=(const HangupWatch&) = delete;

 private:
  bool installed_ = false;
};

// Whether SIGHUP arrived while a watch was installed.
[[nodiscard]] bool hangup_received();

}  // namespace cinder::app
