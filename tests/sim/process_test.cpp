// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// Runs the real executable: exit statuses, the error line, and byte-identical
// output for the same seed and keys.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "cindervault/test_support/files.hpp"
#include "sim_program.hpp"

namespace {

using cinder::test_support::read_text_file;

struct Outcome {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs the simulator with exactly these arguments: no shell between, so an
// argument may hold any byte but NUL. Its standard output goes to a file, or
// to `out_fd` when one is given; SIGPIPE is at its default, as a shell
// leaves it.
Outcome run(const std::vector<std::string>& args, int out_fd = -1) {
  // ctest runs tests in parallel: every process gets files of its own.
  const std::string stem = ::testing::TempDir() + "/cindervault_sim_" + std::to_string(getpid());
  const std::string out = stem + ".out";
  const std::string err = stem + ".err";
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  if (out_fd >= 0) {
    posix_spawn_file_actions_adddup2(&files, out_fd, STDOUT_FILENO);
  } else {
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, out.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
  }
  posix_spawn_file_actions_addopen(&files, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);
  std::string program = cinder::testing::kSimProgram;
  std::vector<std::string> owned = args;
  std::vector<char*> argv{program.data()};
  for (std::string& arg : owned)
    argv.push_back(arg.data());
  argv.push_back(nullptr);
  Outcome o;
  pid_t pid = 0;
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
  if (posix_spawn(&pid, program.c_str(), &files, &attributes, argv.data(), environ) == 0) {
    int raw = 0;
    waitpid(pid, &raw, 0);
    o.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  }
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&files);
  o.out = read_text_file(out).value_or("");
  o.err = read_text_file(err).value_or("");
  std::remove(out.c_str());
  std::remove(err.c_str());
  return o;
}

// Every byte from 1 to 255: control characters, DEL, and bytes that are no
// valid UTF-8.
std::string binary_blob() {
  std::string blob;
  for (int byte = 1; byte < 256; ++byte)
    blob += static_cast<char>(byte);
  return blob;
}

TEST(SimProcess, BadInputExitsTwoWithOneLineAndNoOutput) {
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"walk"},
      {"play", "--seed", "18446744073709551616"},
      {"play", "--seed", "abc"},
      {"play", "--seed", "1", "--keys", "wz"},
      {"generate", "--seed", "1", "--depth", "1", "--slots", "Bow"},
      {"generate", "--seed", "1"},
      {"play", "--seed", "1", "--frobnicate"},
      // Whatever an argument holds, the complaint stays one line of
      // printable text.
      {"play", "--seed", "1\n2"},
      {"generate", "--seed", "1", "--depth", "1", "--slots", "Sword\nShield"},
      {"bad\ncommand"},
      {"play", "--seed", "12\r"},
      {"play", "--seed", "1", "--\x1b[2J\x1b[31mred"},
      {"play", "--seed", "1", "--keys", "w\x1b"},
      {"generate", "--seed", "1", "--depth", binary_blob()},
      {"generate", "--seed", "1", "--depth", "1", "--slots", binary_blob()},
      {binary_blob()},
      {"play", "--seed", std::string(100000, '7')},
      {std::string(100000, '\x1b')},
  };
  for (const std::vector<std::string>& args : cases) {
    std::string shown;
    for (const std::string& arg : args)
      shown += arg.substr(0, 40) + " ";
    SCOPED_TRACE(::testing::PrintToString(shown));
    const Outcome o = run(args);
    EXPECT_EQ(o.status, 2);
    EXPECT_TRUE(o.out.empty());
    EXPECT_EQ(o.err.rfind("cindervault-sim: ", 0), 0U) << o.err;
    ASSERT_FALSE(o.err.empty());
    EXPECT_EQ(o.err.back(), '\n');
    // Printable ASCII up to the one newline at the end: no second line, no
    // escape sequence for the terminal, and short enough to read.
    const std::string line = o.err.substr(0, o.err.size() - 1);
    EXPECT_TRUE(std::all_of(line.begin(), line.end(), [](char c) {
      return static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) <= 0x7e;
    })) << ::testing::PrintToString(o.err);
    EXPECT_LT(line.size(), 250U) << ::testing::PrintToString(line);
  }
}

// An output that takes no bytes: a full disk, or a reader that went away
// (a closed pipe, which would otherwise end the simulator by SIGPIPE with
// no word). Either way: status 1 and one line saying so.
TEST(SimProcess, AnOutputThatCannotBeWrittenExitsOneWithOneLine) {
  struct Case {
    const char* name;
    int (*open_output)();  // the descriptor the simulator writes to
  };
  const Case cases[] = {
      {"a full device", [] { return open("/dev/full", O_WRONLY | O_CLOEXEC); }},
      {"a pipe nobody reads",
       [] {
         int ends[2] = {-1, -1};
         if (pipe2(ends, O_CLOEXEC) != 0) return -1;
         close(ends[0]);
         return ends[1];
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int output = c.open_output();
    ASSERT_GE(output, 0);
    const Outcome o = run({"play", "--seed", "7", "--each", "--keys", "ddddssssaaaawwww"}, output);
    close(output);
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.err, "cindervault-sim: could not write the output\n");
  }
}

TEST(SimProcess, VersionPrintsTheProjectVersionAndExitsZero) {
  const Outcome o = run({"--version"});
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.out, "cindervault-sim " CINDERVAULT_VERSION "\n");
  EXPECT_TRUE(o.err.empty());
}

TEST(SimProcess, HelpPrintsUsageAndExitsZero) {
  const Outcome o = run({"--help"});
  EXPECT_EQ(o.status, 0);
  EXPECT_NE(o.out.find("cindervault-sim play"), std::string::npos);
  EXPECT_NE(o.out.find("cindervault-sim generate"), std::string::npos);
  EXPECT_TRUE(o.err.empty());
}

TEST(SimProcess, SameSeedAndKeysPrintTheSameBytes) {
  const std::vector<std::string> args = {
      "play", "--seed", "1234", "--debug", "--keys", "dddd1.2,3  wasd>>hjkl", "--each"};
  const Outcome first = run(args);
  const Outcome second = run(args);
  ASSERT_EQ(first.status, 0);
  EXPECT_EQ(first.out, second.out);
  // One line for the new world and one after every key.
  EXPECT_EQ(std::count(first.out.begin(), first.out.end(), '\n'), 22);
}

TEST(SimProcess, WithoutEachOnlyTheFinalStateIsPrinted) {
  const Outcome each = run({"play", "--seed", "5", "--keys", "dddd", "--each"});
  const Outcome last = run({"play", "--seed", "5", "--keys", "dddd"});
  ASSERT_EQ(last.status, 0);
  EXPECT_EQ(std::count(last.out.begin(), last.out.end(), '\n'), 1);
  const std::size_t start = each.out.rfind('\n', each.out.size() - 2) + 1;
  EXPECT_EQ(each.out.substr(start), last.out);
}

TEST(SimProcess, SpawnKeysNeedDebug) {
  const Outcome plain = run({"play", "--seed", "5", "--keys", "123"});
  const Outcome none = run({"play", "--seed", "5"});
  EXPECT_EQ(plain.out, none.out);
  const Outcome debug = run({"play", "--seed", "5", "--debug", "--keys", "123"});
  EXPECT_NE(debug.out, none.out);
}

}  // namespace
