// SPDX-FileCopyrightText: 2026 The Cindervault developers
// SPDX-License-Identifier: MIT
// The per-frame logic driven with commands, as the window's frame loop and
// the simulator drive it.
#include "cindervault/game/game.hpp"

#include <gtest/gtest.h>

#include <initializer_list>
#include <iterator>
#include <optional>
#include <vector>

#include "cindervault/core/world/entity.hpp"

namespace cinder::game {
namespace {

constexpr Command kUp = Action::MoveUp;
constexpr Command kDown = Action::MoveDown;
constexpr Command kLeft = Action::MoveLeft;
constexpr Command kRight = Action::MoveRight;
constexpr Command kPickUp = Action::PickUp;
constexpr Command kWait = Action::Wait;
constexpr Command kRestart = Restart{};
constexpr Command kDebug = DebugToggle::DebugMode;
constexpr Command kForceVictory = DebugToggle::ForceVictory;
constexpr Command kForceGameOver = DebugToggle::ForceGameOver;
constexpr Command kSkeleton = DebugMonster::Skeleton;
constexpr Command kZombie = DebugMonster::Zombie;
constexpr Command kDragon = DebugMonster::Dragon;

constexpr Action kAllActions[] = {Action::MoveUp,   Action::MoveDown, Action::MoveRight,
                                  Action::MoveLeft, Action::PickUp,   Action::Wait,
                                  Action::Descend};

constexpr std::uint64_t kSeed = 20240607;

// A game whose worlds are seeded one after the other, counting restarts.
struct CountingGame {
  int worlds_made = 0;
  Game game{[this] { return new_world(kSeed + static_cast<std::uint64_t>(worlds_made++)); }};
};

// One frame's worth of commands: flags derived first and held for all.
FrameFlags press(Game& game, std::initializer_list<Command> commands) {
  const FrameFlags flags = game.flags();
  for (const Command& command : commands)
    game.dispatch(command, flags.can_restart);
  return flags;
}

const Entity& player(const Game& game) {
  return game.world().entities.front();
}

std::vector<Action> queued(const Game& game) {
  return {game.queue().begin(), game.queue().end()};
}

std::vector<std::size_t> bosses(const World& world) {
  std::vector<std::size_t> found;
  for (std::size_t i = 0; i < world.entities.size(); ++i) {
    if (world.entities[i].boss) found.push_back(i);
  }
  return found;
}

TEST(Commands, ATurnIsQueuedInEveryStateOfTheGame) {
  for (const bool dead : {false, true}) {
    CountingGame g;
    if (dead) g.game.world().entities.front().health->hp = 0;
    for (const Action action : kAllActions)
      press(g.game, {action});
    EXPECT_EQ(queued(g.game), std::vector<Action>(std::begin(kAllActions), std::end(kAllActions)))
        << "dead " << dead;
  }
}

TEST(FrameLoop, ThreeKeysInOneFramePlayOnePerFrameInOrder) {
  CountingGame g;
  const Entity start = player(g.game);

  press(g.game, {kRight, kDown, kLeft});
  EXPECT_EQ(queued(g.game),
            (std::vector<Action>{Action::MoveRight, Action::MoveDown, Action::MoveLeft}));

  struct Step {
    Action played;
    std::int32_t dx, dy;
  };
  const Step expected[] = {
      {Action::MoveRight, 1, 0}, {Action::MoveDown, 1, 1}, {Action::MoveLeft, 0, 1}};
  for (const auto& [action, dx, dy] : expected) {
    EXPECT_EQ(g.game.run_frame(std::nullopt), action);
    EXPECT_EQ(player(g.game).x, start.x + dx);
    EXPECT_EQ(player(g.game).y, start.y + dy);
  }
  EXPECT_TRUE(g.game.queue().empty());
  const Entity last = player(g.game);
  EXPECT_EQ(g.game.run_frame(std::nullopt), std::nullopt);
  EXPECT_EQ(player(g.game), last);
}

TEST(FrameLoop, DeadPlayersKeysAreStillQueued) {
  CountingGame g;
  g.game.world().entities.front().health->hp = 0;
  const FrameFlags flags = press(g.game, {kUp, kWait});
  EXPECT_TRUE(flags.game_over);
  EXPECT_EQ(queued(g.game), (std::vector<Action>{Action::MoveUp, Action::Wait}));
}

TEST(Restart, RWhileAliveDoesNothing) {
  CountingGame g;
  press(g.game, {kUp});
  const std::vector<Entity> before = g.game.world().entities;
  const FrameFlags flags = press(g.game, {kRestart});
  EXPECT_FALSE(flags.can_restart);
  EXPECT_EQ(g.worlds_made, 1);
  EXPECT_EQ(g.game.world().entities, before);
  EXPECT_EQ(queued(g.game), std::vector<Action>{Action::MoveUp});
}

TEST(Restart, ROnTheEndPanelDropsEveryQueuedKeyAndQueuesLaterOnesForTheNewRun) {
  CountingGame g;
  press(g.game, {kLeft});  // from an earlier frame
  g.game.world().entities.front().health->hp = 0;

  const FrameFlags flags = press(g.game, {kUp, kDown, kRestart, kRight, kPickUp});
  EXPECT_TRUE(flags.can_restart);
  EXPECT_EQ(g.worlds_made, 2);
  EXPECT_TRUE(is_alive(player(g.game)));
  EXPECT_EQ(queued(g.game), (std::vector<Action>{Action::MoveRight, Action::PickUp}));
}

TEST(Restart, FlagIsHeldForTheWholeFrame) {
  // The first R restarts; the second, in the same frame, restarts again
  // because can_restart is only derived at the top of the next frame.
  CountingGame g;
  g.game.world().entities.front().health->hp = 0;
  press(g.game, {kRestart, kRestart});
  EXPECT_EQ(g.worlds_made, 3);
  // The next frame sees a living player: R is without effect now.
  press(g.game, {kRestart});
  EXPECT_EQ(g.worlds_made, 3);
}

TEST(Restart, KeepsTheAnimationClock) {
  CountingGame g;
  const Clock::time_point t0 = Clock::now();
  g.game.run_frame(t0);
  g.game.world().entities.front().health->hp = 0;
  press(g.game, {kRestart});
  ASSERT_EQ(g.worlds_made, 2);
  const float before = g.game.world().turn_time;
  g.game.run_frame(t0 + std::chrono::milliseconds(50));
  EXPECT_NEAR(g.game.world().turn_time - before, 0.05f, 1e-4f);
}

TEST(Animation, FirstFrameOnlyTakesTheClockReading) {
  CountingGame g;
  const Entity before = player(g.game);
  press(g.game, {kRight});
  const Clock::time_point t0 = Clock::now();

  EXPECT_EQ(g.game.run_frame(t0), Action::MoveRight);
  EXPECT_EQ(player(g.game).x, before.x + 1);
  EXPECT_EQ(player(g.game).offset_x, before.offset_x);  // not yet set up for the slide
  EXPECT_EQ(g.game.world().turn_time, 0.0f);

  g.game.run_frame(t0 + std::chrono::milliseconds(100));
  EXPECT_NEAR(g.game.world().turn_time, 0.1f, 1e-4f);
  EXPECT_EQ(player(g.game).offset_x.current, -1.0f);  // the first update draws the old cell
  g.game.run_frame(t0 + std::chrono::milliseconds(150));
  EXPECT_NEAR(g.game.world().turn_time, 0.15f, 1e-4f);
  EXPECT_NEAR(player(g.game).offset_x.current, -0.5f, 1e-3f);
}

// A frame's turn is played before its animation update, so the update of
// the move's own frame sets up the slide from the old cell and the next
// ones carry it on by the frames' time.
TEST(Animation, AMoveSlidesOverTheFramesAfterIt) {
  CountingGame g;
  g.game.run_frame(std::nullopt);  // the first frame
  press(g.game, {kRight});
  const float expected[] = {-1.0f, -0.75f, -0.5f, -0.25f, 0.0f, 0.0f};
  for (const float offset : expected) {
    g.game.run_frame(0.05f);
    EXPECT_EQ(player(g.game).offset_x.current, offset) << "turn_time " << g.game.world().turn_time;
  }
}

TEST(DebugSwitches, ForcedPanelsNeedDebugMode) {
  CountingGame g;
  press(g.game, {kForceVictory, kForceGameOver, kSkeleton});
  EXPECT_FALSE(g.game.switches().force_victory);
  EXPECT_FALSE(g.game.switches().force_game_over);
  EXPECT_FALSE(g.game.flags().can_restart);

  press(g.game, {kDebug, kForceVictory});
  const FrameFlags flags = g.game.flags();
  EXPECT_TRUE(flags.victory);
  EXPECT_FALSE(flags.game_over);
  EXPECT_TRUE(flags.can_restart);
}

TEST(DebugSwitches, ForcedGameOverOutlivesDebugModeAndRestarts) {
  CountingGame g;
  press(g.game, {kDebug, kForceGameOver, kDebug});
  EXPECT_FALSE(g.game.switches().debug_mode);

  for (int run = 0; run < 2; ++run) {
    const FrameFlags flags = press(g.game, {kRestart});
    EXPECT_TRUE(flags.game_over);
    EXPECT_EQ(g.worlds_made, 2 + run);
  }
  EXPECT_TRUE(g.game.flags().game_over);  // the new run starts on the panel too

  press(g.game, {kForceGameOver});  // debug mode off: no effect
  EXPECT_TRUE(g.game.flags().game_over);
  press(g.game, {kDebug, kForceGameOver});
  EXPECT_FALSE(g.game.flags().game_over);
  EXPECT_TRUE(g.game.switches().debug_mode);
}

TEST(DebugSwitches, SpawnKeysStackMonstersOnTheSameCell) {
  CountingGame g;
  const std::size_t before = g.game.world().entities.size();
  press(g.game, {kSkeleton});  // debug mode off: nothing
  EXPECT_EQ(g.game.world().entities.size(), before);

  press(g.game, {kDebug, kSkeleton, kSkeleton, kZombie, kDragon});
  const World& world = g.game.world();
  ASSERT_EQ(world.entities.size(), before + 4);
  const Entity expected[] = {place(templates::skeleton(), 5, 5), place(templates::skeleton(), 5, 5),
                             place(templates::zombie(), 5, 5), place(templates::dragon(), 5, 5)};
  for (std::size_t k = 0; k < 4; ++k) {
    EXPECT_EQ(world.entities[before + k], expected[k]) << k;
    EXPECT_TRUE(world.behaviours[before + k].has_value()) << k;
  }
}

TEST(Victory, OnlyTheFirstBossCounts) {
  CountingGame g;
  EXPECT_TRUE(bosses(g.game.world()).empty());  // level 1 has the hole, no dragon
  EXPECT_FALSE(g.game.flags().victory);

  press(g.game, {kDebug, kDragon, kDragon});
  const std::vector<std::size_t> found = bosses(g.game.world());
  ASSERT_EQ(found.size(), 2u);
  std::vector<Entity>& entities = g.game.world().entities;

  entities[found[1]].health->hp = 0;
  EXPECT_FALSE(g.game.flags().victory);
  EXPECT_FALSE(g.game.flags().can_restart);

  entities[found[1]].health->hp = 36;
  entities[found[0]].health->hp = 0;
  const FrameFlags flags = g.game.flags();
  EXPECT_TRUE(flags.victory);
  EXPECT_FALSE(flags.game_over);
  EXPECT_TRUE(flags.can_restart);
}

TEST(Victory, RemovedBossWithoutHealthIsDead) {
  // The aliveness rule for an entity without health: alive until removed.
  World world = new_world(kSeed);
  Entity boss = place(templates::wall(), 1, 1);
  boss.boss = true;
  const std::size_t slot = spawn(world, boss);
  EXPECT_FALSE(derive_flags(world, {}).victory);
  world.entities[slot].removed = true;
  EXPECT_TRUE(derive_flags(world, {}).victory);
}

}  // namespace
}  // namespace cinder::game
