// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#pragma once

// Small hand-built worlds for the rules' and the view's tests (the view's
// tests compile this file too), and level digests for the generator's.

#include <string>
#include <vector>

#include "cindervault/core/generation/generator.hpp"
#include "cindervault/core/world/entity.hpp"
#include "cindervault/core/world/world.hpp"

namespace cinder::testing {

// The room most tests play in: floor cells (1..9, 1..5).
inline constexpr Rect kTestRoom{0, 0, 11, 7};

// A world on level 1 with only the player, standing at (x, y), the given
// rooms and the rooms already seen; previous_entities present, as in play.
World world_with_player(std::int32_t x, std::int32_t y, std::vector<Rect> rooms = {kTestRoom},
                        std::vector<Rect> seen = {});

// Spawns a copy of the template at (x, y) and returns its slot.
std::size_t add(World& world, const Entity& tmpl, std::int32_t x, std::int32_t y);

// A list of entities with the player at index 0 standing at (x, y).
std::vector<Entity> entities_with_player(std::int32_t x, std::int32_t y);

// One line per room and entity, then the random source: a compact digest
// of a generated level.
std::string digest(const GeneratedLevel& level, const RandomSource& rng_after);

}  // namespace cinder::testing
