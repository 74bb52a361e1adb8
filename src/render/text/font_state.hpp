// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// The inside of a FontFace, shared by the face (font.cpp: loading, glyph
// rasterising) and its layout (text_layout.cpp). Not part of the public API.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "cindervault/render/font.hpp"

namespace cinder::render {

struct LibraryDeleter {
  void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};
struct FaceDeleter {
  void operator()(FT_Face face) const { FT_Done_Face(face); }
};

struct FontFaceState {
  // Declared in this order so that the face goes before its library and the
  // bytes it reads from go last.
  std::vector<std::byte> bytes;
  std::unique_ptr<FT_LibraryRec_, LibraryDeleter> library;
  std::unique_ptr<FT_FaceRec_, FaceDeleter> face;

  // The glyph cache: every glyph rasterised so far, at every pixel size.
  std::vector<GlyphBitmap> glyphs;
  std::vector<FT_UInt> glyph_ids;                            // font glyph index, parallel to glyphs
  std::unordered_map<std::uint64_t, std::uint32_t> by_char;  // (size, code point) → glyphs
  std::unordered_map<std::uint64_t, std::uint32_t> by_id;    // (size, glyph index) → glyphs
  std::unordered_map<std::int32_t, LineMetrics> metrics;     // by pixel size
  FT_UInt current_size = 0;                                  // the size FreeType is set to
  std::vector<FT_UInt> failed_sizes;                         // sizes FreeType refused (logged)

  // Scratch space of layout, kept so that laying out allocates nothing once warm.
  std::vector<char32_t> code_points;
  std::vector<std::uint32_t> line_glyphs;  // glyphs[] index per code point
  struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;  // exclusive; spaces at a wrap are left out
    std::int64_t width = 0;
    std::int64_t top = 0;
  };
  std::vector<Line> lines;
  TextLayout measure_scratch;

  // The cached glyph for a code point at a pixel size, rasterising it on first use.
  std::uint32_t glyph_for(char32_t code_point, std::int32_t pixel_size);
  // Horizontal kerning between two cached glyphs of one size, whole pixels.
  [[nodiscard]] std::int32_t kerning(std::uint32_t left, std::uint32_t right,
                                     std::int32_t pixel_size) const;
  const LineMetrics& line_metrics(std::int32_t pixel_size);

 private:
  // False, logged once per size, when FreeType refuses the size.
  bool set_size(std::int32_t pixel_size);
  std::uint32_t rasterise(FT_UInt glyph_id, std::int32_t pixel_size);
};

}  // namespace cinder::render
