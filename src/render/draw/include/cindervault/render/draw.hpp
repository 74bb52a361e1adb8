// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// The drawing interface: what the game's view may ask of a frame.
//
// The world view and the HUD draw only through DrawTarget. The GPU frame of
// the Renderer implements it, and RecordingFrame implements it for tests by
// keeping every call. Nothing here touches OpenGL.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace cinder::render {

// A colour whose channels multiply a sprite's texels; 0..1 each.
struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;
};

// A rectangle in logical pixels (or, for a sprite source, texture coordinates).
struct RectF {
  float x = 0.0f;
  float y = 0.0f;
  float w = 0.0f;
  float h = 0.0f;
};

// Typed handles to renderer resources. The zero value names nothing.
struct SheetHandle {
  std::uint32_t id = 0;
  friend bool operator==(SheetHandle, SheetHandle) = default;
};
struct FontHandle {
  std::uint32_t id = 0;
  friend bool operator==(FontHandle, FontHandle) = default;
};

enum class Align : std::uint8_t {
  Left,
  Centre,  // each line centred within the wrap width
};

// One sprite quad.
struct Sprite {
  RectF dest;                   // logical pixels, origin top-left, y down
  std::optional<RectF> source;  // texture coordinates (pixels / sheet size); a negative w mirrors;
                                // absent: a solid rectangle of the tint
  Color tint;                   // multiplies the texels (or is the colour of a solid quad)
  float angle = 0.0f;           // radians, clockwise on screen, about the pivot
  float pivot_x = 0.0f;         // pivot relative to dest's top-left corner
  float pivot_y = 0.0f;
  float depth = 0.0f;  // larger is in front; at equal depth the later quad is in front
};

// One run of text.
struct Text {
  std::string_view text;  // UTF-8; line feeds break lines
  float x = 0.0f;         // top-left corner of the text block, logical pixels
  float y = 0.0f;
  float size = 12.0f;               // pixel size in logical pixels (the em height)
  std::optional<float> wrap_width;  // break between words so that no line is wider
                                    // (a word wider than this keeps a line of its own)
  Align align = Align::Left;
  Color color{0.0f, 0.0f, 0.0f, 1.0f};
  float depth = 0.0f;
  bool visible = true;  // false: lay out and measure only
};

class DrawTarget {
 public:
  virtual ~DrawTarget() = default;

  // The frame's logical size.
  [[nodiscard]] virtual float width() const = 0;
  [[nodiscard]] virtual float height() const = 0;

  // Queues one quad on a sheet.
  virtual void sprite(SheetHandle sheet, const Sprite& quad) = 0;

  // Lays out (and, when visible, queues) a run of text; returns the bounding
  // box of the laid-out glyphs in logical pixels, or nothing when no glyph shows.
  // The text is read during the call only; the caller's string may go after it.
  virtual std::optional<RectF> text(FontHandle font, const Text& run) = 0;
};

}  // namespace cinder::render
