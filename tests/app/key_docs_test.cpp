// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// The README's controls and the manual page's key lists name exactly the
// keys of the key table, so a key added or renamed in the game and not in
// what players read fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cindervault/game/key_bindings.hpp"
#include "cindervault/test_support/files.hpp"

namespace cinder::app {
namespace {

using Names = std::set<std::string, std::less<>>;

// How the documents name a key: the four arrows together, Enter and space
// in words, every other key by its sign.
std::string documented_name(std::string_view sdl_name) {
  if (sdl_name == "Up" || sdl_name == "Down" || sdl_name == "Left" || sdl_name == "Right") {
    return "arrow keys";
  }
  if (sdl_name == "Return") return "Enter";
  if (sdl_name == "Space") return "space";
  return std::string(sdl_name);
}

bool is_debug(const game::Command& command) {
  return std::holds_alternative<game::DebugToggle>(command) ||
         std::holds_alternative<DebugMonster>(command);
}

Names table_names(bool debug) {
  Names names;
  for (const game::KeyBinding& binding : game::kKeyBindings) {
    if (is_debug(binding.command) == debug) names.insert(documented_name(binding.key));
  }
  return names;
}

std::string source_file(std::string_view relative) {
  const auto path = std::filesystem::path(CINDERVAULT_SOURCE_DIR) / relative;
  const auto text = test_support::read_text_file(path);
  if (!text) ADD_FAILURE() << "cannot read " << path;
  return text.value_or("");
}

std::string trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return std::string(s.substr(first, s.find_last_not_of(" \t") - first + 1));
}

// The keys of the first cell of each row of the README's controls table:
// `W` in backticks, or words ("arrow keys", "space", "Enter") between
// commas; "(comma)" and the like only spell out a sign.
Names readme_keys(const std::string& readme) {
  const auto start = readme.find("\n### Controls\n");
  if (start == std::string::npos) {
    ADD_FAILURE() << "README.md has no \"### Controls\" section";
    return {};
  }
  const auto end = readme.find("\n#", start + 1);
  std::istringstream section(readme.substr(start, end - start));
  const std::regex backticked("`([^`]+)`");
  const std::regex spelled(R"(\([a-z]+\))");
  Names names;
  std::string line;
  int row = 0;
  while (std::getline(section, line)) {
    if (!line.starts_with("| ") || row++ < 1) continue;  // the header
    const std::string cell = line.substr(2, line.find(" |", 1) - 2);
    for (std::sregex_iterator m(cell.begin(), cell.end(), backticked), e; m != e; ++m) {
      names.insert((*m)[1]);
    }
    std::istringstream words(
        std::regex_replace(std::regex_replace(cell, backticked, ""), spelled, ""));
    std::string word;
    while (std::getline(words, word, ',')) {
      if (!trim(word).empty()) names.insert(trim(word));
    }
  }
  return names;
}

// The key names in the arguments of a `.B` or `.BR` line: an unquoted
// argument is one name (`.B ,` is the comma); a quoted one is a group of
// names ("W A S D") or the separator ", "; "arrow keys" is one name.
std::vector<std::string> macro_arguments(const std::string& line) {
  std::vector<std::string> names;
  std::size_t i = line.find(' ');
  while (i < line.size()) {
    if (line[i] == ' ') {
      ++i;
    } else if (line[i] == '"') {
      const auto close = line.find('"', i + 1);
      const std::string quoted = line.substr(i + 1, close - i - 1);
      i = close == std::string::npos ? line.size() : close + 1;
      if (quoted == "arrow keys") {
        names.push_back(quoted);
        continue;
      }
      std::istringstream words(quoted);
      std::string word;
      while (words >> word) {
        if (word != ",") names.push_back(word);
      }
    } else {
      const auto space = std::min(line.find(' ', i), line.size());
      names.push_back(line.substr(i, space - i));
      i = space;
    }
  }
  return names;
}

// The keys under a `.SH <title>` heading of the manual page: the names
// after each `.B` or `.BR` that follows a `.TP`.
Names man_keys(const std::string& page, const std::string& title) {
  const auto start = page.find("\n.SH " + title + "\n");
  if (start == std::string::npos) {
    ADD_FAILURE() << "the manual page has no .SH " << title;
    return {};
  }
  const auto end = page.find("\n.SH ", start + 1);
  std::istringstream section(page.substr(start, end - start));
  Names names;
  std::string line;
  bool after_tp = false;
  while (std::getline(section, line)) {
    if (after_tp && (line.starts_with(".B ") || line.starts_with(".BR "))) {
      for (const std::string& word : macro_arguments(line))
        names.insert(word);
    }
    after_tp = line == ".TP";
  }
  return names;
}

TEST(KeyDocs, TheReadmesControlsNameEveryKeyOfTheTableAndNoOther) {
  Names expected = table_names(false);
  expected.merge(table_names(true));
  EXPECT_EQ(readme_keys(source_file("README.md")), expected);
}

TEST(KeyDocs, TheManualPageListsThePlayKeysAndTheDebugKeysApart) {
  const std::string page = source_file("packaging/cindervault.6");
  EXPECT_EQ(man_keys(page, "KEYS"), table_names(false));
  EXPECT_EQ(man_keys(page, "DEBUG KEYS"), table_names(true));
}

}  // namespace
}  // namespace cinder::app
