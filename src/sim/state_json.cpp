// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include "cindervault/sim/state_json.hpp"

#include <string>

namespace cinder::sim {
namespace {

Json rect_json(const Rect& r) {
  return Json::array({r.x, r.y, r.w, r.h});
}

Json rects_json(const std::vector<Rect>& rects) {
  Json list = Json::array();
  for (const Rect& r : rects)
    list.push_back(rect_json(r));
  return list;
}

// 64-bit words do not fit a JSON number, so they travel as decimal strings.
Json rng_json(const RandomSource& rng) {
  return Json{{"state", std::to_string(rng.state)}, {"increment", std::to_string(rng.increment)}};
}

std::string_view effect_name(EffectKind kind) {
  switch (kind) {
    case EffectKind::Stunned:
      return "Stunned";
    case EffectKind::StunCooldown:
      return "StunCooldown";
    case EffectKind::Poisoned:
      return "Poisoned";
  }
  return "Unknown";
}

Json effects_json(const std::optional<std::vector<StatusEffect>>& effects) {
  if (!effects) return nullptr;
  Json list = Json::array();
  for (const StatusEffect& effect : *effects) {
    // Only poison carries an amount and a count of turns.
    const bool poison = effect.kind == EffectKind::Poisoned;
    list.push_back(Json::array(
        {effect_name(effect.kind), poison ? effect.amount : 0, poison ? effect.turns : 0}));
  }
  return list;
}

Json item_json(const std::optional<ItemKind>& item) {
  if (!item) return nullptr;
  return item_name(*item);
}

Json inventory_json(const std::optional<Inventory>& inventory) {
  if (!inventory) return nullptr;
  return Json{
      {"slots", Json::array({item_json(inventory->slots[0]), item_json(inventory->slots[1])})},
      {"next_slot", static_cast<int>(inventory->next_slot)}};
}

struct BehaviourJson {
  Json operator()(const SkeletonBehaviour& b) const {
    return Json{{"kind", "skeleton"}, {"patrol_step", b.patrol_step}};
  }
  Json operator()(const ZombieBehaviour& b) const {
    return Json{{"kind", "zombie"}, {"acted", b.acted}};
  }
  Json operator()(const DragonBehaviour& b) const {
    Json charge = nullptr;
    if (b.charge) charge = Json::array({b.charge->dx, b.charge->dy, b.charge->steps_left});
    Json breath = nullptr;
    if (b.breath) breath = Json::array({b.breath->elapsed, b.breath->facing});
    return Json{{"kind", "dragon"}, {"charge", charge}, {"breath", breath}};
  }
  Json operator()(const FireBehaviour& b) const { return Json{{"kind", "fire"}, {"age", b.age}}; }
};

Json entities_json(const std::vector<Entity>& entities,
                   const std::vector<std::optional<Behaviour>>* behaviours) {
  Json list = Json::array();
  static const std::optional<Behaviour> kNone;
  for (std::size_t i = 0; i < entities.size(); ++i) {
    const bool has_slot = behaviours != nullptr && i < behaviours->size();
    list.push_back(entity_json(entities, i, has_slot ? (*behaviours)[i] : kNone));
  }
  return list;
}

}  // namespace

Json entity_json(const std::vector<Entity>& entities, std::size_t index,
                 const std::optional<Behaviour>& behaviour) {
  const Entity& e = entities[index];
  Json health = nullptr;
  if (e.health) health = Json::array({e.health->hp, e.health->max_hp});
  Json damage = nullptr;
  if (e.damage) damage = *e.damage;

  Json behaviour_state = nullptr;
  Json frame = Json::array({0, false});
  if (behaviour) {
    behaviour_state = std::visit(BehaviourJson{}, behaviour->state());
    const SpriteFrame f = behaviour->sprite_frame(index, entities);
    frame = Json::array({f.frame, f.mirrored});
  }

  return Json{{"x", e.x},
              {"y", e.y},
              {"sprite", rect_json(e.sprite)},
              {"health", health},
              {"damage", damage},
              {"effects", effects_json(e.effects)},
              {"inventory", inventory_json(e.inventory)},
              {"ai_kind", static_cast<int>(e.ai_kind)},
              {"item", item_json(e.item)},
              {"solid", e.solid},
              {"removed", e.removed},
              {"door", e.door},
              {"hole", e.hole},
              {"boss", e.boss},
              {"hidden_outside_room", e.hidden_outside_room},
              {"behaviour", behaviour_state},
              {"frame", frame}};
}

Json world_json(const World& world) {
  return Json{{"depth", world.depth},
              {"rng", rng_json(world.rng)},
              {"rooms", rects_json(world.rooms)},
              {"seen_rooms", rects_json(world.seen_rooms)},
              {"entities", entities_json(world.entities, &world.behaviours)}};
}

Json level_json(std::int32_t depth, const RandomSource& rng, const GeneratedLevel& level) {
  return Json{{"depth", depth},
              {"rng", rng_json(rng)},
              {"rooms", rects_json(level.rooms)},
              {"start", Json::array({level.start_x, level.start_y})},
              {"entities", entities_json(level.entities, nullptr)}};
}

}  // namespace cinder::sim
