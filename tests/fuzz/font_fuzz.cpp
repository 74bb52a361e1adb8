// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// Any bytes handed to the font loader (what it would do with a corrupt
// embedded font) give a face or a printable error. A face that loads lays
// out, measures and rasterises text at a few sizes without a crash, and
// every glyph it hands out has as much coverage as its size says.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

#include "cindervault/render/font.hpp"

namespace {

using cinder::render::FontFace;

[[noreturn]] void broken(const char* what) {
  std::fprintf(stderr, "font loader: %s\n", what);
  std::abort();
}

// Every kind of character layout meets: letters with kerning pairs, a
// space to wrap at, a line feed, a carriage return, a character the font
// lacks, and a malformed UTF-8 sequence.
constexpr std::string_view kSample = "AVATAR To Wy 0123\nH\xc3\xa9 \xe2\x98\x83 \xff\xfe\r\nend";

void lay_out(const FontFace& face, float size, float scale) {
  cinder::render::Text run;
  run.text = kSample;
  run.size = size;
  run.wrap_width = 40.0f;
  cinder::render::TextLayout layout;
  face.layout(run, scale, layout);
  for (const cinder::render::PositionedGlyph& placed : layout.glyphs) {
    const cinder::render::GlyphBitmap& glyph = face.glyph(placed.glyph);
    if (glyph.coverage.size() !=
        static_cast<std::size_t>(glyph.width) * static_cast<std::size_t>(glyph.rows))
      broken("a glyph whose coverage does not match its size");
  }
  const std::optional<cinder::render::RectF> box = face.measure(run, scale);
  if (box.has_value() != layout.box.has_value() ||
      (box && (box->x != layout.box->x || box->y != layout.box->y || box->w != layout.box->w ||
               box->h != layout.box->h)))
    broken("measuring differs from laying out");
  const cinder::render::LineMetrics line = face.line_metrics(size, scale);
  if (line.line_height <= 0) broken("a line without height");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::byte> bytes(size);
  for (std::size_t i = 0; i < size; ++i)
    bytes[i] = static_cast<std::byte>(data[i]);
  auto loaded = FontFace::load(std::move(bytes));
  if (!loaded) {
    if (loaded.error().empty()) broken("an empty error");
    return 0;
  }
  const FontFace& face = *loaded;
  (void)face.family_name();
  (void)face.style_name();
  (void)face.glyph_total();
  lay_out(face, 12.0f, 1.0f);
  lay_out(face, 9.0f, 2.0f);
  return 0;
}
