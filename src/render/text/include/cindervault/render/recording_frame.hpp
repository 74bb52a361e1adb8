// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// A DrawTarget that keeps every call instead of drawing, for tests that run
// without a GPU. Text is measured with a real FontFace, so the boxes are the
// ones the GPU frame would return.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cindervault/render/draw.hpp"
#include "cindervault/render/font.hpp"

namespace cinder::render {

struct RecordedSprite {
  SheetHandle sheet;
  Sprite quad;
};

struct RecordedText {
  FontHandle font;
  std::string text;          // the run's characters, owned
  Text run;                  // the run as passed, except run.text, which is emptied
                             // (the caller's string is gone by now): read `text`
  std::optional<RectF> box;  // what text() returned
};

// One call, in the order the calls were made.
struct RecordedCall {
  enum class Kind : std::uint8_t { Sprite, Text };
  Kind kind = Kind::Sprite;
  std::size_t index = 0;  // into sprites() or texts()
};

class RecordingFrame final : public DrawTarget {
 public:
  // Every font handle measures with `face`. With no face, text() records the
  // run and returns no box.
  RecordingFrame(float width, float height, float scale, const FontFace* face);

  [[nodiscard]] float width() const override { return width_; }
  [[nodiscard]] float height() const override { return height_; }
  [[nodiscard]] float scale() const { return scale_; }

  void sprite(SheetHandle sheet, const Sprite& quad) override;
  std::optional<RectF> text(FontHandle font, const Text& run) override;

  [[nodiscard]] const std::vector<RecordedSprite>& sprites() const { return sprites_; }
  [[nodiscard]] const std::vector<RecordedText>& texts() const { return texts_; }
  [[nodiscard]] const std::vector<RecordedCall>& calls() const { return calls_; }

  // Forgets every recorded call.
  void clear();

 private:
  float width_;
  float height_;
  float scale_;
  const FontFace* face_;
  std::vector<RecordedSprite> sprites_;
  std::vector<RecordedText> texts_;
  std::vector<RecordedCall> calls_;
};

}  // namespace cinder::render
