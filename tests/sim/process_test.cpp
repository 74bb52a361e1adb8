// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// Runs the real executable: exit statuses, the error line, and byte-identical
// output for the same seed and keys.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

struct Outcome {
  int status = -1;
  std::string out;
  std::string err;
};

std::string slurp(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// `args` is a shell-quoted argument string.
Outcome run(const std::string& args) {
  // ctest runs tests in parallel: every process gets files of its own.
  const std::string stem = ::testing::TempDir() + "/cindervault_sim_" + std::to_string(getpid());
  const std::string out = stem + ".out";
  const std::string err = stem + ".err";
  const std::string command =
      std::string("'") + CINDERVAULT_SIM_PATH + "' " + args + " >'" + out + "' 2>'" + err + "'";
  const int raw = std::system(command.c_str());
  Outcome o;
  o.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  o.out = slurp(out);
  o.err = slurp(err);
  std::remove(out.c_str());
  std::remove(err.c_str());
  return o;
}

TEST(SimProcess, BadInputExitsTwoWithOneLineAndNoOutput) {
  const std::array<std::string, 8> cases = {
      "",
      "walk",
      "play --seed 18446744073709551616",
      "play --seed abc",
      "play --seed 1 --keys 'wz'",
      "generate --seed 1 --depth 1 --slots 'Bow'",
      "generate --seed 1",
      "play --seed 1 --frobnicate",
  };
  for (const std::string& args : cases) {
    SCOPED_TRACE(args);
    const Outcome o = run(args);
    EXPECT_EQ(o.status, 2);
    EXPECT_TRUE(o.out.empty());
    EXPECT_EQ(o.err.rfind("cindervault-sim: ", 0), 0U) << o.err;
    EXPECT_EQ(o.err.find('\n'), o.err.size() - 1) << "exactly one line: " << o.err;
  }
}

TEST(SimProcess, HelpPrintsUsageAndExitsZero) {
  const Outcome o = run("--help");
  EXPECT_EQ(o.status, 0);
  EXPECT_NE(o.out.find("cindervault-sim play"), std::string::npos);
  EXPECT_NE(o.out.find("cindervault-sim generate"), std::string::npos);
  EXPECT_TRUE(o.err.empty());
}

TEST(SimProcess, SameSeedAndKeysPrintTheSameBytes) {
  const std::string args = "play --seed 1234 --debug --keys 'dddd1.2,3  wasd>>hjkl' --each";
  const Outcome first = run(args);
  const Outcome second = run(args);
  ASSERT_EQ(first.status, 0);
  EXPECT_EQ(first.out, second.out);
  // One line for the new world and one after every key.
  EXPECT_EQ(std::count(first.out.begin(), first.out.end(), '\n'), 22);
}

TEST(SimProcess, WithoutEachOnlyTheFinalStateIsPrinted) {
  const Outcome each = run("play --seed 5 --keys dddd --each");
  const Outcome last = run("play --seed 5 --keys dddd");
  ASSERT_EQ(last.status, 0);
  EXPECT_EQ(std::count(last.out.begin(), last.out.end(), '\n'), 1);
  const std::size_t start = each.out.rfind('\n', each.out.size() - 2) + 1;
  EXPECT_EQ(each.out.substr(start), last.out);
}

TEST(SimProcess, SpawnKeysNeedDebug) {
  const Outcome plain = run("play --seed 5 --keys 123");
  const Outcome none = run("play --seed 5");
  EXPECT_EQ(plain.out, none.out);
  const Outcome debug = run("play --seed 5 --debug --keys 123");
  EXPECT_NE(debug.out, none.out);
}

}  // namespace
