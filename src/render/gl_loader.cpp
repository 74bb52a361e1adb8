// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// In the browser the WebGL functions are called as linked (below), which
// needs their declarations, the OpenGL 2.0 ones included.
#ifdef __EMSCRIPTEN__
#define GL_GLEXT_PROTOTYPES 1
#endif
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

  // The browser's: the function linked into the page.
  template <typename Function>
  void load(Function& slot, const char* /*name*/, Function linked) {
    slot = linked;
  }

  [[nodiscard]] std::vector<std::string> missing() && { return std::move(missing_); }

 private:
  GlProcLookup lookup_;
  std::vector<std::string> missing_;
};

// Each entry point: its slot in the table and its function. On the desktop
// the context's lookup finds the function by its name. In the browser the
// page calls the WebGL functions as linked, and so links only these: a
// lookup by name would link every WebGL function (a fifth of the page's
// script) and compare the name with theirs one after another.
#ifdef __EMSCRIPTEN__
#define CINDERVAULT_GL(slot, function) l.load(gl::slot, #function, &::function)
#else
#define CINDERVAULT_GL(slot, function) l.load(gl::slot, #function)
#endif

void load_core(Loader& l) {
  CINDERVAULT_GL(GetString, glGetString);
  CINDERVAULT_GL(GetError, glGetError);
  CINDERVAULT_GL(GetIntegerv, glGetIntegerv);
  CINDERVAULT_GL(Enable, glEnable);
  CINDERVAULT_GL(Disable, glDisable);
  CINDERVAULT_GL(BlendFunc, glBlendFunc);
  CINDERVAULT_GL(DepthFunc, glDepthFunc);
  CINDERVAULT_GL(DepthMask, glDepthMask);
  CINDERVAULT_GL(ColorMask, glColorMask);
  CINDERVAULT_GL(ClearColor, glClearColor);
  CINDERVAULT_GL(Clear, glClear);
  CINDERVAULT_GL(Viewport, glViewport);
  CINDERVAULT_GL(ReadPixels, glReadPixels);
  CINDERVAULT_GL(PixelStorei, glPixelStorei);
  CINDERVAULT_GL(Finish, glFinish);
  CINDERVAULT_GL(GenTextures, glGenTextures);
  CINDERVAULT_GL(DeleteTextures, glDeleteTextures);
  CINDERVAULT_GL(IsTexture, glIsTexture);
  CINDERVAULT_GL(BindTexture, glBindTexture);
  CINDERVAULT_GL(TexImage2D, glTexImage2D);
  CINDERVAULT_GL(TexSubImage2D, glTexSubImage2D);
  CINDERVAULT_GL(TexParameteri, glTexParameteri);
  CINDERVAULT_GL(DrawElements, glDrawElements);
}

#ifndef __EMSCRIPTEN__
// The desktop's fixed-function pipeline (fixed_pipeline.cpp).
void load_fixed_function(Loader& l) {
  CINDERVAULT_GL(ClearDepth, glClearDepth);
  CINDERVAULT_GL(MatrixMode, glMatrixMode);
  CINDERVAULT_GL(LoadMatrixf, glLoadMatrixf);
  CINDERVAULT_GL(LoadIdentity, glLoadIdentity);
  CINDERVAULT_GL(VertexPointer, glVertexPointer);
  CINDERVAULT_GL(TexCoordPointer, glTexCoordPointer);
  CINDERVAULT_GL(ColorPointer, glColorPointer);
  CINDERVAULT_GL(EnableClientState, glEnableClientState);
  CINDERVAULT_GL(DisableClientState, glDisableClientState);
  CINDERVAULT_GL(AlphaFunc, glAlphaFunc);
  CINDERVAULT_GL(TexEnvi, glTexEnvi);
}
#else
// WebGL's shader pipeline (webgl_pipeline.cpp).
void load_shaders(Loader& l) {
  CINDERVAULT_GL(ClearDepthf, glClearDepthf);
  CINDERVAULT_GL(CreateShader, glCreateShader);
  CINDERVAULT_GL(DeleteShader, glDeleteShader);
  CINDERVAULT_GL(ShaderSource, glShaderSource);
  CINDERVAULT_GL(CompileShader, glCompileShader);
  CINDERVAULT_GL(GetShaderiv, glGetShaderiv);
  CINDERVAULT_GL(GetShaderInfoLog, glGetShaderInfoLog);
  CINDERVAULT_GL(CreateProgram, glCreateProgram);
  CINDERVAULT_GL(DeleteProgram, glDeleteProgram);
  CINDERVAULT_GL(AttachShader, glAttachShader);
  CINDERVAULT_GL(BindAttribLocation, glBindAttribLocation);
  CINDERVAULT_GL(LinkProgram, glLinkProgram);
  CINDERVAULT_GL(GetProgramiv, glGetProgramiv);
  CINDERVAULT_GL(GetProgramInfoLog, glGetProgramInfoLog);
  CINDERVAULT_GL(UseProgram, glUseProgram);
  CINDERVAULT_GL(GetUniformLocation, glGetUniformLocation);
  CINDERVAULT_GL(Uniform1i, glUniform1i);
  CINDERVAULT_GL(Uniform1f, glUniform1f);
  CINDERVAULT_GL(Uniform2f, glUniform2f);
  CINDERVAULT_GL(EnableVertexAttribArray, glEnableVertexAttribArray);
  CINDERVAULT_GL(DisableVertexAttribArray, glDisableVertexAttribArray);
  CINDERVAULT_GL(VertexAttribPointer, glVertexAttribPointer);
}
#endif

void load_buffers(Loader& l) {
  CINDERVAULT_GL(ActiveTexture, glActiveTexture);
  CINDERVAULT_GL(GenBuffers, glGenBuffers);
  CINDERVAULT_GL(DeleteBuffers, glDeleteBuffers);
  CINDERVAULT_GL(IsBuffer, glIsBuffer);
  CINDERVAULT_GL(BindBuffer, glBindBuffer);
  CINDERVAULT_GL(BufferData, glBufferData);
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
