// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#pragma once

// The sprite sheet made ready while the game was built (tools/embed's
// cindervault_embed_pixels): decoded by the game's own PNG decoder and
// turned into the texels the renderer sends to the GPU (render::sheet_texels:
// premultiplied alpha, the renderer's byte order), so that the browser's
// build starts from them rather than from the PNG. In
// cindervault_sheet_pixels, which only the builds that make it have.

#include <cstddef>
#include <cstdint>
#include <span>

namespace cinder::assets {

struct SheetTexels {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::span<const std::byte> texels;  // width × height × 4 bytes, top row first
  bool graded_alpha = false;          // some alpha between none and full
};

// The texels of sprite_sheet_png(); valid for the whole run.
SheetTexels sprite_sheet_texels();

}  // namespace cinder::assets
