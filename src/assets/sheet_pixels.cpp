// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include "cindervault/assets/sheet_pixels.hpp"

namespace cinder::assets {

// Defined in the source that tools/embed's cindervault_embed_pixels writes
// into the build folder.
namespace embedded {
extern const unsigned char sprite_sheet_rgba[];
extern const std::size_t sprite_sheet_rgba_size;
extern const std::uint32_t sprite_sheet_rgba_width;
extern const std::uint32_t sprite_sheet_rgba_height;
}  // namespace embedded

Pixels sprite_sheet_pixels() {
  return {embedded::sprite_sheet_rgba_width, embedded::sprite_sheet_rgba_height,
          std::as_bytes(std::span(embedded::sprite_sheet_rgba, embedded::sprite_sheet_rgba_size))};
}

}  // namespace cinder::assets
