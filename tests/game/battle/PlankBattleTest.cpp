#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "game/common/MessageNames.h"
#include "support/BattleArena.h"

namespace kestrom::testing {
namespace {

// Two plank robots set up as the battle flow does, then driven by the messages the action
// cards send: they face each other, close in, trade blows and one of them dies.
TEST(PlankBattleTest, TwoPlankRobotsFaceMoveHitAndDie) {
  BattleArena arena;
  arena.PrepareBattle();
  arena.BeginBattle();
  engine::World& world = arena.world;
  for (int side : {1, 2}) {
    world.Send(arena.Robot(side), msg::MoveForward, {}, engine::Required::Yes);
    world.Send(*arena.Robot(side).FindChild("LeftArm"), msg::ArmOn, {}, engine::Required::Yes);
  }
  const float start = arena.RobotDistance();
  ASSERT_TRUE(arena.runner.RunUntil([&] { return arena.Core(2).hp < 100.0f; }, 500));
  arena.Frames(5);
  EXPECT_LT(arena.RobotDistance(), start - 10.0f) << "they travelled toward each other";
  EXPECT_GT(arena.Robot(1).forward().z, 0.99f) << "Player1 faces Player2";
  EXPECT_LT(arena.Robot(2).forward().z, -0.99f) << "Player2 faces Player1";
  EXPECT_FLOAT_EQ(arena.Core(1).hp, 97.0f) << "both planks of the other robot touched once";
  EXPECT_FLOAT_EQ(arena.Core(2).hp, 97.0f);

  // Player2 backs off and comes again while Player1 holds its ground, until Player2 falls.
  arena.Core(1).Stop();
  arena.Core(2).hp = 2.5f;  // two plank contacts of 1.5 are lethal
  world.Send(arena.Robot(2), msg::MoveBack, {}, engine::Required::Yes);
  arena.Seconds(1.0);
  world.Send(arena.Robot(2), msg::MoveForward, {}, engine::Required::Yes);
  ASSERT_TRUE(arena.runner.RunUntil([&] { return !arena.Manager().loser.empty(); }, 500));
  EXPECT_EQ(arena.Manager().loser, "Player2");
  EXPECT_EQ(arena.Core(2).hp, 0.0f);
  EXPECT_EQ(arena.Core(1).coreStatus, CoreSystem::CoreStatus::NoBattle);
  EXPECT_EQ(arena.Core(2).coreStatus, CoreSystem::CoreStatus::NoBattle);

  // Nothing moves once the verdict is in.
  const glm::vec3 still = arena.Robot(2).position();
  arena.Seconds(1.0);
  EXPECT_EQ(arena.Robot(2).position(), still);
  EXPECT_EQ(arena.Manager().loser, "Player2");
}

TEST(PlankBattleTest, TheSameSeedFightsTheSameBattle) {
  auto run = [] {
    BattleArena arena;
    arena.PrepareBattle();
    arena.BeginBattle();
    for (int side : {1, 2}) arena.Core(side).MoveForward();
    arena.Core(2).DirRotation(20);
    arena.Seconds(6.0);
    return std::pair{arena.Robot(1).position(), arena.Core(2).hp};
  };
  EXPECT_EQ(run(), run());
}

}  // namespace
}  // namespace kestrom::testing

namespace kestrom::testing {
namespace {

// The swing animation sweeps the plank out of its reach and back, so a plank that stays on an
// enemy in reach lands once per swing, not only when the robots first meet.
TEST(PlankBattleTest, APlankInReachLandsOncePerSwing) {
  BattleArena arena;
  arena.PrepareBattle();
  arena.BeginBattle();
  engine::World& world = arena.world;
  world.Send(arena.Robot(1), msg::MoveForward, {}, engine::Required::Yes);
  world.Send(arena.Robot(2), msg::MoveForward, {}, engine::Required::Yes);
  ASSERT_TRUE(arena.runner.RunUntil([&] { return arena.Core(2).hp < 100.0f; }, 500));
  arena.Core(1).Stop();
  arena.Core(2).Stop();
  const float before = arena.Core(2).hp;
  world.Send(*arena.Robot(1).FindChild("LeftArm"), msg::ArmOn, {}, engine::Required::Yes);
  arena.Seconds(3.0);
  // attackRate 1 s: three or four swings in three seconds, each landing 1.5.
  EXPECT_GE(before - arena.Core(2).hp, 3 * 1.5f);
  EXPECT_LE(before - arena.Core(2).hp, 4 * 1.5f);
}

}  // namespace
}  // namespace kestrom::testing
