// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// Text layout: UTF-8 decoding, line breaking, alignment and the box.
#include <algorithm>
#include <cmath>
#include <limits>

#include "cindervault/render/font.hpp"
#include "font_state.hpp"

namespace cinder::render {
namespace {

// Turns one run of text into placed glyphs and a bounding box. layout() decodes the characters,
// finds a glyph for each, has Layouter split them into lines, then walks every line with a pen in
// whole device pixels and converts to logical pixels only on output. measure() takes the same path
// and keeps just the box. The working vectors live in FontFaceState and are overwritten by each
// call, so two layouts on one face must not overlap.
constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLineFeed = U'\n';
constexpr char32_t kSpace = U' ';
// Positions beyond this many device pixels are clamped: far off any screen,
// and small enough that no sum of them overflows.
constexpr double kMaxCoordinate = 1.0e8;

// Decodes UTF-8; each byte of a malformed sequence becomes U+FFFD. Carriage
// returns are dropped so that text with CR LF line ends breaks like LF.
void decode_utf8(std::string_view text, std::vector<char32_t>& out) {
  out.clear();
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t size = text.size();
  std::size_t i = 0;
  while (i < size) {
    const unsigned lead = bytes[i];
    std::size_t length = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    if (lead < 0x80u) {
      length = 1, value = lead;
    } else if ((lead & 0xE0u) == 0xC0u) {
      length = 2, value = lead & 0x1Fu, minimum = 0x80;
    } else if ((lead & 0xF0u) == 0xE0u) {
      length = 3, value = lead & 0x0Fu, minimum = 0x800;
    } else if ((lead & 0xF8u) == 0xF0u) {
      length = 4, value = lead & 0x07u, minimum = 0x10000;
    }
    // A stray continuation byte matches no lead pattern and leaves the length 0. A sequence cut
    // off by the end of the text fails the size test, which keeps bytes[i + k] in range.
    bool valid = length != 0 && i + length <= size;
    for (std::size_t k = 1; valid && k < length; ++k) {
      const unsigned next = bytes[i + k];
      valid = (next & 0xC0u) == 0x80u;
      value = (value << 6u) | (next & 0x3Fu);
    }
    // Refuses overlong forms, surrogates and values past the last code point. Bytes C0 80 decode
    // to 0, below the minimum of 0x80, so they come out as two U+FFFD.
    valid = valid && value >= minimum && value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
    if (!valid) {
      out.push_back(kReplacement);
      // Steps one byte, not the announced length, so a good character after a broken lead
      // survives: E2 41 gives U+FFFD and then A.
      ++i;
      continue;
    }
    if (value != U'\r') out.push_back(value);
    i += length;
  }
}

// Logical pixels to whole device pixels, truncated toward zero.
std::int64_t to_device(float logical, float scale) {
  const double device = static_cast<double>(logical) * static_cast<double>(scale);
  // A NaN would pass through the clamp, and casting it to an integer is undefined.
  if (!std::isfinite(device)) return 0;
  return static_cast<std::int64_t>(std::clamp(device, -kMaxCoordinate, kMaxCoordinate));
}

// to_logical() divides by the scale, so zero, negative, infinite and NaN scales are replaced with
// 1.
float sane_scale(float scale) {
  return std::isfinite(scale) && scale > 0.0f ? scale : 1.0f;
}

// Caps only the upper end; zero and negative sizes pass through, and the callers stop at anything
// below 1. Size 12.5 at scale 1.5 is 18.75, truncated to 18.
std::int32_t pixel_size_for(float size, float scale) {
  const std::int64_t pixels = to_device(size, scale);
  return static_cast<std::int32_t>(std::min<std::int64_t>(pixels, kMaxGlyphPixels));
}

float to_logical(std::int64_t device, float scale) {
  return static_cast<float>(static_cast<double>(device) / static_cast<double>(scale));
}

// A growing box in device pixels.
struct Bounds {
  // The box starts inside out, so the first add() sets all four sides and empty() can tell that
  // nothing was added.
  std::int64_t left = std::numeric_limits<std::int64_t>::max();
  std::int64_t top = std::numeric_limits<std::int64_t>::max();
  std::int64_t right = std::numeric_limits<std::int64_t>::min();
  std::int64_t bottom = std::numeric_limits<std::int64_t>::min();

  void add(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
    left = std::min(left, x0);
    top = std::min(top, y0);
    right = std::max(right, x1);
    bottom = std::max(bottom, y1);
  }
  [[nodiscard]] bool empty() const { return left > right; }
};

// Breaks text into lines and places glyphs, for one run at one pixel size.
class Layouter {
 public:
  Layouter(FontFaceState& state, std::int32_t pixel_size)
      : state_(state), pixel_size_(pixel_size) {}

  // Fills state.lines with the lines of the decoded text.
  void break_lines(std::optional<std::int64_t> wrap_width) {
    const std::vector<char32_t>& text = state_.code_points;
    state_.lines.clear();
    std::size_t start = 0;
    // Runs once even for empty text, so there is at least one line. A line feed belongs to no
    // line, and one at the end opens an empty last line: "a\n" gives two.
    while (true) {
      std::size_t end = start;
      while (end < text.size() && text[end] != kLineFeed)
        ++end;
      break_paragraph(start, end, wrap_width);
      if (end == text.size()) break;
      start = end + 1;
    }
  }

