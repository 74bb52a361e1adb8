// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include "cindervault/render/recording_frame.hpp"

#include <gtest/gtest.h>

#include "test_support.hpp"

namespace cinder::render {
namespace {

// Checks a frame that stores drawing calls instead of drawing them. Calls go into one ordered
// list, whose entries carry a kind and an index into separate sprite and text lists, so the order
// across kinds survives. Text is measured through the face given to the constructor at the frame's
// scale; with a null face, text is still stored but gets no box.
TEST(RecordingFrame, KeepsEveryCallInOrder) {
  RecordingFrame frame(800.0f, 600.0f, 2.0f, &test::test_face());
  EXPECT_EQ(frame.width(), 800.0f);
  EXPECT_EQ(frame.height(), 600.0f);

  Sprite quad;
  quad.dest = {10, 20, 48, 48};
  quad.source = RectF{0.2f, 0.0f, -0.2f, 32.0f / 576.0f};
  quad.tint = {0.25f, 0.25f, 0.25f, 0.5f};
  quad.angle = 1.25f;
  quad.pivot_x = 24;
  quad.pivot_y = 24;
  quad.depth = 0.2f;
  frame.sprite(SheetHandle{1}, quad);
  {
    std::string transient = "Damage: " + std::to_string(2);
    Text run;
    run.text = transient;
    run.x = 580;
    run.y = 44;
    run.wrap_width = 180.0f;
    run.depth = 0.7f;
    frame.text(FontHandle{3}, run);
  }  // the caller's string is gone; the record keeps its own copy
  frame.sprite(SheetHandle{2}, Sprite{});

  ASSERT_EQ(frame.calls().size(), 3u);
  EXPECT_EQ(frame.calls()[0].kind, RecordedCall::Kind::Sprite);
  EXPECT_EQ(frame.calls()[1].kind, RecordedCall::Kind::Text);
  // The index counts within the list of its own kind: the third call is the second sprite, so it
  // holds 1, not 2.
  EXPECT_EQ(frame.calls()[2].index, 1u);

  const RecordedSprite& sprite = frame.sprites()[0];
  EXPECT_EQ(sprite.sheet, SheetHandle{1});
  EXPECT_EQ(sprite.quad.dest.w, 48.0f);
  EXPECT_EQ(sprite.quad.source->w, -0.2f);
  EXPECT_EQ(sprite.quad.tint.a, 0.5f);
  EXPECT_EQ(sprite.quad.angle, 1.25f);

  const RecordedText& text = frame.texts()[0];
  EXPECT_EQ(text.font, FontHandle{3});
  EXPECT_EQ(text.text, "Damage: 2");
  // The stored run must not keep the caller's text, whose string died with the block; the words
  // are read from the record's own copy.
  EXPECT_TRUE(text.run.text.empty());
  EXPECT_EQ(text.run.wrap_width, 180.0f);
  EXPECT_EQ(text.run.depth, 0.7f);

  frame.clear();
  EXPECT_TRUE(frame.calls().empty());
  EXPECT_TRUE(frame.sprites().empty());
  EXPECT_TRUE(frame.texts().empty());
}

TEST(RecordingFrame, MeasuresLikeTheFaceAtTheFrameScale) {
  RecordingFrame frame(800.0f, 600.0f, 2.0f, &test::test_face());
  Text run;
  run.text = "Press Enter to jump in the hole, where the next level awaits.";
  run.x = 580.5f;
  run.wrap_width = 180.0f;
  // Hiding a run must not stop it from being measured.
  run.visible = false;
  const std::optional<RectF> box = frame.text(FontHandle{1}, run);
  EXPECT_TRUE(box.has_value());
  EXPECT_EQ(frame.texts()[0].box.has_value(), true);
  // Uses the frame's scale of 2, so both sides do the same layout and exact equality is fair.
  const std::optional<RectF> expected = test::test_face().measure(run, 2.0f);
  ASSERT_TRUE(expected.has_value());
  EXPECT_EQ(box->x, expected->x);
  EXPECT_EQ(box->w, expected->w);
  EXPECT_EQ(box->h, expected->h);

  // Blanks alone leave no ink, so there is no box.
  run.text = "   ";
  EXPECT_FALSE(frame.text(FontHandle{1}, run).has_value());
}

TEST(RecordingFrame, WithoutAFaceRecordsTextButMeasuresNothing) {
  RecordingFrame frame(800.0f, 600.0f, 1.0f, nullptr);
  Text run;
  run.text = "Stats:";
  EXPECT_FALSE(frame.text(FontHandle{1}, run).has_value());
  ASSERT_EQ(frame.texts().size(), 1u);
  EXPECT_EQ(frame.texts()[0].text, "Stats:");
}

}  // namespace
}  // namespace cinder::render
