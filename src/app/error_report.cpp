// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include "error_report.hpp"

#include <string>

#include "cindervault/log/log.hpp"
#include "message_box.hpp"

namespace cinder::app {

void report_error(std::string_view message) {
  log::error(kErrorModule, message);
  // SDL takes a C string: a message with a NUL inside cannot be passed whole,
  // so no box is shown for it rather than a cut-off one.
  if (message.find('\0') != std::string_view::npos) return;
  show_error_box(std::string(message));
}

}  // namespace cinder::app
