// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// A float as the fewest decimal digits that read back to the same float,
// written as std::to_chars writes it with no format given: fixed or
// scientific notation, whichever is shorter, fixed on a tie. Written here
// rather than taken from std::to_chars because the browser build's
// standard library has no to_chars for floating point, and the simulator
// must print the same bytes on both.
#pragma once

#include <cstddef>

namespace cinder::sim {

// Room enough for every finite float's text.
inline constexpr std::size_t kFloatTextBytes = 32;

// Writes the text of a finite `value` at `out`, which has at least
// kFloatTextBytes of room, and returns its length. Not thread-safe: the
// texts worked out are kept in one table for the process.
std::size_t write_shortest_float(float value, char* out);

}  // namespace cinder::sim
