// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// cindervault-sim for Windows: main.cpp's program with the streams and the
// arguments made to behave as on Linux, so that the same command line prints
// the same bytes. Standard output and error are binary (a line ends in "\n"
// alone, with no "\r" before it), and the arguments are taken from the wide
// command line as UTF-8 (the narrow argv is in the console's code page,
// which would turn most non-ASCII characters into '?'). Windows has no
// SIGPIPE: a reader that goes away is a write that fails.
#include <fcntl.h>
#include <io.h>
#include <windows.h>
// After <windows.h>, which it needs.
#include <shellapi.h>

#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "cindervault/sim/program.hpp"

namespace {

std::string to_utf8(const wchar_t* wide) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
  if (size <= 1) return {};
  std::string text(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide, -1, text.data(), size, nullptr, nullptr);
  text.pop_back();  // the terminating NUL
  return text;
}

// The arguments after the program's name, in UTF-8.
std::vector<std::string> utf8_arguments() {
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> arguments;
  if (wide == nullptr) return arguments;
  for (int i = 1; i < count; ++i)
    arguments.push_back(to_utf8(wide[i]));
  LocalFree(wide);
  return arguments;
}

}  // namespace

int main() {
  static_cast<void>(_setmode(_fileno(stdout), _O_BINARY));
  static_cast<void>(_setmode(_fileno(stderr), _O_BINARY));
  std::ios::sync_with_stdio(false);
  const std::vector<std::string> arguments = utf8_arguments();
  const std::vector<std::string_view> args(arguments.begin(), arguments.end());
  return static_cast<int>(cinder::sim::run_program(args, std::cout, std::cerr));
}
