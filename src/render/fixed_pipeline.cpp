// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// The desktop's pipeline: OpenGL's fixed-function state does all the
// renderer needs (texels times the tint, both premultiplied; the alpha test
// for the discard; the depth test). It needs no shader compiled, which on a
// software driver is a good part of the start-up.
#include <cstddef>

#include "batch.hpp"
#include "pipeline.hpp"

namespace cinder::render {
namespace {

// The vertex arrays of the fixed-function pipeline a batch feeds.
constexpr GLenum kClientArrays[] = {GL_VERTEX_ARRAY, GL_TEXTURE_COORD_ARRAY, GL_COLOR_ARRAY};

}  // namespace

struct Pipeline::Program {};

Pipeline::Pipeline() = default;
Pipeline::~Pipeline() = default;
Pipeline::Pipeline(Pipeline&&) noexcept = default;
Pipeline& Pipeline::operator=(Pipeline&&) noexcept = default;

// The fixed-function state keeps no object of its own.
void Pipeline::rebuild() {}

void Pipeline::clear(Color color) const {
  gl::ClearColor(color.r, color.g, color.b, color.a);
  gl::ClearDepth(1.0);
  gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Pipeline::begin(float width, float height, bool discard) const {
  gl::Disable(GL_CULL_FACE);
  gl::BlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);  // premultiplied "over"
  // Logical pixels (origin top-left, y down) to clip space, column by
  // column: x' = 2x / width - 1, y' = 1 - 2y / height, z as built.
  const GLfloat projection[16] = {2.0f / width, 0, 0, 0, 0, -2.0f / height, 0, 0, 0, 0, 1, 0,
                                  -1,           1, 0, 1};
  gl::MatrixMode(GL_PROJECTION);
  gl::LoadMatrixf(projection);
  gl::MatrixMode(GL_MODELVIEW);
  gl::LoadIdentity();
  gl::ActiveTexture(GL_TEXTURE0);
  gl::Enable(GL_TEXTURE_2D);
  gl::TexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  // Fragments that would add less than 1/256 of coverage are dropped, so
  // transparent texels neither show nor hide what lies behind them.
  gl::AlphaFunc(GL_GEQUAL, 1.0f / 256.0f);
  for (GLenum array : kClientArrays) {
    gl::EnableClientState(array);
  }
  if (discard) {
    gl::Enable(GL_ALPHA_TEST);
  } else {
    gl::Disable(GL_ALPHA_TEST);
  }
}

void Pipeline::end() const {
  for (GLenum array : kClientArrays) {
    gl::DisableClientState(array);
  }
  gl::Disable(GL_ALPHA_TEST);
  gl::Disable(GL_TEXTURE_2D);
}

void point_vertex_inputs() {
  constexpr auto kStride = static_cast<GLsizei>(sizeof(Vertex));
  gl::VertexPointer(3, GL_FLOAT, kStride, reinterpret_cast<const void*>(offsetof(Vertex, x)));
  gl::TexCoordPointer(2, GL_FLOAT, kStride, reinterpret_cast<const void*>(offsetof(Vertex, u)));
  gl::ColorPointer(4, GL_UNSIGNED_BYTE, kStride,
                   reinterpret_cast<const void*>(offsetof(Vertex, r)));
}

}  // namespace cinder::render
