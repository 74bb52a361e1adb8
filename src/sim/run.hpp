// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// Carrying out a parsed request: the simulator's two commands.
#pragma once

#include <ostream>

#include "cindervault/sim/cli.hpp"

namespace cinder::sim {

// Plays the keys on a world seeded with the request's seed, writing one JSON
// line per printed state.
void run_play(const PlayRequest& request, std::ostream& out);

// Generates one level and writes it as one JSON line.
void run_generate(const GenerateRequest& request, std::ostream& out);

}  // namespace cinder::sim
