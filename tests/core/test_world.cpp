// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include "test_world.hpp"

#include <sstream>

namespace cinder::testing {

// Builds the small worlds and entity lists that tests start from, and turns a generated level into
// text that can be compared. The player is always spawned first, which is why tests find it at
// index 0.
World world_with_player(std::int32_t x, std::int32_t y, std::vector<Rect> rooms,
                        std::vector<Rect> seen) {
  World world;
  // A fixed seed keeps every draw made in these worlds repeatable.
  world.rng = RandomSource::seeded(1);
  spawn(world, place(templates::player(), x, y));
  world.previous_entities = traces_of(world.entities);
  world.rooms = std::move(rooms);
  world.seen_rooms = std::move(seen);
  world.depth = 1;
  return world;
}

std::size_t add(World& world, const Entity& tmpl, std::int32_t x, std::int32_t y) {
  return spawn(world, place(tmpl, x, y));
}

std::vector<Entity> entities_with_player(std::int32_t x, std::int32_t y) {
  return {place(templates::player(), x, y)};
}

namespace {

// Items, doors and holes are told apart before the AI kind is looked at. The dragon gets R because
// D is the door, and whatever is left prints as W.
char kind_letter(const Entity& e) {
  if (e.item) return 'I';
  if (e.door) return 'D';
  if (e.hole) return 'H';
  switch (e.ai_kind) {
    case AiKind::Skeleton:
      return 'S';
    case AiKind::Zombie:
      return 'Z';
    case AiKind::Dragon:
      return 'R';
    case AiKind::Fire:
      return 'F';
    case AiKind::None:
      break;
  }
  return 'W';
}

}  // namespace

// Entities keep their list order, so a mere reordering changes the digest.
std::string digest(const GeneratedLevel& level, const RandomSource& rng_after) {
  std::ostringstream out;
  for (const Rect& r : level.rooms) {
    out << "room " << r.x << ' ' << r.y << ' ' << r.w << ' ' << r.h << '\n';
  }
  for (const Entity& e : level.entities) {
    out << kind_letter(e) << ' ' << e.x << ' ' << e.y;
    if (e.item) out << ' ' << item_name(*e.item);
    out << '\n';
  }
  out << "start " << level.start_x << ' ' << level.start_y << '\n';
  // The final state exposes an extra or missing draw even when the layout came out the same.
  out << "rng " << rng_after.state << ' ' << rng_after.increment << '\n';
  return out.str();
}

}  // namespace cinder::testing
