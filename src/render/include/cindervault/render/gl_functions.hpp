// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// The table of OpenGL entry points, filled by load_gl().
//
// The renderer calls OpenGL only through these pointers. The game may use the
// table too (gl::Viewport on a resize), and the renderer's tests read pixels
// back through it. <GL/gl.h> and <GL/glext.h> are included for the types and
// function signatures only; nothing links against libGL's symbols (the
// browser build links the WebGL functions it calls: gl_loader.cpp).
#pragma once

#include <GL/gl.h>
#include <GL/glext.h>

namespace cinder::render::gl {

// OpenGL 1.0 / 1.1: the signatures come from gl.h's prototypes.
inline decltype(&::glGetString) GetString = nullptr;
inline decltype(&::glGetError) GetError = nullptr;
inline decltype(&::glGetIntegerv) GetIntegerv = nullptr;
inline decltype(&::glEnable) Enable = nullptr;
inline decltype(&::glDisable) Disable = nullptr;
inline decltype(&::glBlendFunc) BlendFunc = nullptr;
inline decltype(&::glDepthFunc) DepthFunc = nullptr;
inline decltype(&::glDepthMask) DepthMask = nullptr;
inline decltype(&::glColorMask) ColorMask = nullptr;
inline decltype(&::glClearColor) ClearColor = nullptr;
inline decltype(&::glClear) Clear = nullptr;
inline decltype(&::glViewport) Viewport = nullptr;
inline decltype(&::glReadPixels) ReadPixels = nullptr;
inline decltype(&::glPixelStorei) PixelStorei = nullptr;
inline decltype(&::glFinish) Finish = nullptr;
inline decltype(&::glGenTextures) GenTextures = nullptr;
inline decltype(&::glDeleteTextures) DeleteTextures = nullptr;
inline decltype(&::glIsTexture) IsTexture = nullptr;
inline decltype(&::glBindTexture) BindTexture = nullptr;
inline decltype(&::glTexImage2D) TexImage2D = nullptr;
inline decltype(&::glTexSubImage2D) TexSubImage2D = nullptr;
inline decltype(&::glTexParameteri) TexParameteri = nullptr;
inline decltype(&::glDrawElements) DrawElements = nullptr;
#ifndef __EMSCRIPTEN__
// The fixed-function pipeline the desktop draws with (no shader to compile).
inline decltype(&::glClearDepth) ClearDepth = nullptr;
inline decltype(&::glMatrixMode) MatrixMode = nullptr;
inline decltype(&::glLoadMatrixf) LoadMatrixf = nullptr;
inline decltype(&::glLoadIdentity) LoadIdentity = nullptr;
inline decltype(&::glVertexPointer) VertexPointer = nullptr;
inline decltype(&::glTexCoordPointer) TexCoordPointer = nullptr;
inline decltype(&::glColorPointer) ColorPointer = nullptr;
inline decltype(&::glEnableClientState) EnableClientState = nullptr;
inline decltype(&::glDisableClientState) DisableClientState = nullptr;
inline decltype(&::glAlphaFunc) AlphaFunc = nullptr;
inline decltype(&::glTexEnvi) TexEnvi = nullptr;
#else
// The shader program that stands in for it on WebGL, which has none.
inline PFNGLCLEARDEPTHFPROC ClearDepthf = nullptr;
inline PFNGLCREATESHADERPROC CreateShader = nullptr;
inline PFNGLDELETESHADERPROC DeleteShader = nullptr;
inline PFNGLSHADERSOURCEPROC ShaderSource = nullptr;
inline PFNGLCOMPILESHADERPROC CompileShader = nullptr;
inline PFNGLGETSHADERIVPROC GetShaderiv = nullptr;
inline PFNGLGETSHADERINFOLOGPROC GetShaderInfoLog = nullptr;
inline PFNGLCREATEPROGRAMPROC CreateProgram = nullptr;
inline PFNGLDELETEPROGRAMPROC DeleteProgram = nullptr;
inline PFNGLATTACHSHADERPROC AttachShader = nullptr;
inline PFNGLBINDATTRIBLOCATIONPROC BindAttribLocation = nullptr;
inline PFNGLLINKPROGRAMPROC LinkProgram = nullptr;
inline PFNGLGETPROGRAMIVPROC GetProgramiv = nullptr;
inline PFNGLGETPROGRAMINFOLOGPROC GetProgramInfoLog = nullptr;
inline PFNGLUSEPROGRAMPROC UseProgram = nullptr;
inline PFNGLGETUNIFORMLOCATIONPROC GetUniformLocation = nullptr;
inline PFNGLUNIFORM1IPROC Uniform1i = nullptr;
inline PFNGLUNIFORM1FPROC Uniform1f = nullptr;
inline PFNGLUNIFORM2FPROC Uniform2f = nullptr;
inline PFNGLENABLEVERTEXATTRIBARRAYPROC EnableVertexAttribArray = nullptr;
inline PFNGLDISABLEVERTEXATTRIBARRAYPROC DisableVertexAttribArray = nullptr;
inline PFNGLVERTEXATTRIBPOINTERPROC VertexAttribPointer = nullptr;
#endif

// OpenGL 1.3 to 2.0.
inline PFNGLACTIVETEXTUREPROC ActiveTexture = nullptr;
inline PFNGLGENBUFFERSPROC GenBuffers = nullptr;
inline PFNGLDELETEBUFFERSPROC DeleteBuffers = nullptr;
inline PFNGLISBUFFERPROC IsBuffer = nullptr;
inline PFNGLBINDBUFFERPROC BindBuffer = nullptr;
inline PFNGLBUFFERDATAPROC BufferData = nullptr;

}  // namespace cinder::render::gl
