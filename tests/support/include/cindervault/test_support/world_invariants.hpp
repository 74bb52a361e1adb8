// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// What must hold of a world after every turn, whatever was played: the
// checks the random plays and the command fuzzer share. No GoogleTest: each
// broken rule is handed to the caller's report, which may be a test failure
// or an abort.
#pragma once

#include <functional>
#include <string_view>

#include "cindervault/core/world/world.hpp"

namespace cinder::test_support {

// Called once for each broken rule, with a short description of it.
using InvariantReport = std::function<void(std::string_view what)>;

// What has been played on the current run that lifts a rule.
struct PlayHistory {
  // A debug Wait healed the player, who may now stand above max_hp.
  bool debug_healed = false;
  // A monster was spawned on the current level without a free cell being
  // sought (the debug spawn stacks them), so two may share a cell.
  bool stacked_spawns = false;
};

// Checks the shape of the world (the player at index 0 with the parts a
// player has, the lists aligned, the depth in range, the debug record's
// entity count), every entity (hit points, behaviour, effects, fire age,
// the dragon's and the skeleton's state), the free-slot bookkeeping (the
// heap offers every removed slot, so spawn finds what a plain search would),
// the rooms seen, and that no two solid living entities share a cell.
// The happy path reports nothing and allocates little: the random plays
// call it after every turn.
void check_world(const World& world, const PlayHistory& history, const InvariantReport& report);

}  // namespace cinder::test_support
