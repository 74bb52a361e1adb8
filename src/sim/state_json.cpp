// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include "cindervault/sim/state_json.hpp"

#include <string_view>

#include "json_lines.hpp"
#include "json_out.hpp"

namespace cinder::sim {
namespace {

// An empty list gives `[]`. The comma is written before each element but the first, so none trails
// the last one, which JSON forbids.
void write_rects(JsonOut& json, const std::vector<Rect>& rects) {
  json.raw("[");
  for (std::size_t i = 0; i < rects.size(); ++i) {
    if (i > 0) json.raw(",");
    json.rect(rects[i]);
  }
  json.raw("]");
}

// Both words of the generator are written. The generator is taken by const reference, so printing
// a state cannot change the numbers drawn after it.
void write_rng(JsonOut& json, const RandomSource& rng) {
  json.raw("{\"state\":").word(rng.state).raw(",\"increment\":").word(rng.increment).raw("}");
}

// These strings are part of the output format, apart from the enumerators' spelling: renaming an
// enumerator leaves the JSON as it was, while editing a string changes it for its readers.
std::string_view effect_name(EffectKind kind) {
  switch (kind) {
    case EffectKind::Stunned:
      return "Stunned";
    case EffectKind::StunCooldown:
      return "StunCooldown";
    case EffectKind::Poisoned:
      return "Poisoned";
  }
  // Reached only by a value that matches no case. The switch has no default, so a compiler that
  // warns about unhandled enumerators can point out a new effect here.
  return "Unknown";
}

// Keeps two cases apart: an entity without an effect list prints `null`, and one whose list is
// empty prints `[]`.
void write_effects(JsonOut& json, const std::optional<std::vector<StatusEffect>>& effects) {
  if (!effects) {
    json.null();
    return;
  }
  json.raw("[");
  for (std::size_t i = 0; i < effects->size(); ++i) {
    const StatusEffect& effect = (*effects)[i];
    // Only poison carries an amount and a count of turns.
    const bool poison = effect.kind == EffectKind::Poisoned;
    if (i > 0) json.raw(",");
    json.raw("[").string(effect_name(effect.kind)).raw(",");
    // Other kinds print zeros whatever their fields hold, so every effect has the same
    // three-element shape. Poison with amount 2 and 3 turns gives `["Poisoned",2,3]`, and a stun
    // gives `["Stunned",0,0]`.
    json.number(poison ? effect.amount : 0).raw(",").number(poison ? effect.turns : 0).raw("]");
  }
  json.raw("]");
}

void write_item(JsonOut& json, const std::optional<ItemKind>& item) {
  if (item) {
    json.string(item_name(*item));
  } else {
    json.null();
  }
}

// An empty slot is written as `null` in its place, so the array has two elements and a position in
// it is the slot's index. With only the second slot filled, the first element is `null`.
void write_inventory(JsonOut& json, const std::optional<Inventory>& inventory) {
  if (!inventory) {
    json.null();
    return;
  }
  json.raw("{\"slots\":[");
  write_item(json, inventory->slots[0]);
  json.raw(",");
  write_item(json, inventory->slots[1]);
  json.raw("],\"next_slot\":").number(static_cast<int>(inventory->next_slot)).raw("}");
}

// Visitor for std::visit in write_entity, with one overload for each kind of behaviour. A new kind
// needs its own overload here and its own `kind` string. The calls are const yet still write,
// because the struct holds only a reference to the writer.
struct BehaviourJson {
  JsonOut& json;

