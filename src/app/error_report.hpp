// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// The one place where the game tells the player that it could not start.
#pragma once

#include <string_view>

namespace cinder::app {

// The module path of the report's log line.
inline constexpr std::string_view kErrorModule = "emberkeep::error";
// The title of the message box.
inline constexpr const char* kMessageBoxTitle = "Cindervault";

// Logs `message` at error level, then shows it in an error message box of
// its own (it is only used before the game has a window). A message box that
// cannot be shown is ignored: the log line has been written already.
void report_error(std::string_view message);

}  // namespace cinder::app
