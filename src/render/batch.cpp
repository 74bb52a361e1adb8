// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include "batch.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "shader.hpp"

namespace cinder::render {
namespace {

std::uint8_t to_byte(float channel) {
  if (!(channel > 0.0f)) return 0;  // also NaN
  if (channel >= 1.0f) return 255;
  return static_cast<std::uint8_t>(std::lround(channel * 255.0f));
}

// The tint premultiplied by its alpha, as the blending expects.
void set_color(Vertex& vertex, const Color& tint) {
  const float alpha = std::clamp(tint.a, 0.0f, 1.0f);
  vertex.r = to_byte(tint.r * alpha);
  vertex.g = to_byte(tint.g * alpha);
  vertex.b = to_byte(tint.b * alpha);
  vertex.a = to_byte(alpha);
}

}  // namespace

Batch::Batch(GLuint texture, bool solid_only, const SheetSettings& settings)
    : texture_(texture), solid_only_(solid_only), settings_(settings), buffer_(make_buffer()) {}

void Batch::clear() {
  quads_.clear();
  uploaded_quads_ = 0;
  max_depth_ = 0.0f;
  first_order_ = 0;
}

void Batch::add(const Sprite& quad, std::uint32_t order) {
  Queued queued{quad, order};
  // A NaN depth would break the sort's ordering; it draws at depth 0 instead.
  if (std::isnan(queued.quad.depth)) queued.quad.depth = 0.0f;
  if (quads_.empty()) {
    max_depth_ = queued.quad.depth;
    first_order_ = order;
  } else {
    max_depth_ = std::max(max_depth_, queued.quad.depth);
  }
  quads_.push_back(queued);
}

void Batch::upload() {
  if (settings_.depth_ordered) {
    // Back to front, and at equal depth in submission order, so that each
    // translucent quad blends over the ones behind it. The order numbers are
    // unique, so this plain sort is stable without a stable sort's buffer.
    std::sort(quads_.begin(), quads_.end(), [](const Queued& a, const Queued& b) {
      return a.quad.depth != b.quad.depth ? a.quad.depth < b.quad.depth : a.order < b.order;
    });
  }
  vertices_.clear();
  for (const Queued& queued : quads_)
    append_vertices(queued.quad);
  uploaded_quads_ = quads_.size();
  if (vertices_.empty()) return;
  gl::BindBuffer(GL_ARRAY_BUFFER, buffer_.get());
  // A fresh store each frame: the driver orphans the old one instead of
  // waiting for the GPU to finish reading it.
  gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                 vertices_.data(), GL_STREAM_DRAW);
  gl::BindBuffer(GL_ARRAY_BUFFER, 0);
}

void Batch::append_vertices(const Sprite& quad) {
  const RectF& d = quad.dest;
  const bool solid = solid_only_ || !quad.source.has_value();
  const RectF uv = solid ? RectF{} : *quad.source;
  // Corners relative to the pivot: top-left, top-right, bottom-left, bottom-right.
  const float left = -quad.pivot_x;
  const float top = -quad.pivot_y;
  const float xs[4] = {left, left + d.w, left, left + d.w};
  const float ys[4] = {top, top, top + d.h, top + d.h};
  const float us[4] = {uv.x, uv.x + uv.w, uv.x, uv.x + uv.w};
  const float vs[4] = {uv.y, uv.y, uv.y + uv.h, uv.y + uv.h};
  // With y pointing down, this rotation turns clockwise on screen.
  const float c = quad.angle == 0.0f ? 1.0f : std::cos(quad.angle);
  const float s = quad.angle == 0.0f ? 0.0f : std::sin(quad.angle);
  const float origin_x = d.x + quad.pivot_x;
  const float origin_y = d.y + quad.pivot_y;
  for (int corner = 0; corner < 4; ++corner) {
    Vertex vertex{};
    vertex.x = origin_x + xs[corner] * c - ys[corner] * s;
    vertex.y = origin_y + xs[corner] * s + ys[corner] * c;
    vertex.depth = quad.depth;
    vertex.solid = solid ? 1.0f : 0.0f;
    vertex.u = us[corner];
    vertex.v = vs[corner];
    set_color(vertex, quad.tint);
    vertices_.push_back(vertex);
  }
}

void Batch::draw() const {
  if (uploaded_quads_ == 0) return;
  gl::BindTexture(GL_TEXTURE_2D, texture_);
  gl::BindBuffer(GL_ARRAY_BUFFER, buffer_.get());
  constexpr auto kStride = static_cast<GLsizei>(sizeof(Vertex));
  gl::VertexAttribPointer(kPositionAttribute, 4, GL_FLOAT, GL_FALSE, kStride,
                          reinterpret_cast<const void*>(offsetof(Vertex, x)));
  gl::VertexAttribPointer(kUvAttribute, 2, GL_FLOAT, GL_FALSE, kStride,
                          reinterpret_cast<const void*>(offsetof(Vertex, u)));
  gl::VertexAttribPointer(kColorAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride,
                          reinterpret_cast<const void*>(offsetof(Vertex, r)));
  if (settings_.alpha_blend) {
    gl::Enable(GL_BLEND);
  } else {
    gl::Disable(GL_BLEND);
  }
  gl::DrawElements(GL_TRIANGLES, static_cast<GLsizei>(uploaded_quads_ * 6), GL_UNSIGNED_INT,
                   nullptr);
}

}  // namespace cinder::render
