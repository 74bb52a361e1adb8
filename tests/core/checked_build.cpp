// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// Compiled for each test executable on its own (the test units are shared).
#include "checked_build.hpp"

namespace cinder::testing {

const bool kCheckedBuild = CINDERVAULT_CHECKED_BUILD != 0;

}  // namespace cinder::testing
