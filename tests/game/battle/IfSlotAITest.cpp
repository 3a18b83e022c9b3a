/*
 * Builds a rule on robot 1 from condition and action cards, sets the core's health and energy, and
 * tests the rule to see whether its action ran. The action sets speedFix to 1, so 0 means the rule
 * stayed silent. A table covers the and/or joins of two conditions; single tests cover a lone
 * condition, one that stops reporting, a third condition and a rule without any. Most call Test
 * directly after Begin, while the last waits for the robot's own think.
 */
#include <gtest/gtest.h>

#include "support/CardArena.h"

namespace kestrom::testing {
namespace {

// Condition A passes while the robot's health is above half, condition B while its energy is;
// the rule's action makes the robot travel, so speedFix tells whether the rule fired.
const CardSpec kHealthy{"IfPart_HPGreater", 50};
const CardSpec kCharged{"IfPart_EnergyGreater", 50};
const CardSpec kForward{"ThenPart_MoveForward", 0};

// The low setting is a quarter of the maximum, which is under the card's threshold of 50 but above
// zero.
void SetHealth(CoreSystem& core, bool aboveHalf) {
  core.hp = aboveHalf ? core.hpMax : core.hpMax * 0.25f;
}
void SetEnergy(CoreSystem& core, bool aboveHalf) {
  core.mp = aboveHalf ? core.mpMax : 0.0f;
}

// One row of the truth table. For example {true, false, true, true} joins by "or" with A failing
// and B passing, and expects the rule to fire.
struct JoinCase {
  bool orJoin;
  bool a;
  bool b;
  bool fires;
};

class RuleJoin : public ::testing::TestWithParam<JoinCase> {};

TEST_P(RuleJoin, FollowsTheAndOrTable) {
  const JoinCase c = GetParam();
  CardArena arena;
  const DataPlayer record = arena.Record({{kHealthy, kCharged, c.orJoin, {kForward}}});
  arena.Begin(record, arena.Record());
  CoreSystem& core = arena.Core(1);
  SetHealth(core, c.a);
  SetEnergy(core, c.b);

  arena.Rule(1, 1).Test();

  EXPECT_EQ(core.speedFix, c.fires ? 1.0f : 0.0f);
  // if0OK holds the result of condition A alone, whatever the join or the outcome of the rule.
  EXPECT_EQ(arena.Rule(1, 1).if0OK, c.a);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RuleJoin,
    ::testing::Values(JoinCase{false, true, true, true}, JoinCase{false, false, true, false},
                      JoinCase{false, true, false, false}, JoinCase{false, false, false, false},
                      JoinCase{true, true, true, true}, JoinCase{true, false, true, true},
                      JoinCase{true, true, false, true}, JoinCase{true, false, false, false}));

TEST(IfSlotAI, OnlyConditionBDecidesAlone) {
  CardArena arena;
  const DataPlayer record = arena.Record({{{}, kCharged, false, {kForward}}});
  arena.Begin(record, arena.Record());
  // The empty spec for A puts no card in the slot. The join is "and", so an absent A must not
  // count as false, or the rule could not fire.
  ASSERT_EQ(arena.IfSlot(1, 1).childCount(), 1u);
  SetEnergy(arena.Core(1), true);

  arena.Rule(1, 1).Test();

  EXPECT_EQ(arena.Core(1).speedFix, 1.0f);
}

TEST(IfSlotAI, SilentConditionACountsAsFalseInItsThink) {
  // Condition A is a distance test; condition B an energy test. A reports true while the head
  // grants distances, then the distance capability goes: A is silent, and must not decide.
  CardArena arena;
  const DataPlayer record =
      arena.Record({{{"IfPart_distanceGreater", 1}, kCharged, false, {kForward}}});
  arena.Begin(record, arena.Record());
  CoreSystem& core = arena.Core(1);
  SetEnergy(core, true);
  arena.Rule(1, 1).Test();
  // This and the next check make sure a true report of A really exists; without it the second half
  // would prove nothing about stale reports.
  ASSERT_EQ(core.speedFix, 1.0f);
  ASSERT_TRUE(arena.Rule(1, 1).if0OK);

  // The first firing left speedFix at 1, so it is cleared by hand to make a second firing visible.
  core.speedFix = 0.0f;
  arena.Robot(1).GetComponent<CoreIfGroup>()->checkDistance = false;
  arena.Rule(1, 1).Test();

  EXPECT_EQ(core.speedFix, 0.0f) << "a stale report of condition A fired the rule";
  EXPECT_FALSE(arena.Rule(1, 1).if0OK);
}

TEST(IfSlotAI, MoreThanTwoConditionsAreNotTested) {
  CardArena arena;
  // Joined by "or" with energy full, these two cards alone would fire the rule, so silence below
  // can be put down to the third card.
  DataPlayer record = arena.Record({{kCharged, kCharged, true, {kForward}}});
  arena.Begin(record, arena.Record());
  SetEnergy(arena.Core(1), true);
  arena.IfSlot(1, 1).GetComponent<AttachmentPointAI>()->Attach("IfPart_EnergyGreater", 50, 1);
  arena.runner.RunFrames(1);
  ASSERT_EQ(arena.IfSlot(1, 1).childCount(), 3u);

  arena.Rule(1, 1).Test();

  EXPECT_EQ(arena.Core(1).speedFix, 0.0f);
}

TEST(IfSlotAI, ARuleWithoutCardsHidesItsIndicatorAndFiresNothing) {
  CardArena arena;
  DataPlayer record = arena.Record();
  // The action is written straight into the record, so the rule has something to fire although its
  // condition slot is empty.
  record.rules[0].AI_then_slot_id = {{arena.Template("ThenPart_MoveForward")}};
  record.rules[0].AI_then_slot_para = {{0}};
  arena.Begin(record, arena.Record());
  engine::Object& indicator = arena.world.CreateObject("tip1");
  arena.Core(1).ifTip = {indicator.handle()};

  arena.RunToNextThink(1);

  EXPECT_FALSE(indicator.activeSelf());
  EXPECT_EQ(arena.Core(1).speedFix, 0.0f);
  EXPECT_TRUE(arena.Core(1).AIGroupIsOn[0]) << "hiding the indicator leaves the rule open";
}

}  // namespace
}  // namespace kestrom::testing
