// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include "cindervault/core/monsters/behaviour.hpp"

namespace cinder {

// The visitor takes the state by reference, so what a monster changes in itself, such as a
// zombie's rest flag or a fire's age, lasts to its next turn.
ActResult Behaviour::act(std::size_t i, std::vector<Entity>& entities, CellIndex* cells) {
  return std::visit([&](auto& state) { return state.act(i, entities, cells); }, state_);
}

SpriteFrame Behaviour::sprite_frame(std::size_t i, const std::vector<Entity>& entities) const {
  return std::visit([&](const auto& state) { return state.sprite_frame(i, entities); }, state_);
}

// Each call starts a fresh state; None, like a number outside the enum, ends in nullopt.
std::optional<Behaviour> make_behaviour(AiKind ai_kind) {
  switch (ai_kind) {
    case AiKind::Skeleton:
      return Behaviour{SkeletonBehaviour{}};
    case AiKind::Zombie:
      return Behaviour{ZombieBehaviour{}};
    case AiKind::Dragon:
      return Behaviour{DragonBehaviour{}};
    case AiKind::Fire:
      return Behaviour{FireBehaviour{}};
    case AiKind::None:
      break;
  }
  return std::nullopt;
}

}  // namespace cinder
