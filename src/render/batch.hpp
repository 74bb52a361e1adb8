// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// One batch: the quads of one texture (a sprite sheet or a glyph-atlas page)
// for one frame, in one vertex buffer, drawn with one draw call. Not part of
// the public API.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "cindervault/render/draw.hpp"
#include "cindervault/render/renderer.hpp"
#include "gl_objects.hpp"

namespace cinder::render {

struct Vertex {
  float x, y;               // logical pixels
  float depth;              // larger is in front
  float solid;              // 1: ignore the texture (a solid quad of the tint)
  float u, v;               // texture coordinates
  std::uint8_t r, g, b, a;  // premultiplied tint
};

class Batch {
 public:
  // `texture` is borrowed; `solid_only` makes every quad a solid rectangle.
  Batch(GLuint texture, bool solid_only, const SheetSettings& settings);

  // Forgets the quads of the previous frame, keeping the storage.
  void clear();
  // Queues a quad; `order` is its place among all quads of the frame.
  void add(const Sprite& quad, std::uint32_t order);
  // Sorts the quads (when depth ordered), builds and uploads the vertices.
  void upload();
  // Draws what upload() sent; the caller has set up the program and the
  // shared index buffer, which must hold at least quad_count() quads.
  void draw() const;

  [[nodiscard]] std::size_t quad_count() const { return quads_.size(); }
  [[nodiscard]] float max_depth() const { return max_depth_; }
  [[nodiscard]] std::uint32_t first_order() const { return first_order_; }

 private:
  struct Queued {
    Sprite quad;
    std::uint32_t order;
  };
  void append_vertices(const Sprite& quad);

  GLuint texture_;
  bool solid_only_;
  SheetSettings settings_;
  Buffer buffer_;
  std::vector<Queued> quads_;
  std::vector<Vertex> vertices_;
  std::size_t uploaded_quads_ = 0;
  float max_depth_ = 0.0f;
  std::uint32_t first_order_ = 0;
};

}  // namespace cinder::render
