// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#pragma once

namespace cinder::testing {

// Whether this test executable runs the rules built with the sanitizers
// (core_tests_checked), which play several times slower: there the long
// random plays cover fewer seeds.
extern const bool kCheckedBuild;

}  // namespace cinder::testing
