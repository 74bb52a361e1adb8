// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include <cstddef>
#include <cstdint>
#include <vector>

#include "cindervault/render/renderer.hpp"
#include "pipeline.hpp"

namespace cinder::render {

// Premultiplied alpha, so that linear filtering never bleeds the colour of
// transparent texels into the edges of a sprite. Stored in the pipeline's
// texel order (pipeline.hpp); every texture of the renderer is sent in that
// one order, so that all of them share one compiled pipeline.
// Most of a sprite sheet is empty: those texels stay zeros, as made.
SheetTexels sheet_texels(const Image& image) {
  SheetTexels sheet{image.width, image.height, std::vector<std::uint8_t>(image.rgba.size()), false};
  const std::uint8_t* in = image.rgba.data();
  std::uint8_t* out = sheet.texels.data();
  const std::size_t end = sheet.texels.size() / 4 * 4;
  for (std::size_t i = 0; i < end; i += 4) {
    const unsigned alpha = in[i + 3];
    if (alpha == 0) continue;
    if (alpha != 255) sheet.graded_alpha = true;
    for (std::size_t c = 0; c < 3; ++c) {
      out[i + texel_byte(c)] = static_cast<std::uint8_t>((in[i + c] * alpha + 127u) / 255u);
    }
    out[i + 3] = static_cast<std::uint8_t>(alpha);
  }
  return sheet;
}

}  // namespace cinder::render
