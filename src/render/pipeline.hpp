// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// The drawing state a frame's batches are drawn with. On the desktop it is
// OpenGL's fixed-function pipeline (fixed_pipeline.cpp), which needs no
// shader compiled; WebGL has no fixed-function pipeline, so the browser
// build draws the same way with a small shader program (webgl_pipeline.cpp).
// Both compute the same pixels: texel times premultiplied tint, fragments of
// less than 1/256 coverage dropped when asked, depth as built. Not part of
// the public API.
#pragma once

#include <cstddef>
#include <memory>

#include "cindervault/render/draw.hpp"
#include "cindervault/render/gl_functions.hpp"

namespace cinder::render {

// The order of the four bytes of every texel the renderer uploads. The
// desktop sends blue, green, red, alpha: the order of the window's own
// pixels, which a software driver copies and blends on its fastest path.
// WebGL takes only red, green, blue, alpha.
#ifdef __EMSCRIPTEN__
inline constexpr GLenum kTexelFormat = GL_RGBA;
inline constexpr bool kBlueFirst = false;
#else
inline constexpr GLenum kTexelFormat = GL_BGRA;
inline constexpr bool kBlueFirst = true;
#endif

// Where red (0), green (1) and blue (2) go within a texel's four bytes.
constexpr std::size_t texel_byte(std::size_t channel) {
  return kBlueFirst ? 2 - channel : channel;
}

class Pipeline {
 public:
  Pipeline();
  ~Pipeline();
  Pipeline(Pipeline&&) noexcept;
  Pipeline& operator=(Pipeline&&) noexcept;

  // Clears colour and depth (to the back) of the whole framebuffer.
  void clear(Color color) const;
  // Sets up drawing in logical pixels of a width × height frame (origin top
  // left, y down) with premultiplied blending from texture unit 0;
  // `discard` drops the fragments of less than 1/256 coverage.
  void begin(float width, float height, bool discard) const;
  // Leaves the state as it was before begin(); on WebGL, where the renderer
  // is the context's only user, the program and its vertex inputs stay set
  // for the next frame instead.
  void end() const;
  // Makes its GL objects anew in a context that was lost and came back; the
  // old ones went with the lost context and are forgotten, not deleted.
  void rebuild();

 private:
  struct Program;
  std::unique_ptr<Program> program_;  // the shader program, where there is one
};

// Points the pipeline's vertex inputs at the Vertex layout (batch.hpp) of the
// bound array buffer.
void point_vertex_inputs();

}  // namespace cinder::render
