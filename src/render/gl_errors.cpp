// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include "gl_errors.hpp"

#include <array>
#include <cstdio>
#include <string>

#include "cindervault/log/log.hpp"
#include "cindervault/render/gl_functions.hpp"

namespace cinder::render {
namespace {

// Turns OpenGL error flags into at most one log line for a real error, naming the step that raised
// it where possible. An untraced frame reads the flags only in end_frame(), which on an error
// keeps the code in pending_ and sets tracing_. The next frame then runs begin_frame(), after()
// for its steps and end_frame(), and the first of them to find an error hands it to report(),
// which ends the tracing.
constexpr std::string_view kGlErrorModule = "cindervault::render";
// A lost context may keep answering with an error; the flags a driver keeps
// are few, so this many reads empties them.
constexpr int kMaxFlags = 8;

// Without a loaded glGetError this answers 0, the same as no error, so the loops that empty the
// flags stop at once.
std::uint32_t read_flag() {
  return gl::GetError != nullptr ? static_cast<std::uint32_t>(gl::GetError()) : 0;
}

// The symbolic name, or null for a code without one.
const char* gl_error_symbol(std::uint32_t error) {
  const char* name = nullptr;
  switch (error) {
    case GL_INVALID_ENUM:
      name = "GL_INVALID_ENUM";
      break;
    case GL_INVALID_VALUE:
      name = "GL_INVALID_VALUE";
      break;
    case GL_INVALID_OPERATION:
      name = "GL_INVALID_OPERATION";
      break;
    case GL_STACK_OVERFLOW:
      name = "GL_STACK_OVERFLOW";
      break;
    case GL_STACK_UNDERFLOW:
      name = "GL_STACK_UNDERFLOW";
      break;
    case GL_OUT_OF_MEMORY:
      name = "GL_OUT_OF_MEMORY";
      break;
    case GL_INVALID_FRAMEBUFFER_OPERATION:
      name = "GL_INVALID_FRAMEBUFFER_OPERATION";
      break;
    default:
      break;
  }
  return name;
}

std::string gl_error_hex(std::uint32_t error) {
  // At least four digits, zero-padded: 0x500 becomes "0x0500". Even eight digits with the prefix
  // and the terminator take 11 of the 16 chars.
  std::array<char, 16> number{};
  std::snprintf(number.data(), number.size(), "0x%04x", static_cast<unsigned>(error));
  return number.data();
}

}  // namespace

std::string gl_error_name(std::uint32_t error) {
  if (error == kContextLostError) return "OpenGL context lost (" + gl_error_hex(error) + ")";
  const char* name = gl_error_symbol(error);
  return std::string(name != nullptr ? name : "unknown OpenGL error") + " (" + gl_error_hex(error) +
         ")";
}

std::string describe_gl_error(std::uint32_t error) {
  if (error == kContextLostError) return gl_error_name(error);
  const char* name = gl_error_symbol(error);
  return name != nullptr ? "OpenGL error " + gl_error_name(error)
                         : "OpenGL error " + gl_error_hex(error);
}

void GlErrorWatch::report(std::uint32_t error, std::string_view where) {
  // Cleared before the early return, so a lost context ends the tracing too, though it leaves
  // reported_ unset.
  tracing_ = false;
  // A lost context is the browser's doing, and the page logs it once where
  // it sees the loss; it does not use up the one report of a real error.
  if (reported_ || error == kContextLostError) return;
  reported_ = true;
  log::error(kGlErrorModule, describe_gl_error(error) + " " + std::string(where) +
                                 "; further OpenGL errors are not logged");
}

void GlErrorWatch::begin_frame() {
  frame_error_ = 0;
  if (!tracing_) return;
  if (const std::uint32_t error = read_flag(); error != 0) {
    frame_error_ = error;
    report(error, "raised outside the renderer, between two frames");
  }
}

void GlErrorWatch::after(std::string_view step) {
  if (!tracing_) return;
  if (const std::uint32_t error = read_flag(); error != 0) {
    if (frame_error_ == 0) frame_error_ = error;
    report(error, "from " + std::string(step));
  }
}

std::uint32_t GlErrorWatch::end_frame() {
  if (!reading_) return 0;
  for (int i = 0; i < kMaxFlags; ++i) {
    const std::uint32_t error = read_flag();
    if (error == 0) break;
    if (frame_error_ == 0) frame_error_ = error;
  }
  // tracing_ still set here means that no earlier check of this frame reported, so the error was
  // raised after the last of them.
  if (tracing_ && frame_error_ != 0) {
    report(frame_error_, "from the end of the frame's drawing");
  } else if (tracing_) {
    // This frame was clean, so the code kept from the frame before is logged instead.
    report(pending_, "in one frame; the next frame, checked step by step, had none");
  } else if (frame_error_ != 0 && !reported_) {
    // Once an error is reported, tracing does not start again, which spares later frames the extra
    // reads.
    tracing_ = true;
    pending_ = frame_error_;
  }
  return frame_error_;
}

void GlErrorWatch::check(std::string_view step) {
  // Neither reading_ nor frame_error_ plays a part here.
  std::uint32_t first = 0;
  for (int i = 0; i < kMaxFlags; ++i) {
    const std::uint32_t error = read_flag();
    if (error == 0) break;
    if (first == 0 && error != kContextLostError) first = error;
  }
  if (first != 0) report(first, "from " + std::string(step));
}

void GlErrorWatch::flush() {
  // tracing_ is set only between a failing frame's end and the next report, so pending_ is not yet
  // logged.
  if (tracing_) report(pending_, "in the last frame");
}

}  // namespace cinder::render
