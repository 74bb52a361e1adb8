// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// A TrueType face: glyph rasterising, text layout and measuring. No OpenGL,
// so the recording frame of the view's tests measures text exactly as the
// GPU frame does.
//
// Layout works in device pixels (logical pixels × scale) so that text is sharp
// on high-DPI screens: glyphs are rasterised at trunc(size × scale) pixels and
// every position is a whole device pixel, truncated toward zero. Results are
// handed back in logical pixels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cindervault/base/result.hpp"
#include "cindervault/render/draw.hpp"

namespace cinder::render {

// The largest glyph size laid out, in device pixels; larger runs are laid out
// at this size so that one glyph always fits an atlas page.
inline constexpr std::int32_t kMaxGlyphPixels = 512;

struct FontFaceState;  // the inside of a FontFace: FreeType handles, glyph cache

// One glyph rasterised at one pixel size, in device pixels.
struct GlyphBitmap {
  std::int32_t left = 0;               // pen position to the bitmap's left edge
  std::int32_t top = 0;                // baseline up to the bitmap's top row
  std::int32_t width = 0;              // bitmap columns
  std::int32_t rows = 0;               // bitmap rows
  std::int32_t advance = 0;            // pen advance, whole device pixels
  std::vector<std::uint8_t> coverage;  // width × rows, top row first, 0..255

  // Spaces and other empty glyphs show no ink: no quad, no part of the box.
  [[nodiscard]] bool has_ink() const { return width > 0 && rows > 0; }
};

// One inked glyph placed by layout.
struct PositionedGlyph {
  std::uint32_t glyph = 0;  // index for FontFace::glyph(); stable for the face's life
  RectF quad;               // where its bitmap goes, logical pixels (whole device pixels)
};

struct TextLayout {
  std::vector<PositionedGlyph> glyphs;  // inked glyphs only, in text order
  std::optional<RectF> box;             // the measured box; none when no glyph shows
};

// Vertical metrics of one line at one size, in whole device pixels.
struct LineMetrics {
  std::int32_t ascender = 0;     // line top to baseline
  std::int32_t line_height = 0;  // line top to the next line's top (ascender - descender + gap)
  std::int32_t pixel_size = 0;   // the size the glyphs are rasterised at
};

// Layout rules:
//  - the text is UTF-8; each byte of a malformed sequence decodes as U+FFFD;
//    carriage returns are dropped, so CR LF breaks lines like LF;
//  - a line feed ends a line; with a wrap width, lines also break between
//    words (at spaces) so that no line is wider than the wrap width; the
//    spaces at a break are dropped; a single word wider than the wrap width
//    stays whole on a line of its own;
//  - Align::Centre centres each line within [x, x + wrap width]; without a
//    wrap width it is the same as Align::Left;
//  - characters the font lacks take the font's .notdef glyph: its box where
//    the font draws one, an empty advance where its .notdef is blank (as in
//    many subset fonts);
//  - kerning from the font's kern table is applied when it has one;
//  - the box is the union of the layout cells (pen x .. pen x + advance, line
//    top .. line top + line height) of the glyphs that show ink; the line
//    height is the rounded ascender and descender plus the line gap, so the
//    ink of ordinary glyphs stays inside their line.
// Degenerate runs are safe: a size or scale that gives less than one device
// pixel shows nothing; a scale that is not positive and finite counts as 1; a
// negative wrap width counts as 0 (one word per line); non-finite positions
// count as 0.
//
// Each glyph is rasterised once per pixel size and kept. The cache makes the
// face not thread-safe, even through const member functions.
class FontFace {
 public:
  // Takes ownership of the font file's bytes. The error is printable.
  [[nodiscard]] static Result<FontFace> load(std::vector<std::byte> bytes);

  FontFace(FontFace&&) noexcept;
  FontFace& operator=(FontFace&&) noexcept;
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;
  ~FontFace();

  // Lays out `run` (its colour, depth and visible flag are ignored) at
  // `scale` device pixels per logical pixel. Reuses `out`'s storage.
  void layout(const Text& run, float scale, TextLayout& out) const;

  // The box layout() would give, without placing the glyphs.
  [[nodiscard]] std::optional<RectF> measure(const Text& run, float scale) const;

  // Metrics of one line of `size` logical pixels at `scale`.
  [[nodiscard]] LineMetrics line_metrics(float size, float scale) const;

  // A glyph handed out by layout(). The reference stays valid until the next
  // call of layout() or measure().
  [[nodiscard]] const GlyphBitmap& glyph(std::uint32_t index) const;

  // How many (glyph, pixel size) pairs have been rasterised so far.
  [[nodiscard]] std::size_t cached_glyph_count() const;

  [[nodiscard]] std::string family_name() const;
  [[nodiscard]] std::string style_name() const;
  [[nodiscard]] std::int32_t glyph_total() const;  // glyphs in the font file
  [[nodiscard]] bool has_kerning() const;

 private:
  explicit FontFace(std::unique_ptr<FontFaceState> state);
  std::unique_ptr<FontFaceState> state_;
};

}  // namespace cinder::render
