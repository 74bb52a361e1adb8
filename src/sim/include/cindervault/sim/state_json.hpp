// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// The world and a generated level as the simulator's JSON.
#pragma once

#include <nlohmann/json.hpp>

#include "cindervault/core/generation/generator.hpp"
#include "cindervault/core/world/world.hpp"

namespace cinder::sim {

// Members keep the order in which they are written, so the output reads in the
// documented order; the bytes depend only on the state.
using Json = nlohmann::ordered_json;

// One entity; `behaviour` is the slot's behaviour, if it has one, and
// `entities` and `index` let it answer its animation frame.
[[nodiscard]] Json entity_json(const std::vector<Entity>& entities, std::size_t index,
                               const std::optional<Behaviour>& behaviour);

// The state printed by `play`.
[[nodiscard]] Json world_json(const World& world);

// The level printed by `generate`; `rng` is the source after generating.
[[nodiscard]] Json level_json(std::int32_t depth, const RandomSource& rng,
                              const GeneratedLevel& level);

}  // namespace cinder::sim
