// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// OpenGL's error flag, read once a frame: every error is seen, and the first
// is logged once, with where it came from.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cindervault/log/log.hpp"
#include "gl_fixture.hpp"

namespace cinder::render {
namespace {

class ErrorLog final : public log::Logger {
 public:
  ErrorLog() : previous_(log::max_level()) {
    log::set_logger(this);
    log::set_max_level(log::LevelFilter::Info);
  }
  ~ErrorLog() override {
    log::set_logger(nullptr);
    log::set_max_level(previous_);
  }
  ErrorLog(const ErrorLog&) = delete;
  ErrorLog& operator=(const ErrorLog&) = delete;
  void log(const log::Record& record) override {
    if (record.level == log::Level::Error) lines.emplace_back(record.message);
  }
  std::vector<std::string> lines;

 private:
  log::LevelFilter previous_;
};

class GlErrors : public test::GlTest {
 protected:
  // A frame of one sprite without the fixture's check; before it, a call
  // with an enum no OpenGL knows raises GL_INVALID_ENUM when `raise` is set.
  std::uint32_t frame_after(bool raise) {
    if (raise) gl::Enable(0x7fff);
    DrawTarget& target = renderer_->begin_frame(test::kSide, test::kSide, 1.0f);
    target.sprite(sheet_, test::solid({0, 0, 8, 8}, test::kRed, 0.0f));
    renderer_->finish_frame();
    renderer_->render(test::kSide, test::kSide, test::kBlack);
    return renderer_->gl_error_last_frame();
  }

  void SetUp() override {
    test::GlTest::SetUp();
    if (renderer_) sheet_ = renderer_->create_sprite_sheet(nullptr, SheetSettings{});
  }

  SheetHandle sheet_;
};

TEST_F(GlErrors, EveryFrameSeesItsErrorAndTheFirstIsLoggedOnceWithItsSource) {
  struct Case {
    const char* name;
    std::vector<bool> raise;  // before each frame
    const char* logged;       // the one line's telling part
  };
  const std::vector<Case> cases = {
      {"once", {true, false, false}, "had none"},
      {"before every frame", {true, true, true, true}, "raised outside the renderer"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    renderer_.emplace();  // a fresh renderer has logged nothing yet
    sheet_ = renderer_->create_sprite_sheet(nullptr, SheetSettings{});
    ErrorLog errors;
    for (const bool raise : c.raise) {
      EXPECT_EQ(frame_after(raise), raise ? static_cast<std::uint32_t>(GL_INVALID_ENUM) : 0u);
    }
    ASSERT_EQ(errors.lines.size(), 1u);
    EXPECT_EQ(errors.lines[0].rfind("OpenGL error GL_INVALID_ENUM (0x0500) ", 0), 0u)
        << errors.lines[0];
    EXPECT_NE(errors.lines[0].find(c.logged), std::string::npos) << errors.lines[0];
  }
}

TEST_F(GlErrors, AnErrorLeftUntracedIsLoggedWhenTheRendererGoes) {
  ErrorLog errors;
  EXPECT_EQ(frame_after(true), static_cast<std::uint32_t>(GL_INVALID_ENUM));
  EXPECT_TRUE(errors.lines.empty());  // the next frame would trace it
  renderer_.reset();
  ASSERT_EQ(errors.lines.size(), 1u);
  EXPECT_NE(errors.lines[0].find("in the last frame"), std::string::npos) << errors.lines[0];
}

TEST_F(GlErrors, WithoutTheChecksAFrameReadsNoFlagAndLogsNothing) {
  ErrorLog errors;
  renderer_->set_error_checks(false);
  EXPECT_EQ(frame_after(true), 0u);
  EXPECT_EQ(frame_after(false), 0u);
  EXPECT_TRUE(errors.lines.empty());
  // The flag was left as it was: the first frame with the checks sees it.
  renderer_->set_error_checks(true);
  EXPECT_EQ(frame_after(false), static_cast<std::uint32_t>(GL_INVALID_ENUM));
}

}  // namespace
}  // namespace cinder::render
