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
Outcome run(const std::vector<std::string>& args, int out_fd = -1, int in_fd = -1) {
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
  if (in_fd >= 0) posix_spawn_file_actions_adddup2(&files, in_fd, STDIN_FILENO);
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
      {"frames", "--seed", "1", "--size", "0x0"},
      {"frames", "--seed", "1", "--dt", "-1"},
      {"frames", "--seed", "1", "--keys", "d\x1b"},
      {"play", "--seed", "1", "--keys-file", "/no/such/file"},
      {"play", "--seed", "1", "--keys-file", "/"},
      {"frames", "--seed", "1", "--keys-file", "/no/such\nfile\x1b[31m"},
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

// A reader that goes away early stops the run at once: a million states
// would take minutes to compute, and the test's time limit catches that.
TEST(SimProcess, AClosedPipeStopsTheRunAtTheFirstRefusedWrite) {
  const std::string keys =
      ::testing::TempDir() + "/cindervault_sim_million_" + std::to_string(getpid());
  {
    std::FILE* file = std::fopen(keys.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    const std::string waits(1'000'000, '.');
    std::fwrite(waits.data(), 1, waits.size(), file);
    std::fclose(file);
  }
  for (const char* command : {"play", "frames"}) {
    SCOPED_TRACE(command);
    int ends[2] = {-1, -1};
    ASSERT_EQ(pipe2(ends, O_CLOEXEC), 0);
    close(ends[0]);
    std::vector<std::string> args = {command, "--seed", "7", "--keys-file", keys};
    if (std::string_view(command) == "play") args.emplace_back("--each");
    const Outcome o = run(args, ends[1]);
    close(ends[1]);
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.err, "cindervault-sim: could not write the output\n");
  }
  std::remove(keys.c_str());
}

// --keys-file: the same play as --keys, line breaks left out, from a file
// or from standard input, a pipe included; the complaints name the file.
TEST(SimProcess, KeysFromAFileOrStandardInputPlayAsFromTheCommandLine) {
  const std::string stem =
      ::testing::TempDir() + "/cindervault_sim_keys_" + std::to_string(getpid());
  const auto write = [](const std::string& path, std::string_view bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
  };
  const std::string good = stem + ".good";
  const std::string bad = stem + ".bad";
  write(bad, "dd\nsq");

  for (const char* command : {"play", "frames"}) {
    SCOPED_TRACE(command);
    const bool frames = std::string_view(command) == "frames";
    const std::string keys = frames ? "ddss 1_," : "ddss 1,";
    write(good, frames ? "dd\r\nss \n\n1_,\r" : "dd\r\nss \n\n1,\r");
    const Outcome expected = run({command, "--seed", "3", "--debug", "--keys", keys});
    ASSERT_EQ(expected.status, 0) << expected.err;

    const Outcome from_file = run({command, "--seed", "3", "--debug", "--keys-file", good});
    EXPECT_EQ(from_file.status, 0) << from_file.err;
    EXPECT_TRUE(from_file.out == expected.out) << "from_file";

    const int in = open(good.c_str(), O_RDONLY | O_CLOEXEC);
    const Outcome from_stdin = run({command, "--seed", "3", "--debug", "--keys-file", "-"}, -1, in);
    close(in);
    EXPECT_TRUE(from_stdin.out == expected.out) << "from_stdin";

    int ends[2] = {-1, -1};
    ASSERT_EQ(pipe2(ends, O_CLOEXEC), 0);
    const std::string piped = keys + "\n";
    ASSERT_EQ(::write(ends[1], piped.data(), piped.size()), static_cast<ssize_t>(piped.size()));
    close(ends[1]);
    const Outcome from_pipe =
        run({command, "--seed", "3", "--debug", "--keys-file", "-"}, -1, ends[0]);
    close(ends[0]);
    EXPECT_TRUE(from_pipe.out == expected.out) << "from_pipe";

    const Outcome wrong = run({command, "--seed", "3", "--keys-file", bad});
    EXPECT_EQ(wrong.status, 2);
    EXPECT_TRUE(wrong.out.empty());
    EXPECT_EQ(wrong.err,
              "cindervault-sim: unknown key character 'q' in --keys-file '" + bad + "'\n");

    const Outcome missing = run({command, "--seed", "3", "--keys-file", stem + ".none"});
    EXPECT_EQ(missing.status, 2);
    EXPECT_TRUE(missing.out.empty());
    EXPECT_EQ(missing.err, "cindervault-sim: cannot read --keys-file '" + stem +
                               ".none': No such file or directory\n");

    const Outcome folder = run({command, "--seed", "3", "--keys-file", ::testing::TempDir()});
    EXPECT_EQ(folder.status, 2);
    EXPECT_NE(folder.err.find("Is a directory"), std::string::npos) << folder.err;
  }
  std::remove(good.c_str());
  std::remove(bad.c_str());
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