  // Width from `begin` to `end` with kerning, continuing after glyph `previous`
  // (or starting fresh when begin == line_begin).
  std::int64_t span_width(std::size_t line_begin, std::size_t begin, std::size_t end) {
    std::int64_t width = 0;
    for (std::size_t i = begin; i < end; ++i) {
      const std::uint32_t glyph = state_.line_glyphs[i];
      if (i > line_begin) width += state_.kerning(state_.line_glyphs[i - 1], glyph, pixel_size_);
      width += state_.glyphs[glyph].advance;
    }
    return width;
  }

 private:
  // Greedy breaking: words join the line until the next would pass the wrap width. Spaces at a
  // break and at the paragraph's end are left out, while leading spaces count towards its first
  // line. A paragraph of spaces alone gives an empty line.
  void break_paragraph(std::size_t begin, std::size_t end, std::optional<std::int64_t> wrap) {
    const std::vector<char32_t>& text = state_.code_points;
    FontFaceState::Line line{begin, begin, 0, 0};
    bool has_word = false;
    std::size_t i = begin;
    while (i < end) {
      while (i < end && text[i] == kSpace)
        ++i;
      if (i == end) break;
      const std::size_t word_begin = i;
      while (i < end && text[i] != kSpace)
        ++i;
      // Measured from the old end of the line, so the spaces before the word count. Without
      // kerning, a line of 40, a space of 5 and a word of 30 make 75; at a wrap width of 70 the
      // word starts a new line of width 30.
      const std::int64_t extended = line.width + span_width(line.begin, line.end, i);
      // Without has_word, a first word wider than the wrap width would leave an empty line above
      // it; instead it overflows its line.
      if (wrap && has_word && extended > *wrap) {
        state_.lines.push_back(line);
        line = {word_begin, i, span_width(word_begin, word_begin, i), 0};
      } else {
        line.end = i;
        line.width = extended;
      }
      has_word = true;
    }
    state_.lines.push_back(line);
  }

  FontFaceState& state_;
  std::int32_t pixel_size_;
};

}  // namespace

// `out` is emptied before any return, so a size under one device pixel gives no glyphs and no box.
void FontFace::layout(const Text& run, float scale, TextLayout& out) const {
  out.glyphs.clear();
  out.box.reset();
  FontFaceState& state = *state_;
  scale = sane_scale(scale);
  const std::int32_t pixel_size = pixel_size_for(run.size, scale);
  if (pixel_size < 1) return;

  decode_utf8(run.text, state.code_points);
  state.line_glyphs.clear();
  for (char32_t c : state.code_points) {
    // A line feed takes a slot too, so that indexes into line_glyphs and code_points match. Its 0
    // is not drawn, since no line's range includes it.
    state.line_glyphs.push_back(c == kLineFeed ? 0 : state.glyph_for(c, pixel_size));
  }

  std::optional<std::int64_t> wrap;
  if (run.wrap_width && !std::isnan(*run.wrap_width)) {
    // A negative width counts as 0; NaN, tested above, means no wrapping.
    wrap = std::max<std::int64_t>(0, to_device(*run.wrap_width, scale));
  }
  Layouter layouter(state, pixel_size);
  layouter.break_lines(wrap);

  const LineMetrics metrics = state.line_metrics(pixel_size);
  const std::int64_t origin_x = to_device(run.x, scale);
  const std::int64_t origin_y = to_device(run.y, scale);
  // Centring happens within the wrap width; without one the lines start at run.x.
  const bool centre = run.align == Align::Centre && wrap.has_value();
  Bounds bounds;
  for (std::size_t n = 0; n < state.lines.size(); ++n) {
    const FontFaceState::Line& line = state.lines[n];
    const std::int64_t top = origin_y + static_cast<std::int64_t>(n) * metrics.line_height;
    const std::int64_t baseline = top + metrics.ascender;
    // A line wider than the wrap width sticks out on both sides: 140 in 100 starts 20 to the left.
    std::int64_t pen = origin_x + (centre ? (*wrap - line.width) / 2 : 0);
    for (std::size_t i = line.begin; i < line.end; ++i) {
      const std::uint32_t index = state.line_glyphs[i];
      if (i > line.begin) pen += state.kerning(state.line_glyphs[i - 1], index, pixel_size);
      const GlyphBitmap& glyph = state.glyphs[index];
      if (glyph.has_ink()) {
        // The box is built from advances and line heights, not from the ink's outline. Glyphs
        // without ink only move the pen.
        bounds.add(pen, top, pen + glyph.advance, top + metrics.line_height);
        out.glyphs.push_back(
            {index,
             {to_logical(pen + glyph.left, scale), to_logical(baseline - glyph.top, scale),
              to_logical(glyph.width, scale), to_logical(glyph.rows, scale)}});
      }
      pen += glyph.advance;
    }
  }
  if (bounds.empty()) return;
  out.box = RectF{to_logical(bounds.left, scale), to_logical(bounds.top, scale),
                  to_logical(bounds.right - bounds.left, scale),
                  to_logical(bounds.bottom - bounds.top, scale)};
}

// Does a full layout into storage kept in the state, which layout() empties first.
std::optional<RectF> FontFace::measure(const Text& run, float scale) const {
  TextLayout& scratch = state_->measure_scratch;
  layout(run, scale, scratch);
  return scratch.box;
}

// The values stay in device pixels, unlike what layout() returns. A size under one pixel gives a
// default LineMetrics.
LineMetrics FontFace::line_metrics(float size, float scale) const {
  const std::int32_t pixel_size = pixel_size_for(size, sane_scale(scale));
  if (pixel_size < 1) return {};
  return state_->line_metrics(pixel_size);
}

}  // namespace cinder::render
