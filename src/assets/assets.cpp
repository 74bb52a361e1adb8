// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include "cindervault/assets/assets.hpp"

namespace cinder::assets {

// Defined in the sources that tools/embed writes into the build folder.
namespace embedded {
extern const unsigned char sprite_sheet_png[];
extern const std::size_t sprite_sheet_png_size;
extern const unsigned char font_ttf[];
extern const std::size_t font_ttf_size;
extern const unsigned char window_icon_png[];
extern const std::size_t window_icon_png_size;
}  // namespace embedded

std::span<const std::byte> sprite_sheet_png() {
  return std::as_bytes(std::span(embedded::sprite_sheet_png, embedded::sprite_sheet_png_size));
}

std::span<const std::byte> font_ttf() {
  return std::as_bytes(std::span(embedded::font_ttf, embedded::font_ttf_size));
}

std::span<const std::byte> window_icon_png() {
  return std::as_bytes(std::span(embedded::window_icon_png, embedded::window_icon_png_size));
}

}  // namespace cinder::assets
