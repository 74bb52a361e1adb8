// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// Carrying out a parsed request: the simulator's commands. Each stops at
// the first write the output refuses (a closed pipe, a full disk), leaving
// the stream failed.
#pragma once

#include <ostream>
#include <string>

#include "cindervault/base/result.hpp"
#include "cindervault/sim/cli.hpp"
#include "key_reader.hpp"

namespace cinder::sim {

// Plays the keys on a world seeded with the request's seed, writing one JSON
// line per printed state.
void run_play(const PlayRequest& request, KeyReader& keys, std::ostream& out);

// Generates one level and writes it as one JSON line.
void run_generate(const GenerateRequest& request, std::ostream& out);

// Runs one frame of the game per key and writes each frame's drawing calls
// as one JSON line. Fails only when the built-in font does not load (a
// broken build), before anything is written.
[[nodiscard]] Result<void, std::string> run_frames(const FramesRequest& request, KeyReader& keys,
                                                   std::ostream& out);

}  // namespace cinder::sim
