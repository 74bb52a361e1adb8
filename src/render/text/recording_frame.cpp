// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include "cindervault/render/recording_frame.hpp"

namespace cinder::render {

// Each drawing call is stored in the list for its kind, and calls_ gets an entry with the kind and
// the position in that list, so a reader can replay sprites and texts in their common order.
RecordingFrame::RecordingFrame(float width, float height, float scale, const FontFace* face)
    : width_(width), height_(height), scale_(scale), face_(face) {}

void RecordingFrame::sprite(SheetHandle sheet, const Sprite& quad) {
  // Entered before the sprite itself is pushed: the size at this moment is the index it will have.
  calls_.push_back({RecordedCall::Kind::Sprite, sprites_.size()});
  sprites_.push_back({sheet, quad});
}

std::optional<RectF> RecordingFrame::text(FontHandle font, const Text& run) {
  std::optional<RectF> box;
  if (face_ != nullptr) box = face_->measure(run, scale_);
  RecordedText recorded{font, std::string(run.text), run, box};
  recorded.run.text = {};
  calls_.push_back({RecordedCall::Kind::Text, texts_.size()});
  texts_.push_back(std::move(recorded));
  return box;
}

void RecordingFrame::clear() {
  sprites_.clear();
  texts_.clear();
  calls_.clear();
}

}  // namespace cinder::render
