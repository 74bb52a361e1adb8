// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
#include "cindervault/base/result.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace cinder {
namespace {

// Pins down how Result holds either a value or an error, how each side is read, changed and moved
// out, and what asking for the wrong side does. half and check_even fail on odd numbers, one with
// a value on success and one without, and make_owned supplies a value that can only be moved.
// value() on a failure throws, whereas operator* on a failure and error() on a success end the
// program.
Result<int> half(int n) {
  if (n % 2 != 0) return Failure{"odd number " + std::to_string(n)};
  return n / 2;
}

TEST(Result, HoldsTheValue) {
  Result<int> r = half(8);
  ASSERT_TRUE(r.has_value());
  EXPECT_TRUE(static_cast<bool>(r));
  EXPECT_EQ(r.value(), 4);
  EXPECT_EQ(*r, 4);
  *r = 5;
  // The write went through a reference into r, not to a copy.
  EXPECT_EQ(r.value(), 5);
}

TEST(Result, HoldsTheError) {
  const Result<int> r = half(7);
  ASSERT_FALSE(r.has_value());
  EXPECT_FALSE(static_cast<bool>(r));
  EXPECT_EQ(r.error(), "odd number 7");
  EXPECT_THROW(static_cast<void>(r.value()), std::bad_variant_access);
}

// Reaching for the side a Result does not hold never reads garbage. (Where no
// child process can be started, as under emscripten, the check is skipped.)
TEST(ResultDeathTest, WrongSideEndsTheProgram) {
  // In this style the child process runs the test afresh, so both Results are built again there
  // before the dying statement.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const Result<int> value = half(8);
  const Result<int> error = half(7);
  EXPECT_DEATH_IF_SUPPORTED(static_cast<void>(value.error()), "");
  EXPECT_DEATH_IF_SUPPORTED(static_cast<void>(*error), "");
}

TEST(Result, FailureFromALiteralIsAString) {
  auto failure = Failure{"no data"};
  // The literal is a char array, yet the deduced error type is std::string, so the failure owns
  // its text.
  static_assert(std::is_same_v<decltype(failure), Failure<std::string>>);
  const Result<std::vector<int>> r = std::move(failure);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(), "no data");
}

TEST(Result, ValueOrFallsBackOnlyOnError) {
  EXPECT_EQ(half(8).value_or(-1), 4);
  EXPECT_EQ(half(7).value_or(-1), -1);
}

TEST(Result, ArrowReachesTheValue) {
  Result<std::string> r = std::string("ember");
  EXPECT_EQ(r->size(), 5U);
  r->append("s");
  EXPECT_EQ(*r, "embers");
}

// The variant is addressed by index: a string value is never taken for the
// error, nor the other way round.
TEST(Result, SameTypeForValueAndError) {
  const Result<std::string, std::string> value = std::string("ok");
  const Result<std::string, std::string> error = Failure{std::string("bad")};
  ASSERT_TRUE(value.has_value());
  EXPECT_EQ(*value, "ok");
  ASSERT_FALSE(error.has_value());
  EXPECT_EQ(error.error(), "bad");
}

// An error that carries more than a text, for a Result whose second type is given.
struct Complaint {
  std::string text;
  int status = 0;
};

TEST(Result, RicherError) {
  const Result<int, Complaint> r = Failure{Complaint{"too deep", 2}};
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().text, "too deep");
  EXPECT_EQ(r.error().status, 2);
}

Result<std::unique_ptr<int>> make_owned(bool succeed) {
  if (!succeed) return Failure{"refused"};
  auto owned = std::make_unique<int>(42);
  return owned;  // moved, as a local is on return
}

TEST(Result, MoveOnlyValue) {
  Result<std::unique_ptr<int>> r = make_owned(true);
  ASSERT_TRUE(r);
  // The Result must be an rvalue here: a unique_ptr cannot be copied out.
  std::unique_ptr<int> taken = std::move(r).value();
  ASSERT_NE(taken, nullptr);
  EXPECT_EQ(*taken, 42);
  EXPECT_EQ(*r, nullptr);  // the Result still holds a value, now moved from

  Result<std::unique_ptr<int>> moved = make_owned(true);
  Result<std::unique_ptr<int>> target = std::move(moved);
  ASSERT_TRUE(target);
  // The first star reaches the unique_ptr, the second the int.
  EXPECT_EQ(**target, 42);

  const Result<std::unique_ptr<int>> refused = make_owned(false);
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error(), "refused");
}

TEST(Result, ErrorCanBeMovedOut) {
  Result<int> r = Failure{std::string(100, 'x')};
  const std::string taken = std::move(r).error();
  EXPECT_EQ(taken, std::string(100, 'x'));
}

Result<void> check_even(int n) {
  if (n % 2 != 0) return Failure{"odd"};
  // Success has no value to pass, so empty braces build it.
  return {};
}

TEST(Result, VoidSuccessAndFailure) {
  const Result<void> ok = check_even(2);
  ASSERT_TRUE(ok.has_value());
  // value() returns nothing here; calling it only checks for success, by throwing or not.
  EXPECT_NO_THROW(ok.value());

  const Result<void> bad = check_even(3);
  ASSERT_FALSE(bad);
  EXPECT_EQ(bad.error(), "odd");
  EXPECT_THROW(bad.value(), std::bad_variant_access);
}

TEST(Result, VoidWithARicherError) {
  const std::vector<std::string> names{"glClear", "glFinish"};
  // names is const, so the failure takes a copy and the original stays for the comparison below.
  const Result<void, std::vector<std::string>> r = Failure{names};
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(), names);
}

}  // namespace
}  // namespace cinder
