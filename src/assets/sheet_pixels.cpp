// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include "cindervault/assets/sheet_pixels.hpp"

namespace cinder::assets {

// Defined in the source that tools/embed's cindervault_embed_pixels writes
// into the build folder.
namespace embedded {
extern const unsigned char sprite_sheet_texels[];
extern const std::size_t sprite_sheet_texels_size;
extern const std::uint32_t sprite_sheet_texels_width;
extern const std::uint32_t sprite_sheet_texels_height;
extern const std::uint32_t sprite_sheet_texels_graded_alpha;
}  // namespace embedded

SheetTexels sprite_sheet_texels() {
  return {
      embedded::sprite_sheet_texels_width, embedded::sprite_sheet_texels_height,
      std::as_bytes(std::span(embedded::sprite_sheet_texels, embedded::sprite_sheet_texels_size)),
      embedded::sprite_sheet_texels_graded_alpha != 0};
}

}  // namespace cinder::assets
