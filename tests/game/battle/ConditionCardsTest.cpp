/*
 * Checks the condition cards in battle and in the editor. In battle, a record puts a card into a
 * rule whose action is to travel forward; the test shapes the state, runs the rule by hand and
 * reads the outcome from the robot's speed factor or the rule's indicator. In the editor, messages
 * and taps step a card's parameter, and the values it sends on are recorded. The tables drive the
 * parameterised suites, so a new card kind needs a row in both the capability and the editing
 * table, plus measure rows for its comparison.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/UIButton.h"
#include "game/battle/ConditionCards.h"
#include "game/battle/CoreIfGroup.h"
#include "game/common/MessageNames.h"
#include "game/shell/UIHeadHint.h"
#include "support/CardArena.h"

namespace kestrom::testing {
namespace {

using Status = CoreSystem::PartStatus;

// The action whose effect shows that a rule passed: it raises speedFix from 0 to 1.
const CardSpec kForward{"ThenPart_MoveForward", 0};

// Builds rule 1 of Player1 from the card alone (action: travel forward), begins the battle,
// lets `setup` shape the battle state, tests the rule once and says whether the card passed.
bool Passes(const CardSpec& card, const std::function<void(CardArena&)>& setup) {
  CardArena arena;
  arena.Begin(arena.Record({{card, {}, false, {kForward}}}), arena.Record());
  // The setup must follow Begin, because the robots it changes are made ready there and its values
  // have to be the last ones written before the test.
  setup(arena);
  arena.Rule(1, 1).Test();
  return arena.Core(1).speedFix == 1.0f;
}

// The label becomes the test name, so it must be unique and hold only letters, digits and
// underscores.
struct MeasureCase {
  const char* label;
  CardSpec card;
  std::function<void(CardArena&)> setup;
  bool passes;
};

// Works on a share of the maximum because the health and energy cards compare percentages: a
// fraction of 0.499 is 49.9 against a parameter of 50.
void Health(CardArena& a, int side, float fraction) {
  a.Core(side).hp = a.Core(side).hpMax * fraction;
}
void Energy(CardArena& a, int side, float fraction) {
  a.Core(side).mp = a.Core(side).mpMax * fraction;
}
// Moves only robot 2, along z from wherever robot 1 stands, so the gap between them is exactly the
// given distance.
void Apart(CardArena& a, float distance) {
  a.Robot(2).SetPosition(a.Robot(1).position() + glm::vec3(0.0f, 0.0f, distance));
}
void Left(CardArena& a, Status s) {
  a.Core(1).leftArmStatus = s;
}
void Right(CardArena& a, Status s) {
  a.Core(1).rightArmStatus = s;
}
void BackPlace(CardArena& a, Status s) {
  a.Core(1).backStatus = s;
}

const MeasureCase kMeasureCases[] = {
    {"HalfHealthIsNotLessThanHalf",
     {"IfPart_HPLess", 50},
     [](CardArena& a) { Health(a, 1, 0.5f); },
     false},
    {"JustBelowHalfIsLess",
     {"IfPart_HPLess", 50},
     [](CardArena& a) { Health(a, 1, 0.499f); },
     true},
    {"HalfHealthIsNotGreater",
     {"IfPart_HPGreater", 50},
     [](CardArena& a) { Health(a, 1, 0.5f); },
     false},
    {"JustAboveHalfIsGreater",
     {"IfPart_HPGreater", 50},
     [](CardArena& a) { Health(a, 1, 0.501f); },
     true},
    {"OwnEnergyGreater",
     {"IfPart_EnergyGreater", 50},
     [](CardArena& a) { Energy(a, 1, 0.6f); },
     true},
    {"OwnEnergyNotLess",
     {"IfPart_EnergyLess", 50},
     [](CardArena& a) { Energy(a, 1, 0.6f); },
     false},
    {"OwnEnergyLess", {"IfPart_EnergyLess", 30}, [](CardArena& a) { Energy(a, 1, 0.2f); }, true},
    {"EnemyHealthLess", {"IfPart_EnemyHPLess", 50}, [](CardArena& a) { Health(a, 2, 0.3f); }, true},
    {"EnemyHealthReadNotOwn",
     {"IfPart_EnemyHPLess", 50},
     [](CardArena& a) { Health(a, 1, 0.3f); },
     false},
    {"EnemyHealthGreater",
     {"IfPart_EnemyHPGreater", 50},
     [](CardArena& a) { Health(a, 2, 0.6f); },
     true},
    {"EnemyEnergyGreater",
     {"IfPart_EnemyEnergyGreater", 50},
     [](CardArena& a) { Energy(a, 2, 0.6f); },
     true},
    {"EnemyEnergyNotLess",
     {"IfPart_EnemyEnergyLess", 50},
     [](CardArena& a) { Energy(a, 2, 0.6f); },
     false},
    {"EnemyWithinDistance", {"IfPart_distanceLess", 5}, [](CardArena& a) { Apart(a, 4.9f); }, true},
    {"EnemyExactlyAtDistanceIsNotLess",
     {"IfPart_distanceLess", 5},
     [](CardArena& a) { Apart(a, 5.0f); },
     false},
    {"EnemyBeyondDistance",
     {"IfPart_distanceGreater", 5},
     [](CardArena& a) { Apart(a, 10.0f); },
     true},
    {"DistanceGreaterThanZeroWhenApart",
     {"IfPart_distanceGreater", 0},
     [](CardArena& a) { Apart(a, 0.5f); },
     true},
    {"DistanceLessGivenZeroKeepsFive",
     {"IfPart_distanceLess", 0},
     [](CardArena& a) { Apart(a, 4.0f); },
     true},
    {"NearTheWall",
     {"IfPart_distanceWallLess", 5},
     [](CardArena& a) {
       // The wall lies 30 units from the centre, so x = 26 leaves 4, which is under the threshold
       // of 5.
       a.Robot(1).SetPosition({26, 1, 0});
     },
     true},
    {"NotNearTheWall",
     {"IfPart_distanceWallGreater", 5},
     [](CardArena& a) {
       // The same 4 units as in the row above, now failing the opposite comparison.
       a.Robot(1).SetPosition({26, 1, 0});
     },
     false},
    {"WallFarFromCentre",
     {"IfPart_distanceWallGreater", 5},
     [](CardArena& a) {
       // From the centre the nearest wall is 30 units away, well over 5.
       a.Robot(1).SetPosition({0, 1, 0});
     },
     true},
    {"MoreThanTenSecondsRun",
     {"IfPart_TimeGreater", 10},
     [](CardArena& a) { a.clock->CountDownTime = 49.9f; },
     true},
    {"ExactlyTenSecondsRun",
     {"IfPart_TimeGreater", 10},
     [](CardArena& a) { a.clock->CountDownTime = 50.0f; },
     false},
    {"TimeLessThanZeroNever",
     {"IfPart_TimeLess", 0},
     [](CardArena& a) { a.clock->CountDownTime = 60.0f; },
     false},
    {"TimeLessEarly",
     {"IfPart_TimeLess", 10},
     [](CardArena& a) { a.clock->CountDownTime = 55.0f; },
     true},
    {"RobotTimerGreater",
     {"IfPart_CoreTimeGreater", 10},
     [](CardArena& a) { a.Core(1).timer = 10.5f; },
     true},
    {"RobotTimerNotGreater",
     {"IfPart_CoreTimeGreater", 10},
     [](CardArena& a) { a.Core(1).timer = 10.0f; },
     false},
    {"RobotTimerLessThanZeroNever",
     {"IfPart_CoreTimeLess", 0},
     [](CardArena& a) { a.Core(1).timer = 0.0f; },
     false},
    {"RobotTimerLess",
     {"IfPart_CoreTimeLess", 5},
     [](CardArena& a) { a.Core(1).timer = 4.0f; },
     true},
    {"LeftCoolingDown",
     {"IfPart_LeftArmIsInCD", 0},
     [](CardArena& a) { Left(a, Status::CoolDown); },
     true},
    {"LeftNormalIsNotCoolingDown",
     {"IfPart_LeftArmIsInCD", 0},
     [](CardArena& a) { Left(a, Status::Normal); },
     false},
    {"LeftOutOfAmmoIsNotCoolingDown",
     {"IfPart_LeftArmIsInCD", 0},
     [](CardArena& a) { Left(a, Status::OutOfAmmo); },
     false},
    {"LeftOutOfAmmoIsNotNormal",
     {"IfPart_LeftArmIsNormal", 0},
     [](CardArena& a) { Left(a, Status::OutOfAmmo); },
     false},
    {"LeftNormal",
     {"IfPart_LeftArmIsNormal", 0},
     [](CardArena& a) { Left(a, Status::Normal); },
     true},
    {"RightCoolingDown",
     {"IfPart_RightArmIsInCD", 0},
     [](CardArena& a) { Right(a, Status::CoolDown); },
     true},
    {"RightCoolingDownIsNotNormal",
     {"IfPart_RightArmIsNormal", 0},
     [](CardArena& a) { Right(a, Status::CoolDown); },
     false},
    {"BackCoolingDown",
     {"IfPart_BackIsInCD", 0},
     [](CardArena& a) { BackPlace(a, Status::CoolDown); },
     true},
    {"BackNormal",
     {"IfPart_BackIsNormal", 0},
     [](CardArena& a) { BackPlace(a, Status::Normal); },
     true},
};

class ConditionMeasure : public ::testing::TestWithParam<MeasureCase> {};

// Each row gets its own arena inside Passes, so a status or position set by one case cannot reach
// the next.
TEST_P(ConditionMeasure, ComparesStrictly) {
  const MeasureCase& c = GetParam();
  EXPECT_EQ(Passes(c.card, c.setup), c.passes);
}

INSTANTIATE_TEST_SUITE_P(Cases, ConditionMeasure, ::testing::ValuesIn(kMeasureCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(ConditionCards, ATimeCardFindsTheClockShownAfterItStarted) {
  // Between battles the clock is hidden, where a lookup cannot find it.
  CardArena arena;
  engine::Object& clockObject = arena.clock->object();
  // Hidden before Begin, so the card starts while a lookup for the clock would fail. A card that
  // looked only once at its start would then stay without a clock and the rule could not pass.
  clockObject.SetActive(false);
  arena.Begin(arena.Record({{{"IfPart_TimeGreater", 10}, {}, false, {kForward}}}), arena.Record());
  clockObject.SetActive(true);
  // With 40 of 60 seconds left, 20 have run, which is above the card's 10.
  arena.clock->CountDownTime = 40.0f;

  arena.Rule(1, 1).Test();

  EXPECT_EQ(arena.Core(1).speedFix, 1.0f);
}

// One row per kind: the capability its test needs.
struct CapabilityCase {
  const char* kind;
  // A pointer to member lets a single test body switch off whichever flag the row names.
  bool CoreIfGroup::*capability;
};

// Health and energy cards of both robots share checkEnergy, robot and wall distances share
// checkDistance, both clocks share checkTime, and the weapon place cards share checkCD.
const CapabilityCase kCapabilities[] = {
    {"IfPart_HPGreater", &CoreIfGroup::checkEnergy},
    {"IfPart_HPLess", &CoreIfGroup::checkEnergy},
    {"IfPart_EnergyGreater", &CoreIfGroup::checkEnergy},
    {"IfPart_EnergyLess", &CoreIfGroup::checkEnergy},
    {"IfPart_EnemyHPGreater", &CoreIfGroup::checkEnergy},
    {"IfPart_EnemyHPLess", &CoreIfGroup::checkEnergy},
    {"IfPart_EnemyEnergyGreater", &CoreIfGroup::checkEnergy},
    {"IfPart_EnemyEnergyLess", &CoreIfGroup::checkEnergy},
    {"IfPart_distanceGreater", &CoreIfGroup::checkDistance},
    {"IfPart_distanceLess", &CoreIfGroup::checkDistance},
    {"IfPart_distanceWallGreater", &CoreIfGroup::checkDistance},
    {"IfPart_distanceWallLess", &CoreIfGroup::checkDistance},
    {"IfPart_TimeGreater", &CoreIfGroup::checkTime},
    {"IfPart_TimeLess", &CoreIfGroup::checkTime},
    {"IfPart_CoreTimeGreater", &CoreIfGroup::checkTime},
    {"IfPart_CoreTimeLess", &CoreIfGroup::checkTime},
    {"IfPart_LeftArmIsInCD", &CoreIfGroup::checkCD},
    {"IfPart_LeftArmIsNormal", &CoreIfGroup::checkCD},
    {"IfPart_RightArmIsInCD", &CoreIfGroup::checkCD},
    {"IfPart_RightArmIsNormal", &CoreIfGroup::checkCD},
    {"IfPart_BackIsInCD", &CoreIfGroup::checkCD},
    {"IfPart_BackIsNormal", &CoreIfGroup::checkCD},
};

class ConditionCapability : public ::testing::TestWithParam<CapabilityCase> {};

TEST_P(ConditionCapability, WithoutItTheCardShowsTheHintAndReportsNothing) {
  const CapabilityCase& c = GetParam();
  CardArena arena;
  // Rule 1 and rule 7 hold the card; each rule's indicator shows whether the rule was decided.
  DataPlayer record = arena.Record({{{c.kind, 0}, {}, false, {kForward}}});
  // Rule 7 gets the same card because only rules 1 to 6 have a group number, so it shows what
  // happens to a card without a hint.
  arena.SetRule(record, 7, {{c.kind, 0}, {}, false, {kForward}});
  arena.Begin(record, arena.Record());
  CoreIfGroup& group = *arena.Robot(1).GetComponent<CoreIfGroup>();
  engine::Object& hintObject = arena.world.CreateObject("hint1");
  auto* hint = hintObject.AddComponent<UIHeadHint>();
  // The hint needs an object of its own to show, so a child is made for it and hung on the group
  // as the hint of rule 1.
  hint->hint = arena.world.CreateObject("shown", &hintObject).handle();
  group.hint1 = hintObject.handle();
  // Cleared after Begin, so that it overrides whatever the battle set-up gave this robot.
  group.*c.capability = false;
  std::vector<engine::ui::UIButton*> tips;
  // The list is replaced by eight fresh buttons in rule order, so that rule n is found at index n
  // - 1 and starts in the Normal state.
  arena.Core(1).ifTip.clear();
  for (int rule = 1; rule <= 8; ++rule) {
    engine::Object& tip = arena.world.CreateObject("tip");
    tips.push_back(tip.AddComponent<engine::ui::UIButton>());
    arena.Core(1).ifTip.push_back(tip.handle());
  }

  // Rule 7 has to go first: once rule 1 has shown the hint, the check that rule 7 leaves it hidden
  // would be meaningless.
  arena.Rule(1, 7).Test();
  EXPECT_FALSE(hint->hintIsView) << "rule 7 has no hint";
  arena.Rule(1, 1).Test();

  EXPECT_TRUE(hint->hintIsView);
  // A failed rule would turn its indicator Disabled, but a passed one would leave it Normal too.
  // The speedFix check below closes that gap: still 0 means the action did not run, so the rule
  // neither failed nor passed.
  EXPECT_EQ(tips[0]->state(), engine::ui::ButtonState::Normal) << "a silent card decided the rule";
  EXPECT_EQ(tips[6]->state(), engine::ui::ButtonState::Normal);
  EXPECT_EQ(arena.Core(1).speedFix, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ConditionCapability, ::testing::ValuesIn(kCapabilities),
                         [](const auto& info) { return std::string(info.param.kind); });

// After the kind and whether it has a parameter come two taps, each as a start value and its
// result. For IfPart_HPGreater, 50 steps to 60 and 90 wraps to 10. The value after a wrap differs
// between kinds: distanceLess returns to 2 and TimeLess to 5, so neither lands on 0, whereas the
// other distance cards and TimeGreater do.
const EditCase kEditCases[] = {
    {"IfPart_HPGreater", true, 50, 60, 90, 10},
    {"IfPart_HPLess", true, 50, 60, 90, 10},
    {"IfPart_EnergyGreater", true, 50, 60, 90, 10},
    {"IfPart_EnergyLess", true, 50, 60, 90, 10},
    {"IfPart_EnemyHPGreater", true, 50, 60, 90, 10},
    {"IfPart_EnemyHPLess", true, 50, 60, 90, 10},
    {"IfPart_EnemyEnergyGreater", true, 50, 60, 90, 10},
    {"IfPart_EnemyEnergyLess", true, 50, 60, 90, 10},
    {"IfPart_distanceGreater", true, 5, 6, 15, 0},
    {"IfPart_distanceLess", true, 5, 6, 15, 2},
    {"IfPart_distanceWallGreater", true, 5, 6, 15, 0},
    {"IfPart_distanceWallLess", true, 5, 6, 15, 0},
    {"IfPart_TimeGreater", true, 10, 15, 50, 0},
    {"IfPart_TimeLess", true, 0, 5, 50, 5},
    {"IfPart_CoreTimeGreater", true, 10, 11, 20, 0},
    {"IfPart_CoreTimeLess", true, 0, 1, 20, 0},
    {"IfPart_LeftArmIsInCD", false, 0, 0, 0, 0},
    {"IfPart_LeftArmIsNormal", false, 0, 0, 0, 0},
    {"IfPart_RightArmIsInCD", false, 0, 0, 0, 0},
    {"IfPart_RightArmIsNormal", false, 0, 0, 0, 0},
    {"IfPart_BackIsInCD", false, 0, 0, 0, 0},
    {"IfPart_BackIsNormal", false, 0, 0, 0, 0},
};

class ConditionEditing : public ::testing::TestWithParam<EditCase> {};

TEST_P(ConditionEditing, TellsTheEditorItemAndStepsItsParameter) {
  const EditCase& c = GetParam();
  CardArena arena;
  engine::Object* card = CardInEditor(arena.world, c.kind, false);
  ASSERT_NE(card, nullptr);
  // Records name cards by string, so the component must be found under exactly the name of its
  // kind.
  ASSERT_NE(card->GetComponentByName(c.kind), nullptr) << "registered under its own name";
  auto& cardState = *card->GetComponent<ConditionCard>();

  // The item is first set to the opposite of the expected answer, so the check passes only if the
  // card really replies to the message.
  SetEditorItemHasPara(*card, !c.hasPara);
  arena.world.Send(*card, msg::ViewButtonPara, {}, engine::Required::Yes);
  EXPECT_EQ(EditorItemHasPara(*card), c.hasPara);

  // The first tap is an ordinary step and the second starts at the top value, where the parameter
  // wraps.
  TapParameter(arena.world, *card, c.stepFrom);
  TapParameter(arena.world, *card, c.wrapFrom);

  if (c.hasPara) {
    // Both results must have been sent, in order, and the card itself must hold the last one.
    EXPECT_EQ(SetParaReceived(*card), (std::vector<int>{c.stepTo, c.wrapTo}));
    EXPECT_EQ(cardState.Parameter(), static_cast<float>(c.wrapTo));
  } else {
    // A kind without a parameter must stay silent when tapped, or the editor would store a value
    // for it.
    EXPECT_TRUE(SetParaReceived(*card).empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, ConditionEditing, ::testing::ValuesIn(kEditCases),
                         [](const auto& info) { return std::string(info.param.kind); });

// With hasPara off, distanceGreater drops the 9 and keeps its default of 5, while distanceLess
// takes it. The 0 that follows is dropped by distanceLess as well, so it still holds 9.
TEST(ConditionCards, ATemplateWithoutParameterIgnoresParaExceptDistanceLessWhichIgnoresOnlyZero) {
  engine::World world;
  engine::Object& holder = world.CreateObject("holder");
  auto* greater = holder.AddComponent<IfPart_distanceGreater>();
  auto* less = holder.AddComponent<IfPart_distanceLess>();
  greater->hasPara = false;
  less->hasPara = false;

  world.Send(holder, msg::Para, 9);
  EXPECT_EQ(greater->distance, 5);
  EXPECT_EQ(less->distance, 9);
  world.Send(holder, msg::Para, 0);
  EXPECT_EQ(less->distance, 9);
}

// The card is the same each time and only its slot differs, so the number comes from where the
// card hangs. Rules 7 and 8 give 0, which callers must treat as no group.
TEST(ConditionCards, ReturnGroupNumNamesRulesOneToSixOnly) {
  CardArena arena;
  arena.Begin(arena.Record(), arena.Record());
  for (int rule = 1; rule <= 8; ++rule) {
    auto* mount = arena.IfSlot(1, rule).GetComponent<AttachmentPointAI>();
    engine::Object* card = mount->Attach("IfPart_BackIsNormal", 0.0f, 0);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->GetComponent<ConditionCard>()->ReturnGroupNum(), rule <= 6 ? rule : 0);
  }
}

}  // namespace
}  // namespace kestrom::testing
