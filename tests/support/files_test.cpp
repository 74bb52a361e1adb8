// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// read_file: every byte back, whatever the file holds and however long it is,
// and nothing for a file that is not there.
#include "cindervault/test_support/files.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace cinder::test_support {
namespace {

class ReadFile : public ::testing::TestWithParam<std::size_t> {};

TEST_P(ReadFile, GivesBackEveryByte) {
  // ctest may run the suites side by side: a file of this process's own.
  const std::string path = ::testing::TempDir() + "/cindervault_read_file_" +
                           std::to_string(getpid()) + "_" + std::to_string(GetParam());
  std::string written(GetParam(), '\0');
  for (std::size_t i = 0; i < written.size(); ++i)
    written[i] = static_cast<char>(i * 7 % 256);  // NULs, newlines and high bytes among them
  std::ofstream(path, std::ios::binary) << written;

  const std::optional<std::string> text = read_text_file(path);
  const std::optional<std::vector<std::byte>> bytes = read_file(path);
  std::remove(path.c_str());
  ASSERT_TRUE(text.has_value());
  ASSERT_TRUE(bytes.has_value());
  EXPECT_EQ(*text, written);
  ASSERT_EQ(bytes->size(), written.size());
  for (std::size_t i = 0; i < written.size(); ++i)
    ASSERT_EQ(static_cast<char>((*bytes)[i]), written[i]) << "byte " << i;
}

// Empty, short, and around the reading block of 64 KiB.
INSTANTIATE_TEST_SUITE_P(Sizes, ReadFile,
                         ::testing::Values(0u, 1u, 300u, 65535u, 65536u, 65537u, 200000u));

TEST(ReadFileMissing, GivesNothing) {
  EXPECT_FALSE(read_file("/nonexistent/cindervault/file").has_value());
  EXPECT_FALSE(read_text_file("/nonexistent/cindervault/file").has_value());
}

}  // namespace
}  // namespace cinder::test_support
