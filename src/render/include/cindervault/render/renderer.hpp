// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// The renderer: sprite sheets and fonts on the GPU, and the frame that
// batches a frame's quads and text and draws them.
//
// One frame goes: begin_frame → draw through the returned DrawTarget →
// finish_frame (text glyphs placed, geometry uploaded) → render (clear and
// draw every batch) → the caller swaps buffers → synchronize.
//
// Drawing rules:
//  - every quad of one sheet goes into one vertex buffer and one draw call;
//    text is drawn from glyph-atlas textures, one batch per font atlas page;
//  - larger depth is in front, at equal depth the later quad is in front;
//    depths are meaningful within ±kDepthRange and clamped beyond it;
//  - fragments whose final alpha is below 1/256 are discarded (the drawing
//    skips the discard in frames where it cannot change a pixel);
//  - a sheet whose minification filter differs from its magnification
//    filter is sampled with the magnification filter on both in a frame
//    where none of its quads is shrunk (the same pixels, drawn faster);
//  - colours are blended premultiplied: textures are premultiplied on
//    upload and the tint is premultiplied per vertex;
//  - batches are drawn from the lowest to the highest of their largest depth
//    (ties: the batch used first in the frame goes first), each with the
//    depth test, so a translucent quad blends over what lies behind it as
//    long as that lies in its own batch or in one drawn earlier.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "cindervault/base/result.hpp"
#include "cindervault/render/draw.hpp"
#include "cindervault/render/font.hpp"
#include "cindervault/render/png.hpp"

namespace cinder::render {

// Depths within ±kDepthRange keep their order; beyond they are clamped. With
// the 16-bit depth buffer a default context may have, depths closer than
// about 1/1000 can compare as equal (then the later-drawn quad wins).
inline constexpr float kDepthRange = 16.0f;

enum class Filter : std::uint8_t { Nearest, Linear };
enum class Addressing : std::uint8_t { ClampToEdge, Repeat };

struct SheetSettings {
  bool alpha_blend = true;    // false: colours are written as they are (premultiplied)
  bool depth_ordered = true;  // false: quads keep submission order (the depth test still holds)
  Filter min_filter = Filter::Linear;  // when the texture is shrunk
  Filter mag_filter = Filter::Linear;  // when the texture is enlarged
  Addressing address_u = Addressing::ClampToEdge;
  Addressing address_v = Addressing::ClampToEdge;
};

// A sprite sheet's texels as the renderer sends them to the GPU: each colour
// multiplied by its alpha, in the renderer's byte order, with whether any
// alpha lies between none and full. create_sprite_sheet makes them from an
// image; a build may make them as it is built (tools/embed) and hand them
// over ready, sparing the start a pass over every pixel.
struct SheetTexels {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::vector<std::uint8_t> texels;  // width × height × 4 bytes, top row first
  bool graded_alpha = false;
};

// The texels of `image`, as the renderer would send them.
[[nodiscard]] SheetTexels sheet_texels(const Image& image);

class Renderer {
 public:
  // Needs the GL context current and load_gl() done. Logs the GL version and
  // renderer name. Cannot fail.
  Renderer();
  // Releases every texture, buffer and font; the context must still be
  // current.
  ~Renderer();
  Renderer(Renderer&&) noexcept;
  Renderer& operator=(Renderer&&) noexcept;
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Takes ownership of the font file's bytes; the error is printable.
  [[nodiscard]] Result<FontHandle> create_font(std::vector<std::byte> bytes);

  // A sheet drawing from `image` (copied to the GPU), or, with no image, a
  // texture-less sheet on which every quad is a solid rectangle of its tint.
  // An image the GPU cannot hold (larger than its texture limit, or with a
  // pixel buffer of the wrong size) is logged and gives a texture-less sheet.
  [[nodiscard]] SheetHandle create_sprite_sheet(const Image* image, const SheetSettings& settings);
  // The same from texels made ready (sheet_texels), which the sheet keeps.
  [[nodiscard]] SheetHandle create_sprite_sheet(SheetTexels texels, const SheetSettings& settings);

  // After the context was lost and came back (a browser's WebGL context,
  // current again): makes every GPU object anew, the shader program, the
  // sheets' textures, the glyph pages and the buffers, from the texels,
  // glyphs and settings the renderer keeps; the next frame draws as the last
  // one before the loss would have. The old objects went with the lost
  // context and are not deleted. Reads the error flags twice (a driver round
  // trip each), so it is for that rare moment only.
  void rebuild_gl_objects();

  // Whether the OpenGL error flag is read once a frame: on the desktop by
  // default, not in the browser, where each read waits for the browser's GPU
  // process (the test pages turn it on).
  void set_error_checks(bool every_frame);

  // Starts a frame of `width` × `height` logical pixels at `scale` device
  // pixels per logical pixel; everything queued in the previous frame is
  // cleared. The target lives as long as the renderer. Quads on unknown
  // sheets and text in unknown fonts are ignored.
  DrawTarget& begin_frame(float width, float height, float scale);

  // Places any new glyphs in the atlases and uploads the frame's geometry.
  void finish_frame();

  // Clears colour and depth (colour to `clear`) and draws every batch, with
  // a projection of `width` × `height` logical pixels onto the viewport the
  // caller has set.
  void render(float width, float height, Color clear);

  // Returns once the GPU has finished everything submitted (glFinish).
  void synchronize();

  // The face behind a font handle, for measuring without a frame. The handle
  // must come from create_font() of this renderer.
  [[nodiscard]] const FontFace& font_face(FontHandle font) const;

  // Statistics for tests and benchmarks.
  [[nodiscard]] std::uint32_t draw_calls_last_frame() const;  // of the last render()
  // The first OpenGL error of the last frame (begin_frame to render), 0 for
  // none (and always 0 without the error checks). The flag is read once a
  // frame; the first error is also logged once, with the step of the frame
  // that raised it (gl_errors.hpp).
  [[nodiscard]] std::uint32_t gl_error_last_frame() const;
  [[nodiscard]] std::size_t quad_count(SheetHandle sheet) const;  // queued this frame
  [[nodiscard]] std::size_t glyph_quad_count() const;             // queued this frame
  [[nodiscard]] std::size_t glyph_atlas_pages() const;            // all fonts together

 private:
  struct State;
  // A sheet from `texels`, or texture-less without them.
  SheetHandle add_sprite_sheet(SheetTexels* texels, const SheetSettings& settings);
  std::unique_ptr<State> state_;
};

}  // namespace cinder::render
