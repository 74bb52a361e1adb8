#include "view/world_view.hpp"

namespace cinder::view {

AnimationValues animation_values(const Entity& entity) {
  return {entity.offset_x.current, entity.offset_y.current, entity.alpha.current,
          entity.angle.current};
}

WorldView make_world_view(const World&, render::DrawTarget& frame, render::SheetHandle sprite_sheet,
                          bool debug_mode) {
  WorldView view;
  view.debug_mode = debug_mode;
  view.sprite_sheet = sprite_sheet;
  view.frame = &frame;
  return view;
}

void draw_world(const World&, render::DrawTarget&, render::SheetHandle, bool) {}

void draw_entity_sprite(const WorldView&, std::int32_t, std::int32_t, const Rect&,
                        const AnimationValues&, SpriteFrame, float, bool) {}

void draw_hearts(render::DrawTarget&, render::SheetHandle, render::Color, std::int32_t,
                 std::int32_t, float, float, float) {}

}  // namespace cinder::view
