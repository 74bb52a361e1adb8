// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// One batch: the quads of one texture (a sprite sheet or a glyph-atlas page)
// for one frame, drawn with one draw call (or one per run of blending) from
// the frame's vertex buffer, which every batch of the frame shares. Not part
// of the public API.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "cindervault/render/draw.hpp"
#include "cindervault/render/renderer.hpp"
#include "gl_objects.hpp"

namespace cinder::render {

// The GL names of a sheet's sampling settings.
inline GLint to_gl(Filter filter) {
  return filter == Filter::Nearest ? GL_NEAREST : GL_LINEAR;
}
inline GLint to_gl(Addressing addressing) {
  return addressing == Addressing::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
}

struct Vertex {
  float x, y;  // logical pixels
  float z;     // clip depth: -1 in front, 1 at the back (depth clamped to ±kDepthRange)
  float u, v;  // texture coordinates
  std::uint8_t r, g, b, a;  // premultiplied tint
};

// The size of a batch's texture in texels, to tell whether a quad shrinks it.
struct TexelSize {
  float width = 1.0f;
  float height = 1.0f;
};

// What a texture's alpha channel holds. Pixel art is all or nothing: each
// texel fully transparent or fully opaque. Glyph coverage is graded.
enum class Coverage : std::uint8_t { Graded, AllOrNothing };

class Batch {
 public:
  // `texture` is borrowed and `texels` is its size; `solid_only` makes every
  // quad a solid rectangle.
  Batch(GLuint texture, bool solid_only, const SheetSettings& settings, TexelSize texels = {},
        Coverage coverage = Coverage::Graded);

  // Forgets the quads of the previous frame, keeping the storage.
  void clear();
  // Queues a quad; `order` is its place among all quads of the frame.
  void add(const Sprite& quad, std::uint32_t order);
  // The quads' texture coordinates are multiplied by these when the vertices
  // are built: a glyph page places its glyphs in texels and grows taller.
  void set_texture(GLuint texture, TexelSize texels, float u_scale, float v_scale);
  // After a lost context came back: `texture`, the new name of its texture,
  // made with the sheet's own filters. Nothing is drawn until the next
  // build().
  void replace_gl_objects(GLuint texture);
  [[nodiscard]] GLuint texture() const { return texture_; }
  // Sorts the quads (when depth ordered), appends their vertices to the
  // frame's, and picks the texture's filter for the frame. `scale` is device
  // pixels per logical pixel.
  void build(float scale, std::vector<Vertex>& frame_vertices);
  // Draws what build() appended; the caller has set up the pipeline, the
  // frame's vertices as uploaded, and the shared index buffer, which must
  // hold every quad of the frame's vertices. Solid quads on a textured sheet
  // sample `white`, one opaque white texel.
  void draw(GLuint white) const;
  // Whether dropping the fragments of less than 1/256 coverage can change a
  // pixel: always without blending or when the batch writes depth; with
  // blending, only when a tint is translucent (a texel of no coverage is
  // all zero, premultiplied, and blends to nothing) or when some quads are
  // drawn unblended (see build_vertices).
  [[nodiscard]] bool needs_discard(bool writes_depth) const {
    return !settings_.alpha_blend || writes_depth || translucent_tint_ || unblended_runs_;
  }

  [[nodiscard]] std::size_t quad_count() const { return quads_.size(); }
  // The quads build() appended: a quad whose middle the next one hides is
  // sent as the rim around it (build_vertices), up to four quads.
  [[nodiscard]] std::size_t drawn_quad_count() const { return built_quads_; }
  [[nodiscard]] float max_depth() const { return max_depth_; }
  [[nodiscard]] float min_depth() const { return min_depth_; }
  [[nodiscard]] std::uint32_t first_order() const { return first_order_; }

 private:
  // Consecutive quads of the drawing order that are all solid or all
  // textured, and all blended or all not.
  struct Run {
    std::uint32_t first_quad;  // in the frame's vertices
    std::uint32_t quads;
    bool solid;
    bool blend;
  };
  bool build_vertices(float scale, std::vector<Vertex>& out);
  void choose_min_filter(bool shrunk);

  GLuint texture_;
  bool solid_only_;
  Coverage coverage_;
  SheetSettings settings_;
  TexelSize texels_;
  float u_scale_ = 1.0f;
  float v_scale_ = 1.0f;
  Filter min_filter_now_;  // what the texture's minification filter is set to
  std::vector<Sprite> quads_;
  // Depth (as ordered bits) above, place in quads_ below: sorting these
  // small keys orders the quads back to front, and at equal depth in
  // submission order, without moving the quads themselves.
  std::vector<std::uint64_t> keys_;
  bool keys_sorted_ = true;
  std::vector<Run> runs_;
  bool translucent_tint_ = false;
  bool unblended_runs_ = false;
  std::size_t built_quads_ = 0;
  float max_depth_ = 0.0f;
  float min_depth_ = 0.0f;
  std::uint32_t first_order_ = 0;
};

}  // namespace cinder::render
