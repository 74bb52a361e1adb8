// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// OpenGL's error flag, read once a frame.
//
// glGetError after every call would cost a driver round trip each; once a
// frame costs nothing worth measuring and still sees every error. When a
// frame ends with an error, the next frame reads the flag after each of the
// renderer's steps as well, to name the step that raises it, and the error
// is logged once, with that step (or saying that it came from outside the
// renderer, or did not come back). Later errors are not logged again, but
// every frame's first error stays readable for the tests.
#pragma once

#include <cstdint>
#include <string_view>

namespace cinder::render {

class GlErrorWatch {
 public:
  // At the start of a frame: errors raised since the last frame came from
  // outside the renderer (the caller's viewport, the buffer swap).
  void begin_frame();
  // After one step of the frame; reads the flag only while tracing.
  void after(std::string_view step);
  // At the end of the frame: reads and clears every error flag. Returns the
  // frame's first error, 0 for none.
  std::uint32_t end_frame();
  // A frame with an error left untraced (the renderer goes): logs it.
  void flush();

 private:
  void report(std::uint32_t error, std::string_view where);

  bool tracing_ = false;
  bool reported_ = false;
  std::uint32_t pending_ = 0;      // the error that started the tracing
  std::uint32_t frame_error_ = 0;  // the first error seen in this frame
};

// GL_INVALID_ENUM and the like, with the number.
std::string gl_error_name(std::uint32_t error);

}  // namespace cinder::render
