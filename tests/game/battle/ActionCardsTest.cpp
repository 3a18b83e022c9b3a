/*
 * Fires action cards inside an arena and checks the state they leave on the cores and weapons,
 * then checks how the same cards answer editor messages. The battle tests put cards into a rule of
 * robot 1's record, begin the arena and call ThenSlotOK on the slot, so a command travels from
 * slot to card to core or mount. The editor tests create a lone card and send it messages
 * directly. Two tables drive the parameterized suites and supply the test names, so a card name
 * may appear just once per table and may hold only letters, digits and underscores.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Log.h"
#include "game/battle/ActionCards.h"
#include "game/battle/ThenSlotAI.h"
#include "game/battle/Weapon_Plank.h"
#include "game/common/MessageNames.h"
#include "support/CardArena.h"

namespace kestrom::testing {
namespace {

// The mount must exist and have a plank somewhere below it, because neither lookup is checked
// before it is dereferenced.
Weapon_Plank& PlankAt(CardArena& a, int side, const char* mount) {
  return *a.Robot(side).FindChild(mount)->GetComponentInChildren<Weapon_Plank>();
}
bool Firing(CardArena& a, int side, const char* mount) {
  return PlankAt(a, side, mount).isOnFire;
}
// Lights all six planks on both robots, so that the check of an Off card can tell the one weapon
// it switched off from those that have to keep firing.
void AllFiring(CardArena& a) {
  for (int side : {1, 2}) {
    for (const char* mount : {"LeftArm", "RightArm", "Back"}) PlankAt(a, side, mount).OnFire();
  }
}

// `before` runs once the battle has begun but before the slot fires, so it can preset live core
// state; `check` runs right after the slot has fired, with no frame in between.
struct FireCase {
  CardSpec card;
  std::function<void(CardArena&)> before;
  std::function<void(CardArena&)> check;
};

// Where a fresh core would already satisfy the check, `before` moves the value away first.
// ThenPart_Stop, for example, starts from speedFix 1, because a begun battle has speedFix 0 and a
// card that did nothing would pass.
const FireCase kFireCases[] = {
    {{"ThenPart_MoveForward", 0},
     [](CardArena&) {},
     [](CardArena& a) { EXPECT_EQ(a.Core(1).speedFix, 1.0f); }},
    {{"ThenPart_MoveBack", 0},
     [](CardArena&) {},
     [](CardArena& a) { EXPECT_EQ(a.Core(1).speedFix, -1.0f); }},
    {{"ThenPart_Stop", 0},
     [](CardArena& a) { a.Core(1).speedFix = 1.0f; },
     [](CardArena& a) { EXPECT_EQ(a.Core(1).speedFix, 0.0f); }},
    {{"ThenPart_Rotation", 90},
     [](CardArena&) {},
     [](CardArena& a) { EXPECT_EQ(a.Core(1).dirRotation, 90.0f); }},
    {{"ThenPart_RotationLeft", 30},
     [](CardArena& a) { a.Core(1).dirRotation = 90.0f; },
     [](CardArena& a) {
       // Starting from 90, a left turn of 30 has to give -30; a turn that added up would give 60.
       EXPECT_EQ(a.Core(1).dirRotation, -30.0f) << "turns replace, never add up";
     }},
    {{"ThenPart_ResetRotation", 0},
     [](CardArena& a) { a.Core(1).dirRotation = 45.0f; },
     [](CardArena& a) { EXPECT_EQ(a.Core(1).dirRotation, 0.0f); }},
    {{"ThenPart_OnLeftArm", 0},
     [](CardArena&) {},
     [](CardArena& a) {
       // The other arm and the other robot are checked too, so a command sent to too many mounts
       // fails as well as one sent to none.
       EXPECT_TRUE(Firing(a, 1, "LeftArm"));
       EXPECT_FALSE(Firing(a, 1, "RightArm"));
       EXPECT_FALSE(Firing(a, 2, "LeftArm"));
     }},
    {{"ThenPart_OffLeftArm", 0},
     AllFiring,
     [](CardArena& a) {
       EXPECT_FALSE(Firing(a, 1, "LeftArm"));
       EXPECT_TRUE(Firing(a, 1, "RightArm"));
       EXPECT_TRUE(Firing(a, 2, "LeftArm")) << "the other robot keeps firing";
     }},
    {{"ThenPart_OnRightArm", 0},
     [](CardArena&) {},
     [](CardArena& a) {
       EXPECT_TRUE(Firing(a, 1, "RightArm"));
       EXPECT_FALSE(Firing(a, 1, "LeftArm"));
     }},
    {{"ThenPart_OffRightArm", 0},
     AllFiring,
     [](CardArena& a) {
       EXPECT_FALSE(Firing(a, 1, "RightArm"));
       EXPECT_TRUE(Firing(a, 1, "LeftArm"));
     }},
    {{"ThenPart_OnBack", 0},
     [](CardArena&) {},
     [](CardArena& a) {
       EXPECT_TRUE(Firing(a, 1, "Back"));
       EXPECT_FALSE(Firing(a, 1, "LeftArm"));
     }},
    {{"ThenPart_OffBack", 0},
     AllFiring,
     [](CardArena& a) {
       EXPECT_FALSE(Firing(a, 1, "Back"));
       EXPECT_TRUE(Firing(a, 1, "RightArm"));
     }},
    {{"ThenPart_OpenAIGroup", 3},
     [](CardArena& a) { a.Core(1).ifSetOff(3); },
     [](CardArena& a) { EXPECT_TRUE(a.Core(1).AIGroupIsOn[2]); }},
    {{"ThenPart_CloseAIGroup", 3},
     [](CardArena&) {},
     [](CardArena& a) {
       // Cards count rules from 1 while AIGroupIsOn is indexed from 0, so rule 3 is entry 2. The
       // switches begin on, hence no preset here; robot 2's entry must stay that way.
       EXPECT_FALSE(a.Core(1).AIGroupIsOn[2]);
       EXPECT_TRUE(a.Core(2).AIGroupIsOn[2]);
     }},
    {{"ThenPart_CoreTimerStart", 0},
     [](CardArena&) {},
     [](CardArena& a) { EXPECT_TRUE(a.Core(1).isTiming); }},
    {{"ThenPart_CoreTimerStop", 0},
     [](CardArena& a) { a.Core(1).TimerStart(); },
     [](CardArena& a) { EXPECT_FALSE(a.Core(1).isTiming); }},
    {{"ThenPart_CoreTimerReset", 0},
     [](CardArena& a) { a.Core(1).timer = 5.0f; },
     [](CardArena& a) {
       EXPECT_EQ(a.Core(1).timer, 0.0f);
       EXPECT_FALSE(a.Core(1).isTiming) << "a stopped timer stays stopped";
     }},
};

class ActionFire : public ::testing::TestWithParam<FireCase> {};

TEST_P(ActionFire, CommandsItsTarget) {
  const FireCase& c = GetParam();
  CardArena arena;
  // Robot 1 gets a single rule whose action list holds just the card under test; robot 2 gets a
  // default record and serves as the bystander.
  DataPlayer one = arena.Record({{{}, {}, false, {c.card}}});
  DataPlayer two = arena.Record();
  // A plank on the back place too, so the back relay's switch shows on a weapon.
  one.back_slot_id = two.back_slot_id = arena.Template("Weapon_Plank");
  // Both records must be complete by now, including the back template, since the robots come from
  // them.
  arena.Begin(one, two);
  c.before(arena);

  // The slot is fired by hand, so the test does not depend on a condition coming true.
  arena.ThenSlot(1, 1).GetComponent<ThenSlotAI>()->ThenSlotOK();

  c.check(arena);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ActionFire, ::testing::ValuesIn(kFireCases),
                         [](const auto& info) { return info.param.card.name; });

// Forward sets speedFix to 1 and the later back card overwrites it with -1, which proves the
// order. The rotation between them writes another field, so its 90 survives.
TEST(ActionCards, LaterActionSlotsFireLast) {
  CardArena arena;
  arena.Begin(
      arena.Record(
          {{{},
            {},
            false,
            {{"ThenPart_MoveForward", 0}, {"ThenPart_Rotation", 90}, {"ThenPart_MoveBack", 0}}}}),
      arena.Record());
  arena.ThenSlot(1, 1).GetComponent<ThenSlotAI>()->ThenSlotOK();
  EXPECT_EQ(arena.Core(1).speedFix, -1.0f);
  EXPECT_EQ(arena.Core(1).dirRotation, 90.0f);
}

// There are eight switches, so rule numbers 0 and 9 lie just outside either end of the range 1 to
// 8.
TEST(ActionCards, ARuleNumberOutsideTheSwitchesChangesNothing) {
  CardArena arena;
  arena.Begin(
      arena.Record({{{}, {}, false, {{"ThenPart_CloseAIGroup", 9}, {"ThenPart_OpenAIGroup", 0}}}}),
      arena.Record());
  // With entry 0 off and the others on, a number forced into range would show: opening rule 0 as
  // rule 1 would turn entry 0 on, and closing rule 9 as rule 8 would turn entry 7 off.
  arena.Core(1).ifSetOff(1);
  engine::LogCapture log;
  arena.ThenSlot(1, 1).GetComponent<ThenSlotAI>()->ThenSlotOK();
  EXPECT_EQ(arena.Core(1).AIGroupIsOn,
            (std::vector<bool>{false, true, true, true, true, true, true, true}));
  EXPECT_TRUE(log.Contains("rule 9", engine::LogLevel::Warning));
  EXPECT_TRUE(log.Contains("rule 0", engine::LogLevel::Warning));
}

TEST(ActionCards, ACardOutsideABattleRobotCommandsNothing) {
  CardArena arena;
  engine::Object* card = CardInEditor(arena.world, "ThenPart_MoveForward", true);
  arena.Begin(arena.Record(), arena.Record());
  engine::LogCapture log;
  // A required message logs an error when nobody receives it. The absence of that error below
  // shows that the card did get the command and left the core alone, which an unchanged speedFix
  // could not prove by itself.
  arena.world.Send(*card, msg::ThenPartOK, {}, engine::Required::Yes);
  EXPECT_EQ(arena.Core(1).speedFix, 0.0f);
  EXPECT_FALSE(log.Contains("no receiver", engine::LogLevel::Error));
}

// After the name and hasPara come two pairs: a value to tap from and the value expected next.
// Rotations go from 90 to 100 and wrap from 180 to 0; rule numbers go up by 1 and wrap from 6 to
// 1. Rows without a parameter leave the numbers at 0, as no value is expected back.
const EditCase kEditCases[] = {
    {"ThenPart_MoveForward", false, 0, 0, 0, 0},
    {"ThenPart_MoveBack", false, 0, 0, 0, 0},
    {"ThenPart_Stop", false, 0, 0, 0, 0},
    {"ThenPart_Rotation", true, 90, 100, 180, 0},
    {"ThenPart_RotationLeft", true, 90, 100, 180, 0},
    {"ThenPart_ResetRotation", false, 0, 0, 0, 0},
    {"ThenPart_OnLeftArm", false, 0, 0, 0, 0},
    {"ThenPart_OffLeftArm", false, 0, 0, 0, 0},
    {"ThenPart_OnRightArm", false, 0, 0, 0, 0},
    {"ThenPart_OffRightArm", false, 0, 0, 0, 0},
    {"ThenPart_OnBack", false, 0, 0, 0, 0},
    {"ThenPart_OffBack", false, 0, 0, 0, 0},
    {"ThenPart_OpenAIGroup", true, 1, 2, 6, 1},
    {"ThenPart_CloseAIGroup", true, 5, 6, 6, 1},
    {"ThenPart_CoreTimerStart", false, 0, 0, 0, 0},
    {"ThenPart_CoreTimerStop", false, 0, 0, 0, 0},
    {"ThenPart_CoreTimerReset", false, 0, 0, 0, 0},
};

class ActionEditing : public ::testing::TestWithParam<EditCase> {};

TEST_P(ActionEditing, TellsTheEditorItemAndStepsItsParameter) {
  const EditCase& c = GetParam();
  CardArena arena;
  engine::Object* card = CardInEditor(arena.world, c.kind, true);
  ASSERT_NE(card, nullptr);
  ASSERT_NE(card->GetComponentByName(c.kind), nullptr) << "registered under its own name";

  // The item is first set to the opposite answer, so the check passes only if the card really
  // writes its own.
  SetEditorItemHasPara(*card, !c.hasPara);
  arena.world.Send(*card, msg::ViewButtonPara, {}, engine::Required::Yes);
  EXPECT_EQ(EditorItemHasPara(*card), c.hasPara);

  // Both taps are judged together: the received list must hold exactly the stepped and the wrapped
  // value, in that order, so an extra or missing message fails too.
  TapParameter(arena.world, *card, c.stepFrom);
  TapParameter(arena.world, *card, c.wrapFrom);

  if (c.hasPara) {
    EXPECT_EQ(SetParaReceived(*card), (std::vector<int>{c.stepTo, c.wrapTo}));
  } else {
    // The taps are still made for a card without a parameter, and have to produce nothing.
    EXPECT_TRUE(SetParaReceived(*card).empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, ActionEditing, ::testing::ValuesIn(kEditCases),
                         [](const auto& info) { return std::string(info.param.kind); });

// hasPara gates the incoming message: with it off, the 30 sent here is dropped and rot keeps the
// 90 it was created with.
TEST(ActionCards, ATemplateWithoutParameterKeepsItsValue) {
  engine::World world;
  engine::Object& holder = world.CreateObject("holder");
  auto* turn = holder.AddComponent<ThenPart_Rotation>();
  turn->hasPara = false;
  world.Send(holder, msg::Para, 30);
  EXPECT_EQ(turn->rot, 90);
}

}  // namespace
}  // namespace kestrom::testing
