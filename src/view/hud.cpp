#include "view/hud.hpp"

namespace cinder::view {

void draw_hud(render::DrawTarget&, render::FontHandle, render::SheetHandle, const World&, bool,
              bool, bool) {}

TextCursor draw_panel(render::DrawTarget&, render::SheetHandle, float x, float y, float w, float) {
  return {x + kPanelMargin, y + kPanelMargin, w - 2.0f * kPanelMargin};
}

std::optional<render::RectF> draw_text_line(TextCursor&, render::DrawTarget&, render::FontHandle,
                                            std::string_view, bool, float, float) {
  return std::nullopt;
}

std::optional<render::RectF> draw_text_line(TextCursor& cursor, render::DrawTarget& frame,
                                            render::FontHandle font, std::string_view text,
                                            const LineStyle& style) {
  return draw_text_line(cursor, frame, font, text, style.centred, style.size, style.indent);
}

}  // namespace cinder::view
