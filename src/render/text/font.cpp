// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include "cindervault/render/font.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

#include "cindervault/log/log.hpp"
#include "font_state.hpp"

namespace cinder::render {
namespace {

constexpr std::string_view kFontModule = "cindervault::render";
// A size at which the font must render its missing-glyph box to be accepted.
constexpr FT_UInt kProbePixelSize = 16;

// FreeType's own table of error texts; FT_Error_String only has it when the
// library was built with error strings, which distributions often leave out.
struct ErrorText {
  int code;
  const char* text;
};
// clang-format off
#undef FTERRORS_H_
#define FT_ERRORDEF(e, v, s) {v, s},
#define FT_ERROR_START_LIST constexpr ErrorText kErrorTexts[] = {
#define FT_ERROR_END_LIST {0, nullptr}};
#include FT_ERRORS_H
// clang-format on

std::string describe(FT_Error error) {
  if (const char* text = FT_Error_String(error); text != nullptr) return text;
  for (const ErrorText& entry : kErrorTexts) {
    if (entry.text != nullptr && entry.code == error) return entry.text;
  }
  return "FreeType error " + std::to_string(error);
}

std::uint64_t cache_key(std::int32_t pixel_size, std::uint32_t value) {
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(pixel_size)) << 32u) | value;
}

// Copies FreeType's bitmap (8-bit grey or 1-bit) into top-row-first coverage.
void copy_bitmap(const FT_Bitmap& bitmap, GlyphBitmap& glyph) {
  glyph.width = static_cast<std::int32_t>(bitmap.width);
  glyph.rows = static_cast<std::int32_t>(bitmap.rows);
  glyph.coverage.assign(std::size_t{bitmap.width} * bitmap.rows, 0);
  const bool mono = bitmap.pixel_mode == FT_PIXEL_MODE_MONO;
  if (!mono && bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) {
    glyph.width = 0;  // colour or sub-pixel bitmaps do not occur for outline fonts
    glyph.rows = 0;
    glyph.coverage.clear();
    return;
  }
  for (unsigned row = 0; row < bitmap.rows; ++row) {
    const unsigned char* source = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
    std::uint8_t* target = glyph.coverage.data() + std::size_t{row} * bitmap.width;
    for (unsigned column = 0; column < bitmap.width; ++column) {
      target[column] =
          mono ? ((source[column / 8] & (0x80u >> (column % 8))) != 0 ? 255 : 0) : source[column];
    }
  }
}

}  // namespace

bool FontFaceState::set_size(std::int32_t pixel_size) {
  const auto size = static_cast<FT_UInt>(pixel_size);
  if (current_size == size) return true;
  // Outline fonts accept every size the layout asks for (the built-in one was
  // tried at load); should one refuse, its text is left out and said so once,
  // rather than drawn at whatever size was set before.
  if (FT_Error error = FT_Set_Pixel_Sizes(face.get(), 0, size); error != 0) {
    if (std::find(failed_sizes.begin(), failed_sizes.end(), size) == failed_sizes.end()) {
      failed_sizes.push_back(size);
      log::warn(kFontModule, "The font cannot be set to " + std::to_string(size) + " pixels (" +
                                 describe(error) + "); its text at that size is left out");
    }
    current_size = 0;  // unknown now: the next size is set afresh
    return false;
  }
  current_size = size;
  return true;
}

std::uint32_t FontFaceState::rasterise(FT_UInt glyph_id, std::int32_t pixel_size) {
  GlyphBitmap glyph;
  if (set_size(pixel_size)) {
    // Hinted, anti-aliased: crisp stems at 12 px.
    FT_Error error = FT_Load_Glyph(face.get(), glyph_id, FT_LOAD_DEFAULT | FT_LOAD_RENDER);
    if (error != 0 && glyph_id != 0) {
      // A glyph the font cannot draw shows the missing-glyph box, as a
      // character it lacks does; it is rasterised once per size, so said once.
      log::warn(kFontModule, "Glyph " + std::to_string(glyph_id) +
                                 " of the font cannot be drawn at " + std::to_string(pixel_size) +
                                 " pixels (" + describe(error) +
                                 "); the missing-glyph box stands in");
      error = FT_Load_Glyph(face.get(), 0, FT_LOAD_DEFAULT | FT_LOAD_RENDER);
    }
    if (error == 0) {
      const FT_GlyphSlot slot = face->glyph;
      glyph.left = slot->bitmap_left;
      glyph.top = slot->bitmap_top;
      glyph.advance = static_cast<std::int32_t>(slot->advance.x / 64);
      copy_bitmap(slot->bitmap, glyph);
    }
  }
  const auto index = static_cast<std::uint32_t>(glyphs.size());
  glyphs.push_back(std::move(glyph));
  glyph_ids.push_back(glyph_id);
  by_id.emplace(cache_key(pixel_size, glyph_id), index);
  return index;
}

