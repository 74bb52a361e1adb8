// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include "shader.hpp"

#include <string>

#include "cindervault/log/log.hpp"
#include "cindervault/render/renderer.hpp"

namespace cinder::render {
namespace {

constexpr std::string_view kModule = "cindervault::render";

// GLSL 1.20 (OpenGL 2.1): whatever context the driver gives by default runs it.
// Depth maps onto clip z so that larger depth is nearer: the depth test is
// GL_LEQUAL against a buffer cleared to 1, so at equal depth the later quad
// wins. Depths beyond ±range are clamped rather than clipped away.
constexpr const char* kVertexSource = R"(#version 120
attribute vec4 a_position;
attribute vec2 a_uv;
attribute vec4 a_color;
uniform vec4 u_projection;
uniform float u_depth_range;
varying vec2 v_uv;
varying vec4 v_color;
varying float v_solid;
void main() {
  vec2 xy = a_position.xy * u_projection.xy + u_projection.zw;
  float z = -clamp(a_position.z, -u_depth_range, u_depth_range) / u_depth_range;
  gl_Position = vec4(xy, z, 1.0);
  v_uv = a_uv;
  v_color = a_color;
  v_solid = a_position.w;
}
)";

// Texels are premultiplied, and so is the tint; a solid quad takes the tint
// alone. Fragments that would add less than 1/256 of coverage are discarded,
// so transparent texels neither show nor hide what lies behind them.
constexpr const char* kFragmentSource = R"(#version 120
uniform sampler2D u_texture;
varying vec2 v_uv;
varying vec4 v_color;
varying float v_solid;
void main() {
  vec4 texel = mix(texture2D(u_texture, v_uv), vec4(1.0), v_solid);
  vec4 color = texel * v_color;
  if (color.a < 1.0 / 256.0) discard;
  gl_FragColor = color;
}
)";

std::string shader_log(GLuint shader) {
  GLint length = 0;
  gl::GetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  std::string text(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
  gl::GetShaderInfoLog(shader, static_cast<GLsizei>(text.size()), nullptr, text.data());
  return text;
}

std::string program_log(GLuint program) {
  GLint length = 0;
  gl::GetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
  std::string text(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
  gl::GetProgramInfoLog(program, static_cast<GLsizei>(text.size()), nullptr, text.data());
  return text;
}

Shader compile(GLenum kind, const char* source) {
  Shader shader(gl::CreateShader(kind));
  gl::ShaderSource(shader.get(), 1, &source, nullptr);
  gl::CompileShader(shader.get());
  GLint ok = GL_FALSE;
  gl::GetShaderiv(shader.get(), GL_COMPILE_STATUS, &ok);
  if (ok != GL_TRUE) {
    log::error(kModule, "Shader compilation failed: " + shader_log(shader.get()));
  }
  return shader;
}

}  // namespace

QuadProgram make_quad_program() {
  const Shader vertex = compile(GL_VERTEX_SHADER, kVertexSource);
  const Shader fragment = compile(GL_FRAGMENT_SHADER, kFragmentSource);
  QuadProgram quad{Program(gl::CreateProgram())};
  const GLuint program = quad.program.get();
  gl::AttachShader(program, vertex.get());
  gl::AttachShader(program, fragment.get());
  gl::BindAttribLocation(program, kPositionAttribute, "a_position");
  gl::BindAttribLocation(program, kUvAttribute, "a_uv");
  gl::BindAttribLocation(program, kColorAttribute, "a_color");
  gl::LinkProgram(program);
  GLint ok = GL_FALSE;
  gl::GetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    log::error(kModule, "Shader linking failed: " + program_log(program));
    return {};
  }
  quad.projection = gl::GetUniformLocation(program, "u_projection");
  quad.texture = gl::GetUniformLocation(program, "u_texture");
  const GLint depth_range = gl::GetUniformLocation(program, "u_depth_range");
  gl::UseProgram(program);
  gl::Uniform1i(quad.texture, 0);
  gl::Uniform1f(depth_range, kDepthRange);
  gl::UseProgram(0);
  return quad;
}

}  // namespace cinder::render
