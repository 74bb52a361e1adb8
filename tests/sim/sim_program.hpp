// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#pragma once

namespace cinder::testing {

// The simulator program of the same build as the test executable.
extern const char* const kSimProgram;

}  // namespace cinder::testing