  void operator()(const SkeletonBehaviour& b) const {
    json.raw("{\"kind\":\"skeleton\",\"patrol_step\":").number(b.patrol_step).raw("}");
  }
  void operator()(const ZombieBehaviour& b) const {
    json.raw("{\"kind\":\"zombie\",\"acted\":").boolean(b.acted).raw("}");
  }
  void operator()(const DragonBehaviour& b) const {
    json.raw("{\"kind\":\"dragon\",\"charge\":");
    if (b.charge) {
      // A charge is packed by position as `[dx,dy,steps_left]`: a charge to dx 1, dy 0 with 4
      // steps left prints `[1,0,4]`.
      json.raw("[").number(b.charge->dx).raw(",").number(b.charge->dy).raw(",");
      json.number(b.charge->steps_left).raw("]");
    } else {
      json.null();
    }
    json.raw(",\"breath\":");
    if (b.breath) {
      // Packed by position as `[elapsed,facing]`. Charge and breath are tested separately, so
      // either, both or neither may be `null`.
      json.raw("[").number(b.breath->elapsed).raw(",").number(b.breath->facing).raw("]");
    } else {
      json.null();
    }
    json.raw("}");
  }
  void operator()(const FireBehaviour& b) const {
    json.raw("{\"kind\":\"fire\",\"age\":").number(b.age).raw("}");
  }
};

// Takes the whole list and an index, not a single entity, because sprite_frame needs both. `index`
// is not checked and must be below entities.size(). The keys go out in the order of the
// statements, so moving one changes the printed bytes.
void write_entity(JsonOut& json, const std::vector<Entity>& entities, std::size_t index,
                  const std::optional<Behaviour>& behaviour) {
  const Entity& e = entities[index];
  json.raw("{\"x\":").number(e.x).raw(",\"y\":").number(e.y);
  json.raw(",\"sprite\":").rect(e.sprite);
  json.raw(",\"health\":");
  if (e.health) {
    json.raw("[").number(e.health->hp).raw(",").number(e.health->max_hp).raw("]");
  } else {
    json.null();
  }
  json.raw(",\"damage\":");
  if (e.damage) {
    json.number(*e.damage);
  } else {
    json.null();
  }
  json.raw(",\"effects\":");
  write_effects(json, e.effects);
  json.raw(",\"inventory\":");
  write_inventory(json, e.inventory);
  // Written as a number, so changing the values behind `ai_kind` changes the output.
  json.raw(",\"ai_kind\":").number(static_cast<int>(e.ai_kind));
  json.raw(",\"item\":");
  write_item(json, e.item);
  json.raw(",\"solid\":").boolean(e.solid);
  json.raw(",\"removed\":").boolean(e.removed);
  json.raw(",\"door\":").boolean(e.door);
  json.raw(",\"hole\":").boolean(e.hole);
  json.raw(",\"boss\":").boolean(e.boss);
  json.raw(",\"hidden_outside_room\":").boolean(e.hidden_outside_room);
  json.raw(",\"behaviour\":");
  // What an entity without a behaviour prints: frame 0, not mirrored, as `[0,false]`.
  SpriteFrame frame{0, false};
  if (behaviour) {
    std::visit(BehaviourJson{json}, behaviour->state());
    frame = behaviour->sprite_frame(index, entities);
  } else {
    json.null();
  }
  json.raw(",\"frame\":[").number(frame.frame).raw(",").boolean(frame.mirrored).raw("]}");
}

// `behaviours` runs parallel to `entities`: slot i belongs to entity i. It may be null, or shorter
// than the list, and the entities left without a slot are written as having no behaviour.
void write_entities(JsonOut& json, const std::vector<Entity>& entities,
                    const std::vector<std::optional<Behaviour>>* behaviours) {
  // A named constant lets the conditional below yield a reference on both sides. With std::nullopt
  // there instead, the existing behaviours would be copied for each entity.
  static const std::optional<Behaviour> kNone;
  json.raw("[");
  for (std::size_t i = 0; i < entities.size(); ++i) {
    if (i > 0) json.raw(",");
    const bool has_slot = behaviours != nullptr && i < behaviours->size();
    write_entity(json, entities, i, has_slot ? (*behaviours)[i] : kNone);
  }
  json.raw("]");
}

void write_world(JsonOut& json, const World& world) {
  json.raw("{\"depth\":").number(world.depth).raw(",\"rng\":");
  write_rng(json, world.rng);
  json.raw(",\"rooms\":");
  write_rects(json, world.rooms);
  json.raw(",\"seen_rooms\":");
  write_rects(json, world.seen_rooms);
  json.raw(",\"entities\":");
  write_entities(json, world.entities, &world.behaviours);
  json.raw("}");
}

}  // namespace

void write_entity_json(std::ostream& out, const std::vector<Entity>& entities, std::size_t index,
                       const std::optional<Behaviour>& behaviour) {
  JsonOut json(out);
  write_entity(json, entities, index, behaviour);
}

// Uses the caller's writer instead of making one, so run_play can send many lines through the same
// buffer.
void write_world_line(JsonOut& json, const World& world) {
  write_world(json, world);
  json.raw("\n");
}

void write_world_json(std::ostream& out, const World& world) {
  JsonOut json(out);
  write_world(json, world);
}

// run_generate calls this after generate() has used `rng`, so the printed generator state is the
// one left after generation, not the seeded one.
void write_level_json(std::ostream& out, std::int32_t depth, const RandomSource& rng,
                      const GeneratedLevel& level) {
  // The writer is local and so is gone when this returns; run_generate then puts the newline
  // straight on the stream.
  JsonOut json(out);
  json.raw("{\"depth\":").number(depth).raw(",\"rng\":");
  write_rng(json, rng);
  json.raw(",\"rooms\":");
  write_rects(json, level.rooms);
  json.raw(",\"start\":[").number(level.start_x).raw(",").number(level.start_y).raw("]");
  json.raw(",\"entities\":");
  // A generated level passes no behaviours, so its entities print `"behaviour":null` and
  // `"frame":[0,false]`.
  write_entities(json, level.entities, nullptr);
  json.raw("}");
}

}  // namespace cinder::sim
