// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// The browser's pipeline: WebGL has no fixed-function state, so a shader
// program does what the desktop's fixed_pipeline.cpp asks of OpenGL, to the
// same pixels: the same projection from logical pixels, texel times the
// premultiplied tint, the same 1/256 coverage threshold for the discard.
#include <cstddef>
#include <string>
#include <string_view>

#include "batch.hpp"
#include "cindervault/log/log.hpp"
#include "pipeline.hpp"

namespace cinder::render {
namespace {

constexpr std::string_view kModule = "cindervault::render";

// The attribute slots, bound before linking.
constexpr GLuint kPosition = 0;
constexpr GLuint kTexcoord = 1;
constexpr GLuint kColor = 2;
constexpr GLuint kAttributes[] = {kPosition, kTexcoord, kColor};

// x' = 2x / width - 1, y' = 1 - 2y / height: the fixed pipeline's projection
// matrix, written out.
constexpr const char* kVertexShader = R"(
attribute vec3 position;
attribute vec2 texcoord;
attribute vec4 color;
uniform vec2 to_clip;
varying vec2 v_texcoord;
varying vec4 v_color;
void main() {
  gl_Position = vec4(position.x * to_clip.x - 1.0, position.y * to_clip.y + 1.0, position.z, 1.0);
  v_texcoord = texcoord;
  v_color = color;
}
)";

// min_alpha is 1/256 with the discard on, 0 (nothing dropped) with it off.
constexpr const char* kFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D sheet;
uniform float min_alpha;
varying vec2 v_texcoord;
varying vec4 v_color;
void main() {
  vec4 color = texture2D(sheet, v_texcoord) * v_color;
  if (color.a < min_alpha) discard;
  gl_FragColor = color;
}
)";

GLuint compile(GLenum kind, const char* source) {
  const GLuint shader = gl::CreateShader(kind);
  gl::ShaderSource(shader, 1, &source, nullptr);
  gl::CompileShader(shader);
  return shader;
}

// Logs why a shader did not compile, if it did not.
void log_compile_failure(GLuint shader) {
  GLint compiled = GL_FALSE;
  gl::GetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled == GL_TRUE) return;
  char text[512] = {};
  gl::GetShaderInfoLog(shader, sizeof text, nullptr, text);
  log::error(kModule, std::string("Could not compile a shader: ") + text);
}

}  // namespace

struct Pipeline::Program {
  GLuint name = 0;
  GLint to_clip = -1;
  GLint min_alpha = -1;
  // What the context holds from the frames before: the renderer is the only
  // user of its context, so the program, its inputs and the blend function
  // stay set, and the uniforms are sent when they change. Each call costs a
  // round through JavaScript.
  bool in_use = false;
  float to_clip_x = 0.0f;
  float to_clip_y = 0.0f;
  float min_alpha_now = -1.0f;
  // Whether the link's status has been read (see check_link).
  bool link_checked = false;
  GLuint vertex_shader = 0;
  GLuint fragment_shader = 0;

  Program() {
    const GLuint vertex = compile(GL_VERTEX_SHADER, kVertexShader);
    const GLuint fragment = compile(GL_FRAGMENT_SHADER, kFragmentShader);
    name = gl::CreateProgram();
    gl::AttachShader(name, vertex);
    gl::AttachShader(name, fragment);
    gl::BindAttribLocation(name, kPosition, "position");
    gl::BindAttribLocation(name, kTexcoord, "texcoord");
    gl::BindAttribLocation(name, kColor, "color");
    gl::LinkProgram(name);
    vertex_shader = vertex;
    fragment_shader = fragment;
    to_clip = gl::GetUniformLocation(name, "to_clip");
    min_alpha = gl::GetUniformLocation(name, "min_alpha");
    gl::UseProgram(name);
    gl::Uniform1i(gl::GetUniformLocation(name, "sheet"), 0);
    gl::UseProgram(0);
  }
  // Each status read waits for the browser's GPU process to finish all it
  // was asked before, so the link's alone is read (a shader that did not
  // compile fails the link too), and only at the end of the first frame
  // drawn with the program rather than as it is linked. (The uniforms'
  // places, looked up above, wait for the link in any case: emscripten's GL
  // layer reads all of a program's uniforms at its first lookup.) A program
  // that did not link draws nothing; the log says why.
  void check_link() {
    if (link_checked) return;
    link_checked = true;
    GLint linked = GL_FALSE;
    gl::GetProgramiv(name, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
      log_compile_failure(vertex_shader);
      log_compile_failure(fragment_shader);
      char text[512] = {};
      gl::GetProgramInfoLog(name, sizeof text, nullptr, text);
      log::error(kModule, std::string("Could not link the shader program: ") + text);
    }
    // Flagged for deletion; they go with the program.
    gl::DeleteShader(vertex_shader);
    gl::DeleteShader(fragment_shader);
  }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  // 0, once abandoned, deletes nothing.
  ~Program() {
    if (!link_checked) {
      gl::DeleteShader(vertex_shader);
      gl::DeleteShader(fragment_shader);
    }
    gl::DeleteProgram(name);
  }
};

Pipeline::Pipeline() : program_(std::make_unique<Program>()) {}
Pipeline::~Pipeline() = default;
Pipeline::Pipeline(Pipeline&&) noexcept = default;
Pipeline& Pipeline::operator=(Pipeline&&) noexcept = default;

void Pipeline::rebuild() {
  // The lost context's.
  program_->name = 0;
  program_->vertex_shader = 0;
  program_->fragment_shader = 0;
  program_ = std::make_unique<Program>();
}

void Pipeline::clear(Color color) const {
  gl::ClearColor(color.r, color.g, color.b, color.a);
  gl::ClearDepthf(1.0f);
  gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Pipeline::begin(float width, float height, bool discard) const {
  Program& program = *program_;
  if (!program.in_use) {
    gl::Disable(GL_CULL_FACE);
    gl::BlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);  // premultiplied "over"
    gl::UseProgram(program.name);
    gl::ActiveTexture(GL_TEXTURE0);
    for (GLuint attribute : kAttributes) {
      gl::EnableVertexAttribArray(attribute);
    }
    program.in_use = true;
  }
  const float x = 2.0f / width;
  const float y = -2.0f / height;
  if (x != program.to_clip_x || y != program.to_clip_y) {
    gl::Uniform2f(program.to_clip, x, y);
    program.to_clip_x = x;
    program.to_clip_y = y;
  }
  const float min_alpha = discard ? 1.0f / 256.0f : 0.0f;
  if (min_alpha != program.min_alpha_now) {
    gl::Uniform1f(program.min_alpha, min_alpha);
    program.min_alpha_now = min_alpha;
  }
}

// The program and its inputs stay set for the next frame (see Program).
void Pipeline::end() const {
  program_->check_link();
}

void point_vertex_inputs() {
  constexpr auto kStride = static_cast<GLsizei>(sizeof(Vertex));
  gl::VertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, kStride,
                          reinterpret_cast<const void*>(offsetof(Vertex, x)));
  gl::VertexAttribPointer(kTexcoord, 2, GL_FLOAT, GL_FALSE, kStride,
                          reinterpret_cast<const void*>(offsetof(Vertex, u)));
  gl::VertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride,
                          reinterpret_cast<const void*>(offsetof(Vertex, r)));
}

}  // namespace cinder::render
