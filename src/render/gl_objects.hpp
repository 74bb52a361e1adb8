// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// Owners of OpenGL object names: each deletes its object when it goes, so the
// renderer's GPU objects are released in reverse order of declaration (or
// forgets it, when its context was lost). Not part of the public API.
#pragma once

#include <utility>

#include "cindervault/render/gl_functions.hpp"

namespace cinder::render {

template <typename Deleter>
class GlObject {
 public:
  GlObject() = default;
  explicit GlObject(GLuint name) : name_(name) {}
  GlObject(GlObject&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
  GlObject& operator=(GlObject&& other) noexcept {
    if (this != &other) {
      reset();
      name_ = std::exchange(other.name_, 0);
    }
    return *this;
  }
  GlObject(const GlObject&) = delete;
  GlObject& operator=(const GlObject&) = delete;
  ~GlObject() { reset(); }

  [[nodiscard]] GLuint get() const { return name_; }

  // Forgets the name without deleting the object: after a lost context the
  // name belongs to a context that is gone, and deleting it in the new one
  // would only raise an error there.
  void abandon() { name_ = 0; }

 private:
  void reset() {
    if (name_ != 0) Deleter{}(name_);
    name_ = 0;
  }
  GLuint name_ = 0;
};

struct TextureDeleter {
  void operator()(GLuint name) const { gl::DeleteTextures(1, &name); }
};
struct BufferDeleter {
  void operator()(GLuint name) const { gl::DeleteBuffers(1, &name); }
};

using Texture = GlObject<TextureDeleter>;
using Buffer = GlObject<BufferDeleter>;

inline Texture make_texture() {
  GLuint name = 0;
  gl::GenTextures(1, &name);
  return Texture(name);
}

inline Buffer make_buffer() {
  GLuint name = 0;
  gl::GenBuffers(1, &name);
  return Buffer(name);
}

}  // namespace cinder::render
