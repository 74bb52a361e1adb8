// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// Reading a whole file, for the tests, the benchmarks and the tools. No SDL
// and no GPU: the headless tests use it too.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace cinder::test_support {

// The file's bytes; none when it cannot be opened or read.
[[nodiscard]] std::optional<std::vector<std::byte>> read_file(const std::filesystem::path& path);

// The same bytes as text (golden files, a process's captured output).
[[nodiscard]] std::optional<std::string> read_text_file(const std::filesystem::path& path);

}  // namespace cinder::test_support
