// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// The one shader program of the renderer: textured or solid quads, tinted,
// premultiplied, with the alpha discard. Not part of the public API.
#pragma once

#include "gl_objects.hpp"

namespace cinder::render {

// Vertex attribute locations, bound before linking.
inline constexpr GLuint kPositionAttribute = 0;  // x, y (logical px), depth, solid flag
inline constexpr GLuint kUvAttribute = 1;
inline constexpr GLuint kColorAttribute = 2;  // premultiplied tint, normalised bytes

struct QuadProgram {
  Program program;
  GLint projection = -1;  // vec4: x scale, y scale, x offset, y offset
  GLint texture = -1;     // sampler2D on unit 0
};

// Compiles and links the program. A driver that rejects it is logged at error
// level; the program is then 0 and nothing is drawn.
QuadProgram make_quad_program();

}  // namespace cinder::render
