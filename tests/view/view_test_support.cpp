// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include "view_test_support.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <span>
#include <string>
#include <utility>
#include <variant>

#include "cindervault/assets/assets.hpp"
#include "cindervault/core/world/sheet.hpp"

namespace cinder::view::testing {

// Supplies the font, frames and lookups that the view tests share. The font is loaded on first use
// and kept for the whole run, because each frame is given a pointer to it. The lookups scan a
// frame's recorded texts and sprites in queue order, and the first match wins.
const render::FontFace& game_font() {
  static const render::FontFace face = [] {
    const std::span<const std::byte> bytes = assets::font_ttf();
    auto loaded = render::FontFace::load(std::vector<std::byte>(bytes.begin(), bytes.end()));
    if (!loaded) {
      ADD_FAILURE() << "the game's font does not load: " << loaded.error();
      // ADD_FAILURE only records the failure, and there is no face to return, so the run has to
      // stop here.
      std::abort();
    }
    return *std::move(loaded);
  }();
  return face;
}

render::RecordingFrame make_frame(float width, float height) {
  return render::RecordingFrame(width, height, 1.0f, &game_font());
}

// Signs are kept, so a mirrored frame can be given a negative width.
render::RectF sheet_rect(float x, float y, float w, float h) {
  constexpr auto kWidth = static_cast<float>(sheet::kWidth);
  constexpr auto kHeight = static_cast<float>(sheet::kHeight);
  return {x / kWidth, y / kHeight, w / kWidth, h / kHeight};
}

std::vector<render::RecordedText> visible_texts(const render::RecordingFrame& frame) {
  std::vector<render::RecordedText> out;
  for (const render::RecordedText& text : frame.texts()) {
    if (text.run.visible) out.push_back(text);
  }
  return out;
}

const render::RecordedText& visible(const render::RecordingFrame& frame, std::string_view text) {
  for (const render::RecordedText& run : frame.texts()) {
    if (run.run.visible && run.text == text) return run;
  }
  ADD_FAILURE() << "no visible text \"" << text << "\"";
  // Static, so the returned reference stays valid while the failed test carries on with an empty
  // run.
  static const render::RecordedText kNone{};
  return kNone;
}

const render::RecordedText& measure_of(const render::RecordingFrame& frame, std::string_view text) {
  const std::vector<render::RecordedText>& texts = frame.texts();
  // Starts at 1 because the result is the run before the match, whatever that run is.
  for (std::size_t i = 1; i < texts.size(); ++i) {
    if (texts[i].run.visible && texts[i].text == text) return texts[i - 1];
  }
  ADD_FAILURE() << "no measured text \"" << text << "\"";
  static const render::RecordedText kNone{};
  return kNone;
}

std::vector<render::RecordedSprite> at_depth(const render::RecordingFrame& frame, float depth) {
  std::vector<render::RecordedSprite> out;
  for (const render::RecordedSprite& sprite : frame.sprites()) {
    // Exact comparison, so pass the same constant the drawing code uses, not a computed depth.
    if (sprite.quad.depth == depth) out.push_back(sprite);
  }
  return out;
}

}  // namespace cinder::view::testing
