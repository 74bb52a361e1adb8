// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#pragma once

// The sprite sheet decoded while the game was built, by the game's own PNG
// decoder (tools/embed's cindervault_embed_pixels): the browser's build
// starts from it rather than from the PNG. In cindervault_sheet_pixels,
// which only the builds that make it have.

#include <cstddef>
#include <cstdint>
#include <span>

namespace cinder::assets {

struct Pixels {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::span<const std::byte> rgba;  // width × height × 4 bytes, top row first
};

// The pixels of sprite_sheet_png(); valid for the whole run.
Pixels sprite_sheet_pixels();

}  // namespace cinder::assets
