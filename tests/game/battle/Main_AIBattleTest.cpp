/*
 * Plays out complete rule programs and checks what becomes of the robots: where they end up, which
 * way they are driven, and what their weapons and timers do. Each test records a program for both
 * sides, passes the two records to Begin, lets the runner advance the world, and then reads the
 * live robots and cores. Conditions are judged only at thinks, so the checks allow for movement
 * between two of them.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "game/battle/Weapon_Plank.h"
#include "support/CardArena.h"

namespace kestrom::testing {
namespace {

// Whole programs on both robots, assembled from their records and run headless: what the
// player sees is the robots acting on their rules.

float Distance(const CardArena& a) {
  glm::vec3 d = a.Robot(1).position() - a.Robot(2).position();
  // Height is dropped, so robots that differ only in y count as 0 apart.
  d.y = 0.0f;
  return glm::length(d);
}

// Passes while health stays above the threshold, so it serves as an unconditional rule only for
// robots that are not badly hurt.
const CardSpec kAlways{"IfPart_HPGreater", 10};

TEST(Main_AIBattle, ARobotApproachesAndStopsClose) {
  CardArena arena;
  arena.Begin(
      arena.Record({{{"IfPart_distanceGreater", 3}, {}, false, {{"ThenPart_MoveForward", 0}}},
                    {{"IfPart_distanceLess", 3}, {}, false, {{"ThenPart_Stop", 0}}}}),
      arena.Record());
  ASSERT_NEAR(Distance(arena), 10.0f, 0.01f);
  arena.runner.RunSeconds(30.0);
  EXPECT_LT(Distance(arena), 3.5f);
  EXPECT_EQ(arena.Core(1).speedFix, 0.0f);
  EXPECT_NEAR(arena.Robot(2).position().z, CardArena::kPlayer2Start.z, 0.01f)
      << "Player2 has no program";
}

TEST(Main_AIBattle, ARobotRetreatsFromAnApproachingEnemy) {
  CardArena arena;
  arena.Begin(arena.Record({{{"IfPart_distanceLess", 8}, {}, false, {{"ThenPart_MoveBack", 0}}}}),
              arena.Record({{kAlways, {}, false, {{"ThenPart_MoveForward", 0}}}}));
  arena.runner.RunSeconds(12.0);
  EXPECT_EQ(arena.Core(1).speedFix, -1.0f);
  EXPECT_LT(arena.Robot(1).position().z, CardArena::kPlayer1Start.z - 1.0f);
}

TEST(Main_AIBattle, ATurnedHeadingCirclesTheEnemyAndAResetHeadsStraightAtIt) {
  CardArena arena;
  arena.Begin(
      arena.Record({{kAlways, {}, false, {{"ThenPart_Rotation", 90}, {"ThenPart_MoveForward", 0}}},
                    {{"IfPart_TimeGreater", 10}, {}, false, {{"ThenPart_ResetRotation", 0}}}}),
      arena.Record());
  // Eight seconds end before the reset can fire, so only the first rule has acted so far.
  arena.runner.RunSeconds(8.0);
  EXPECT_EQ(arena.Core(1).dirRotation, 90.0f);
  EXPECT_GT(std::abs(arena.Robot(1).position().x), 2.0f) << "travel across the line to the enemy";
  const float circling = Distance(arena);

  arena.runner.RunSeconds(9.0);  // the reset fires once the battle clock passes 10 s
  // The first rule still sets 90 at this point, but the reset stands in a later slot and
  // overwrites it in the same think, leaving 0.
  EXPECT_EQ(arena.Core(1).dirRotation, 0.0f);
  EXPECT_LT(Distance(arena), circling - 1.0f) << "straight at the enemy again";
}

TEST(Main_AIBattle, ARuleSwitchesTheLeftWeaponOnWhenClose) {
  CardArena arena;
  arena.Begin(
      arena.Record({{{"IfPart_distanceGreater", 2}, {}, false, {{"ThenPart_MoveForward", 0}}},
                    {{"IfPart_distanceLess", 4},
                     {},
                     false,
                     {{"ThenPart_OnLeftArm", 0}, {"ThenPart_Stop", 0}}}}),
      arena.Record());
  auto& left = *arena.Robot(1).FindChild("LeftArm")->GetComponentInChildren<Weapon_Plank>();
  auto& right = *arena.Robot(1).FindChild("RightArm")->GetComponentInChildren<Weapon_Plank>();
  // The first think happens with the robots about 10 apart, where only the moving rule passes.
  // Between 2 and 4 both rules pass, and the later Stop wins.
  arena.RunToNextThink(1);
  EXPECT_FALSE(left.isOnFire);
  ASSERT_TRUE(arena.runner.RunUntil([&] { return left.isOnFire; }, 2000));
  EXPECT_LT(Distance(arena), 4.0f);
  EXPECT_FALSE(right.isOnFire);
}

TEST(Main_AIBattle, TheRobotTimerStartsStopsAndClosesTheRulesThatRanIt) {
  CardArena arena;
  arena.Begin(
      arena.Record({{{"IfPart_CoreTimeLess", 1}, {}, false, {{"ThenPart_CoreTimerStart", 0}}},
                    {{"IfPart_CoreTimeGreater", 5},
                     {},
                     false,
                     {{"ThenPart_CoreTimerStop", 0},
                      {"ThenPart_CloseAIGroup", 1},
                      {"ThenPart_CloseAIGroup", 2}}}}),
      arena.Record());
  arena.RunToNextThink(1);
  EXPECT_TRUE(arena.Core(1).isTiming);
  arena.runner.RunSeconds(12.0);
  const CoreSystem& core = arena.Core(1);
  EXPECT_FALSE(core.isTiming);
  // Thinks come 3 s apart, so the timer reads about 0, 3 and 6 at them; 6 is the first reading
  // above 5, which places the stop between 5 and 7.
  EXPECT_GT(core.timer, 5.0f);
  EXPECT_LT(core.timer, 7.0f);
  EXPECT_FALSE(core.AIGroupIsOn[0]);
  EXPECT_FALSE(core.AIGroupIsOn[1]);
  const float stoppedAt = core.timer;
  arena.runner.RunSeconds(6.0);
  // core refers to the live component while stoppedAt is a copy, so a timer still running would
  // differ here.
  EXPECT_EQ(core.timer, stoppedAt);
}

TEST(Main_AIBattle, BothRobotsFollowTheirOwnProgramsToAFight) {
  CardArena arena;
  const DataPlayer brawler = arena.Record(
      {{{"IfPart_distanceGreater", 2}, {}, false, {{"ThenPart_MoveForward", 0}}},
       {{"IfPart_distanceLess", 3},
        {},
        false,
        {{"ThenPart_Stop", 0}, {"ThenPart_OnLeftArm", 0}, {"ThenPart_OnRightArm", 0}}}});
  arena.Begin(brawler, brawler);
  const bool hurt = arena.runner.RunUntil(
      [&] {
        return arena.Core(1).hp < arena.Core(1).hpMax && arena.Core(2).hp < arena.Core(2).hpMax;
      },
      3000);
  EXPECT_TRUE(hurt) << "both robots closed in and struck with their planks";
}

}  // namespace
}  // namespace kestrom::testing
