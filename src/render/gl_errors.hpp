// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// OpenGL's error flag, read once a frame on the desktop.
//
// glGetError after every call would cost a driver round trip each; once a
// frame costs nothing worth measuring and still sees every error. In a
// browser even once a frame is too much: each read waits for the browser's
// GPU process, which took most of a frame's time, so the page reads no flag
// unless asked to (set_reading, for the test pages). When a
// frame ends with an error, the next frame reads the flag after each of the
// renderer's steps as well, to name the step that raises it, and the error
// is logged once, with that step (or saying that it came from outside the
// renderer, or did not come back). Later errors are not logged again, but
// every frame's first error stays readable for the tests.
#pragma once

#include <cstdint>
#include <string_view>

namespace cinder::render {

// WebGL's CONTEXT_LOST_WEBGL: not a fault of the renderer but the browser
// taking the context away; the page says so once, where it sees the loss.
inline constexpr std::uint32_t kContextLostError = 0x9242;

// Whether the flag is read at all, unless set otherwise: on the desktop, not
// in the browser.
#ifdef __EMSCRIPTEN__
inline constexpr bool kReadsGlErrorsByDefault = false;
#else
inline constexpr bool kReadsGlErrorsByDefault = true;
#endif

class GlErrorWatch {
 public:
  void set_reading(bool reading) {
    reading_ = reading;
    if (!reading) tracing_ = false;
  }
  [[nodiscard]] bool reading() const { return reading_; }
  // At the start of a frame: errors raised since the last frame came from
  // outside the renderer (the caller's viewport, the buffer swap).
  void begin_frame();
  // After one step of the frame; reads the flag only while tracing.
  void after(std::string_view step);
  // At the end of the frame: reads and clears every error flag. Returns the
  // frame's first error, 0 for none.
  std::uint32_t end_frame();
  // Outside the frames, where one read costs nothing whatever the platform
  // (once after a lost context came back): empties the flags, and logs the
  // first error but a lost context's as raised by `step`.
  void check(std::string_view step);
  // A frame with an error left untraced (the renderer goes): logs it.
  void flush();

 private:
  void report(std::uint32_t error, std::string_view where);

  bool reading_ = kReadsGlErrorsByDefault;
  bool tracing_ = false;
  bool reported_ = false;
  std::uint32_t pending_ = 0;      // the error that started the tracing
  std::uint32_t frame_error_ = 0;  // the first error seen in this frame
};

// GL_INVALID_ENUM and the like, with the number: "GL_INVALID_ENUM (0x0500)",
// "OpenGL context lost (0x9242)", "unknown OpenGL error (0x1234)".
std::string gl_error_name(std::uint32_t error);

// The error as a log line starts: "OpenGL error GL_INVALID_ENUM (0x0500)",
// but "OpenGL context lost (0x9242)" and "OpenGL error 0x1234".
std::string describe_gl_error(std::uint32_t error);

}  // namespace cinder::render
