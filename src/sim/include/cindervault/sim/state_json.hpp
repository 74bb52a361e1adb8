// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// The world and a generated level as the simulator's JSON, written straight
// to a stream: members in the documented order, no white space, so the bytes
// depend only on the state. Nothing is built in memory first, so a world of
// a hundred thousand entities costs no more memory to print than to play.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <vector>

#include "cindervault/core/generation/generator.hpp"
#include "cindervault/core/world/world.hpp"

namespace cinder::sim {

// One entity; `behaviour` is the slot's behaviour, if it has one, and
// `entities` and `index` let it answer its animation frame.
void write_entity_json(std::ostream& out, const std::vector<Entity>& entities, std::size_t index,
                       const std::optional<Behaviour>& behaviour);

// The state printed by `play`.
void write_world_json(std::ostream& out, const World& world);

// The level printed by `generate`; `rng` is the source after generating.
void write_level_json(std::ostream& out, std::int32_t depth, const RandomSource& rng,
                      const GeneratedLevel& level);

}  // namespace cinder::sim