std::uint32_t FontFaceState::glyph_for(char32_t code_point, std::int32_t pixel_size) {
  const std::uint64_t key = cache_key(pixel_size, code_point);
  if (auto found = by_char.find(key); found != by_char.end()) return found->second;
  // Index 0 is .notdef: characters the font lacks show its box.
  const FT_UInt glyph_id = FT_Get_Char_Index(face.get(), code_point);
  std::uint32_t index = 0;
  if (auto found = by_id.find(cache_key(pixel_size, glyph_id)); found != by_id.end()) {
    index = found->second;
  } else {
    index = rasterise(glyph_id, pixel_size);
  }
  by_char.emplace(key, index);
  return index;
}

std::int32_t FontFaceState::kerning(std::uint32_t left, std::uint32_t right,
                                    std::int32_t pixel_size) const {
  if (!FT_HAS_KERNING(face.get())) return 0;
  FT_Vector delta{};
  if (FT_Get_Kerning(face.get(), glyph_ids[left], glyph_ids[right], FT_KERNING_UNSCALED, &delta) !=
      0) {
    return 0;
  }
  // Font units to whole pixels, rounded like FreeType's grid-fitted kerning.
  const double pixels = static_cast<double>(delta.x) * pixel_size / face->units_per_EM;
  return static_cast<std::int32_t>(std::lround(pixels));
}

const LineMetrics& FontFaceState::line_metrics(std::int32_t pixel_size) {
  if (auto found = metrics.find(pixel_size); found != metrics.end()) return found->second;
  if (!set_size(pixel_size)) {
    // The size's text is left out (set_size said so); its line still takes
    // the room the size asks for, so the text around it stays in place.
    return metrics.emplace(pixel_size, LineMetrics{pixel_size, pixel_size, pixel_size})
        .first->second;
  }
  const FT_Size_Metrics& size = face->size->metrics;
  // The line is the rounded ascender and descender plus the scaled line gap,
  // so that every glyph's ink stays within its line.
  const FT_Long gap_units = face->height - face->ascender + face->descender;
  const double gap =
      static_cast<double>(std::max<FT_Long>(gap_units, 0)) * pixel_size / face->units_per_EM;
  LineMetrics line;
  line.pixel_size = pixel_size;
  line.ascender = static_cast<std::int32_t>(size.ascender / 64);
  line.line_height = static_cast<std::int32_t>((size.ascender - size.descender) / 64) +
                     static_cast<std::int32_t>(std::lround(gap));
  if (line.line_height <= 0) line.line_height = pixel_size;
  return metrics.emplace(pixel_size, line).first->second;
}

FontFace::FontFace(std::unique_ptr<FontFaceState> state) : state_(std::move(state)) {}
FontFace::FontFace(FontFace&&) noexcept = default;
FontFace& FontFace::operator=(FontFace&&) noexcept = default;
FontFace::~FontFace() = default;

Result<FontFace> FontFace::load(std::vector<std::byte> bytes) {
  if (bytes.empty()) return Failure{"Font loading failed: no data (empty input)"};
  auto state = std::make_unique<FontFaceState>();
  state->bytes = std::move(bytes);

  FT_Library library = nullptr;
  if (FT_Error error = FT_Init_FreeType(&library); error != 0) {
    return Failure{"Font loading failed: cannot start FreeType: " + describe(error)};
  }
  state->library.reset(library);

  FT_Face face = nullptr;
  const auto* data = reinterpret_cast<const FT_Byte*>(state->bytes.data());
  if (FT_Error error =
          FT_New_Memory_Face(library, data, static_cast<FT_Long>(state->bytes.size()), 0, &face);
      error != 0) {
    return Failure{"Font loading failed: " + describe(error)};
  }
  state->face.reset(face);
  if (!FT_IS_SCALABLE(face)) {
    return Failure{"Font loading failed: the font has no outlines (bitmap fonts cannot scale)"};
  }
  // A font that cannot be sized, or cannot draw even its missing-glyph box,
  // would give text that silently is not there.
  if (FT_Error error = FT_Set_Pixel_Sizes(face, 0, kProbePixelSize); error != 0) {
    return Failure{"Font loading failed: cannot set a pixel size: " + describe(error)};
  }
  if (FT_Error error = FT_Load_Glyph(face, 0, FT_LOAD_DEFAULT | FT_LOAD_RENDER); error != 0) {
    return Failure{"Font loading failed: cannot draw its missing-glyph box: " + describe(error)};
  }
  state->current_size = kProbePixelSize;
  return FontFace(std::move(state));
}

const GlyphBitmap& FontFace::glyph(std::uint32_t index) const {
  return state_->glyphs.at(index);
}

std::size_t FontFace::cached_glyph_count() const {
  return state_->glyphs.size();
}

std::string FontFace::family_name() const {
  const char* name = state_->face->family_name;
  return name != nullptr ? name : "";
}

std::string FontFace::style_name() const {
  const char* name = state_->face->style_name;
  return name != nullptr ? name : "";
}

std::int32_t FontFace::glyph_total() const {
  return static_cast<std::int32_t>(state_->face->num_glyphs);
}

bool FontFace::has_kerning() const {
  return FT_HAS_KERNING(state_->face.get());
}

}  // namespace cinder::render
