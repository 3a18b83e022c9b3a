/*
 * Pins down when a robot thinks and how its rules affect each other within one think. The rule
 * tests record a program for robot 1, run to a think and read speedFix, where 1 is forward, 0
 * stopped and -1 backward. Cards and ifSetOff number rules from 1, while AIGroupIsOn counts from
 * 0.
 */
#include <gtest/gtest.h>

#include "support/CardArena.h"

namespace kestrom::testing {
namespace {

// Passes in every think: the robots start at full health.
const CardSpec kAlways{"IfPart_HPGreater", 10};

RuleSpec Always(std::vector<CardSpec> actions) {
  return {kAlways, {}, false, std::move(actions)};
}
// Keeps a slot empty so that the rules after it get the numbers the cards refer to.
const RuleSpec kNoRule{};

TEST(Main_AI, NoThinkInNoBattleThenAThinkInTheFirstFrameOutOfIt) {
  CardArena arena;
  arena.Begin(arena.Record({Always({{"ThenPart_MoveForward", 0}})}), arena.Record());
  arena.Core(1).coreStatus = CoreSystem::CoreStatus::NoBattle;
  const float before = arena.Brain(1).aiThinkLastTime;
  // Ten seconds span three think times, so a think would have come if the status did not hold it
  // back.
  arena.runner.RunSeconds(10.0);
  EXPECT_EQ(arena.Brain(1).aiThinkLastTime, before);
  EXPECT_EQ(arena.Core(1).speedFix, 0.0f);

  arena.Core(1).coreStatus = CoreSystem::CoreStatus::Normal;
  // The wait is already overdue, so a single frame is enough.
  arena.runner.RunFrames(1);

  EXPECT_FLOAT_EQ(arena.Brain(1).aiThinkLastTime, static_cast<float>(arena.world.time().now()));
  EXPECT_EQ(arena.Core(1).speedFix, 1.0f);
}

TEST(Main_AI, ThinksEveryThinkTimeInWholeStepsMeasuredFromTheLastThink) {
  CardArena arena;
  arena.Begin(arena.Record(), arena.Record());
  std::vector<long long> thinkFrames;
  // Twelve thinks give eleven gaps to compare, so a drift that builds up over several thinks can
  // show too.
  for (int i = 0; i < 12; ++i) {
    arena.RunToNextThink(1);
    thinkFrames.push_back(arena.world.time().frameCount());
  }
  // 3 s of 0.02 s steps: the think falls on the 150th step, never the 151st.
  for (std::size_t i = 1; i < thinkFrames.size(); ++i) {
    EXPECT_EQ(thinkFrames[i] - thinkFrames[i - 1], 150) << "think " << i;
  }
}

TEST(Main_AI, RulesRunInOrderSoALaterRuleHasTheLastWord) {
  CardArena arena;
  arena.Begin(arena.Record(
                  {Always({{"ThenPart_MoveForward", 0}}), kNoRule, Always({{"ThenPart_Stop", 0}})}),
              arena.Record());
  arena.RunToNextThink(1);
  EXPECT_EQ(arena.Core(1).speedFix, 0.0f);
}

TEST(Main_AI, ClosingALaterRuleSkipsItInTheSameThink) {
  CardArena arena;
  // Rule 2 runs first and closes rule 5, index 4, before its turn comes.
  arena.Begin(arena.Record({kNoRule, Always({{"ThenPart_CloseAIGroup", 5}}), kNoRule, kNoRule,
                            Always({{"ThenPart_MoveForward", 0}})}),
              arena.Record());
  arena.RunToNextThink(1);
  EXPECT_FALSE(arena.Core(1).AIGroupIsOn[4]);
  EXPECT_EQ(arena.Core(1).speedFix, 0.0f);
}

TEST(Main_AI, OpeningAnEarlierRuleTakesEffectFromTheNextThink) {
  CardArena arena;
  arena.Begin(arena.Record({kNoRule, Always({{"ThenPart_MoveBack", 0}}), kNoRule, kNoRule,
                            Always({{"ThenPart_OpenAIGroup", 2}})}),
              arena.Record());
  arena.Core(1).ifSetOff(2);
  arena.RunToNextThink(1);
  EXPECT_TRUE(arena.Core(1).AIGroupIsOn[1]);
  // Rule 2's turn had already passed when rule 5 opened it.
  EXPECT_EQ(arena.Core(1).speedFix, 0.0f);
  arena.RunToNextThink(1);
  EXPECT_EQ(arena.Core(1).speedFix, -1.0f);
}

TEST(Main_AI, ARuleThatClosesItselfFinishesItsActionsAndKeepsItsIndicatorHidden) {
  CardArena arena;
  arena.Begin(arena.Record({Always({{"ThenPart_CloseAIGroup", 1}, {"ThenPart_MoveForward", 0}})}),
              arena.Record());
  engine::Object& tip = arena.world.CreateObject("tip1");
  arena.Core(1).ifTip = {tip.handle()};
  arena.RunToNextThink(1);
  EXPECT_EQ(arena.Core(1).speedFix, 1.0f);
  EXPECT_FALSE(tip.activeSelf());

  // speedFix would otherwise keep the 1 from the last think and hide whether the rule ran again.
  arena.Core(1).speedFix = 0.0f;
  arena.RunToNextThink(1);
  EXPECT_EQ(arena.Core(1).speedFix, 0.0f) << "a closed rule is skipped";
}

}  // namespace
}  // namespace kestrom::testing
