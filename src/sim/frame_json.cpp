// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include "cindervault/sim/frame_json.hpp"

#include "json_lines.hpp"
#include "json_out.hpp"

namespace cinder::sim {
namespace {

// Components go out in r, g, b, a order. number() writes null for a non-finite one, so the array
// still has four elements.
void write_color(JsonOut& json, const render::Color& c) {
  json.raw("[").number(c.r).raw(",").number(c.g).raw(",").number(c.b).raw(",").number(c.a);
  json.raw("]");
}

void write_rect(JsonOut& json, const render::RectF& r) {
  json.raw("[").number(r.x).raw(",").number(r.y).raw(",").number(r.w).raw(",").number(r.h);
  json.raw("]");
}

void write_sprite(JsonOut& json, const render::RecordedSprite& sprite,
                  const view::ScreenResources& resources) {
  const render::Sprite& q = sprite.quad;
  json.raw("{\"op\":\"sprite\",\"sheet\":");
  json.string(sprite.sheet == resources.sprite_sheet ? "sprite" : "panel");
  json.raw(",\"dest\":");
  write_rect(json, q.dest);
  json.raw(",\"source\":");
  // An absent source becomes null rather than being left out, so every sprite object has the same
  // members in the same order.
  if (q.source) {
    write_rect(json, *q.source);
  } else {
    json.null();
  }
  json.raw(",\"tint\":");
  write_color(json, q.tint);
  json.raw(",\"angle\":").number(q.angle);
  json.raw(",\"pivot\":[").number(q.pivot_x).raw(",").number(q.pivot_y).raw("]");
  json.raw(",\"depth\":").number(q.depth).raw("}");
}

void write_text(JsonOut& json, const render::RecordedText& text) {
  const render::Text& run = text.run;
  // string() escapes control characters, so a line feed inside the text comes out as \n and the
  // frame stays on one line.
  json.raw("{\"op\":\"text\",\"text\":").string(text.text);
  json.raw(",\"x\":").number(run.x).raw(",\"y\":").number(run.y);
  json.raw(",\"size\":").number(run.size).raw(",\"wrap\":");
  // This tests presence, not value: a wrap width of 0 is written as 0, not null.
  if (run.wrap_width) {
    json.number(*run.wrap_width);
  } else {
    json.null();
  }
  // Every alignment other than Centre is written as "left".
  json.raw(",\"align\":").string(run.align == render::Align::Centre ? "center" : "left");
  json.raw(",\"color\":");
  write_color(json, run.color);
  json.raw(",\"depth\":").number(run.depth);
  json.raw(",\"visible\":").boolean(run.visible);
  json.raw(",\"box\":");
  if (text.box) {
    write_rect(json, *text.box);
  } else {
    json.null();
  }
  json.raw("}");
}

}  // namespace

// The local JsonOut flushes in its destructor, so the whole line has been handed to `out` on
// return.
void write_frame_json(std::ostream& out, const FrameFacts& facts,
                      const render::RecordingFrame& frame, const view::ScreenResources& resources) {
  JsonOut json(out);
  write_frame_line(json, facts, frame, resources);
}

// The line may still sit in the buffer of `json` on return, so a failed write can show on the
// stream only some frames later.
void write_frame_line(JsonOut& json, const FrameFacts& facts, const render::RecordingFrame& frame,
                      const view::ScreenResources& resources) {
  json.raw("{\"frame\":").number(facts.index);
  json.raw(",\"size\":[").number(frame.width()).raw(",").number(frame.height()).raw("]");
  json.raw(",\"scale\":").number(frame.scale());
  json.raw(",\"game_over\":").boolean(facts.game_over);
  json.raw(",\"victory\":").boolean(facts.victory);
  json.raw(",\"ops\":[");
  bool first = true;
  // calls() keeps sprites and texts interleaved as drawn; `index` counts within the list its kind
  // selects, so a Sprite call with index 2 is sprites()[2].
  for (const render::RecordedCall& call : frame.calls()) {
    // The comma precedes each call but the first, so no calls give [] and three calls give two
    // commas.
    if (!first) json.raw(",");
    first = false;
    if (call.kind == render::RecordedCall::Kind::Sprite) {
      write_sprite(json, frame.sprites()[call.index], resources);
    } else {
      write_text(json, frame.texts()[call.index]);
    }
  }
  json.raw("]}\n");
}

}  // namespace cinder::sim
