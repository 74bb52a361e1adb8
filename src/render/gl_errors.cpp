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

constexpr std::string_view kGlErrorModule = "cindervault::render";
// A lost context may keep answering with an error; the flags a driver keeps
// are few, so this many reads empties them.
constexpr int kMaxFlags = 8;

std::uint32_t read_flag() {
  return gl::GetError != nullptr ? static_cast<std::uint32_t>(gl::GetError()) : 0;
}

}  // namespace

std::string gl_error_name(std::uint32_t error) {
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
      name = "OpenGL error";
      break;
  }
  std::array<char, 16> number{};
  std::snprintf(number.data(), number.size(), "0x%04x", static_cast<unsigned>(error));
  return std::string(name) + " (" + number.data() + ")";
}

void GlErrorWatch::report(std::uint32_t error, std::string_view where) {
  tracing_ = false;
  if (reported_) return;
  reported_ = true;
  log::error(kGlErrorModule, "OpenGL error " + gl_error_name(error) + " " + std::string(where) +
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
  for (int i = 0; i < kMaxFlags; ++i) {
    const std::uint32_t error = read_flag();
    if (error == 0) break;
    if (frame_error_ == 0) frame_error_ = error;
  }
  if (tracing_ && frame_error_ != 0) {
    report(frame_error_, "from the end of the frame's drawing");
  } else if (tracing_) {
    report(pending_, "in one frame; the next frame, checked step by step, had none");
  } else if (frame_error_ != 0 && !reported_) {
    tracing_ = true;
    pending_ = frame_error_;
  }
  return frame_error_;
}

void GlErrorWatch::flush() {
  if (tracing_) report(pending_, "in the last frame");
}

}  // namespace cinder::render
