// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// Where a Windows game's standard output and error go.
#pragma once

namespace cinder::app {

// A GUI program started from a console gets no standard handles of its own,
// so its log would go nowhere: when standard error leads nowhere and the
// parent has a console, the streams are pointed at that console. Started
// with its output redirected (to a file, a pipe, Wine's terminal) they stay
// as they are; double-clicked, there is no console and nothing to attach.
// Either way both streams are put in binary mode, so that a log line ends
// in "\n" alone, as on Linux.
void attach_parent_console();

}  // namespace cinder::app
