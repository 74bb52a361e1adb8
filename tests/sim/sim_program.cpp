// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// Compiled for each test executable on its own, with the path of its
// simulator: the plain or the checked one.
#include "sim_program.hpp"

namespace cinder::testing {

const char* const kSimProgram = CINDERVAULT_SIM_PATH;

}  // namespace cinder::testing
