// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include "cindervault/render/gl_loader.hpp"

#include <utility>

#include "cindervault/render/gl_functions.hpp"

namespace cinder::render {
namespace {

class Loader {
 public:
  explicit Loader(GlProcLookup lookup) : lookup_(lookup) {}

  // Converting an object address to a function pointer is conditionally
  // supported in C++ and always works where OpenGL runs (POSIX requires it).
  template <typename Function>
  void load(Function& slot, const char* name) {
    void* address = lookup_ != nullptr ? lookup_(name) : nullptr;
    slot = reinterpret_cast<Function>(address);
    if (address == nullptr) missing_.emplace_back(name);
  }

  [[nodiscard]] std::vector<std::string> missing() && { return std::move(missing_); }

 private:
  GlProcLookup lookup_;
  std::vector<std::string> missing_;
};

void load_core(Loader& l) {
  l.load(gl::GetString, "glGetString");
  l.load(gl::GetError, "glGetError");
  l.load(gl::GetIntegerv, "glGetIntegerv");
  l.load(gl::Enable, "glEnable");
  l.load(gl::Disable, "glDisable");
  l.load(gl::BlendFunc, "glBlendFunc");
  l.load(gl::DepthFunc, "glDepthFunc");
  l.load(gl::DepthMask, "glDepthMask");
  l.load(gl::ColorMask, "glColorMask");
  l.load(gl::ClearColor, "glClearColor");
  l.load(gl::Clear, "glClear");
  l.load(gl::Viewport, "glViewport");
  l.load(gl::ReadPixels, "glReadPixels");
  l.load(gl::PixelStorei, "glPixelStorei");
  l.load(gl::Finish, "glFinish");
  l.load(gl::GenTextures, "glGenTextures");
  l.load(gl::DeleteTextures, "glDeleteTextures");
  l.load(gl::IsTexture, "glIsTexture");
  l.load(gl::BindTexture, "glBindTexture");
  l.load(gl::TexImage2D, "glTexImage2D");
  l.load(gl::TexSubImage2D, "glTexSubImage2D");
  l.load(gl::TexParameteri, "glTexParameteri");
  l.load(gl::DrawElements, "glDrawElements");
}

#ifndef __EMSCRIPTEN__
// The desktop's fixed-function pipeline (fixed_pipeline.cpp).
void load_fixed_function(Loader& l) {
  l.load(gl::ClearDepth, "glClearDepth");
  l.load(gl::MatrixMode, "glMatrixMode");
  l.load(gl::LoadMatrixf, "glLoadMatrixf");
  l.load(gl::LoadIdentity, "glLoadIdentity");
  l.load(gl::VertexPointer, "glVertexPointer");
  l.load(gl::TexCoordPointer, "glTexCoordPointer");
  l.load(gl::ColorPointer, "glColorPointer");
  l.load(gl::EnableClientState, "glEnableClientState");
  l.load(gl::DisableClientState, "glDisableClientState");
  l.load(gl::AlphaFunc, "glAlphaFunc");
  l.load(gl::TexEnvi, "glTexEnvi");
}
#else
// WebGL's shader pipeline (webgl_pipeline.cpp).
void load_shaders(Loader& l) {
  l.load(gl::ClearDepthf, "glClearDepthf");
  l.load(gl::CreateShader, "glCreateShader");
  l.load(gl::DeleteShader, "glDeleteShader");
  l.load(gl::ShaderSource, "glShaderSource");
  l.load(gl::CompileShader, "glCompileShader");
  l.load(gl::GetShaderiv, "glGetShaderiv");
  l.load(gl::GetShaderInfoLog, "glGetShaderInfoLog");
  l.load(gl::CreateProgram, "glCreateProgram");
  l.load(gl::DeleteProgram, "glDeleteProgram");
  l.load(gl::AttachShader, "glAttachShader");
  l.load(gl::BindAttribLocation, "glBindAttribLocation");
  l.load(gl::LinkProgram, "glLinkProgram");
  l.load(gl::GetProgramiv, "glGetProgramiv");
  l.load(gl::GetProgramInfoLog, "glGetProgramInfoLog");
  l.load(gl::UseProgram, "glUseProgram");
  l.load(gl::GetUniformLocation, "glGetUniformLocation");
  l.load(gl::Uniform1i, "glUniform1i");
  l.load(gl::Uniform1f, "glUniform1f");
  l.load(gl::Uniform2f, "glUniform2f");
  l.load(gl::EnableVertexAttribArray, "glEnableVertexAttribArray");
  l.load(gl::DisableVertexAttribArray, "glDisableVertexAttribArray");
  l.load(gl::VertexAttribPointer, "glVertexAttribPointer");
}
#endif

void load_buffers(Loader& l) {
  l.load(gl::ActiveTexture, "glActiveTexture");
  l.load(gl::GenBuffers, "glGenBuffers");
  l.load(gl::DeleteBuffers, "glDeleteBuffers");
  l.load(gl::IsBuffer, "glIsBuffer");
  l.load(gl::BindBuffer, "glBindBuffer");
  l.load(gl::BufferData, "glBufferData");
}

}  // namespace

Result<void, std::vector<std::string>> load_gl(GlProcLookup lookup) {
  Loader loader(lookup);
  load_core(loader);
#ifndef __EMSCRIPTEN__
  load_fixed_function(loader);
#else
  load_shaders(loader);
#endif
  load_buffers(loader);
  std::vector<std::string> missing = std::move(loader).missing();
  if (!missing.empty()) return Failure{std::move(missing)};
  return {};
}

}  // namespace cinder::render
