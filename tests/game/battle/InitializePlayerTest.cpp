/*
 * Assembles a robot from a player record and inspects what ends up on its mounts. Initialize first
 * checks the record and the robot, returns an error if something is missing, and otherwise
 * attaches parts, condition cards and action cards; an empty result therefore means success.
 * RemoveAll takes these off again and resets the core. Parts and cards behave differently on a
 * second Initialize: a part replaces the one on its mount, while cards are added to those already
 * there.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/battle/ActionCards.h"
#include "game/battle/AttachmentPointAIThen.h"
#include "game/battle/AttachmentPointWeapon.h"
#include "game/battle/ConditionCards.h"
#include "game/battle/InitializePlayer.h"
#include "support/CardArena.h"

namespace kestrom::testing {
namespace {

class InitializePlayerTest : public ::testing::Test {
 protected:
  // One frame runs before each test body, so the arena's components have started by the time
  // Assembly is used.
  void SetUp() override { arena.runner.RunFrames(1); }

  InitializePlayer& Assembly() { return *arena.Robot(1).GetComponent<InitializePlayer>(); }
  std::size_t Cards(engine::Object& slot) {
    std::size_t live = 0;
    for (engine::Object* card : slot.children()) live += card->destroyPending() ? 0 : 1;
    return live;
  }
  // Tests that replace or remove parts run a frame before this count, so that objects waiting to
  // be destroyed are gone. The mount must exist, as the lookup is not checked.
  std::size_t PartsAt(const char* mount) { return arena.Robot(1).FindChild(mount)->childCount(); }

  CardArena arena;
};

TEST_F(InitializePlayerTest, PutsPartsAndCardsWithTheirParametersAndSwitches) {
  DataPlayer record = arena.Record({{{"IfPart_HPLess", 30},
                                     {"IfPart_EnergyGreater", 70},
                                     true,
                                     {{"ThenPart_Rotation", 40}, {"ThenPart_MoveForward", 0}}}});
  ASSERT_FALSE(Assembly().Initialize(record));
  arena.runner.RunFrames(1);

  for (const char* mount : {"RightArm", "LeftArm", "Body", "Leg", "Head"})
    EXPECT_EQ(PartsAt(mount), 1u) << mount;
  // The arena's default record names no back part, so this mount stays empty while the other five
  // each get one.
  EXPECT_EQ(PartsAt("Back"), 0u);
  engine::Object& rule = arena.IfSlot(1, 1);
  ASSERT_EQ(rule.childCount(), 2u);
  // Condition A must be child 0 with ifId 0 and condition B child 1 with ifId 1; the ids tell the
  // rule which of its two results a card reports.
  auto* a = rule.child(0)->GetComponent<IfPart_HPLess>();
  auto* b = rule.child(1)->GetComponent<IfPart_EnergyGreater>();
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->value, 30.0f);
  EXPECT_EQ(a->ifId, 0);
  EXPECT_EQ(b->value, 70.0f);
  EXPECT_EQ(b->ifId, 1);
  // The join switch of the record, true for "or", ends up in ifType.
  EXPECT_TRUE(arena.Rule(1, 1).ifType);
  engine::Object& actions = arena.ThenSlot(1, 1);
  ASSERT_EQ(actions.childCount(), 2u);
  EXPECT_EQ(actions.child(0)->GetComponent<ThenPart_Rotation>()->rot, 40);
  EXPECT_NE(actions.child(1)->GetComponent<ThenPart_MoveForward>(), nullptr);
  EXPECT_EQ(actions.child(0)->localPosition(), glm::vec3(0.0f));
}

TEST_F(InitializePlayerTest, AnEmptyActionPlaceKeepsItsIndexSoParametersStayWithTheirCards) {
  DataPlayer record = arena.Record();
  const auto turn = arena.Template("ThenPart_Rotation");
  // Empty places are skipped but still use up an index. Places 0, 2, 3 and 5 hold cards and so
  // take 10, 30, 40 and 60; counting only the cards would wrongly give 10, 20, 30 and 40.
  record.rules[0].AI_then_slot_id = {{turn, std::nullopt, turn, turn, std::nullopt, turn}};
  record.rules[0].AI_then_slot_para = {{10, 20, 30, 40, 50, 60}};
  ASSERT_FALSE(Assembly().Initialize(record));

  engine::Object& actions = arena.ThenSlot(1, 1);
  std::vector<int> rots;
  for (engine::Object* card : actions.children())
    rots.push_back(card->GetComponent<ThenPart_Rotation>()->rot);
  EXPECT_EQ(rots, (std::vector<int>{10, 30, 40, 60}));
}

TEST_F(InitializePlayerTest, ConditionAAloneIsTheOnlyCardAndTheSwitchIsStillWritten) {
  // With one condition the join has nothing to combine, yet the switch is still copied from the
  // record.
  ASSERT_FALSE(Assembly().Initialize(arena.Record({{{"IfPart_HPLess", 30}, {}, true, {}}})));
  EXPECT_EQ(arena.IfSlot(1, 1).childCount(), 1u);
  EXPECT_TRUE(arena.Rule(1, 1).ifType);
}

TEST_F(InitializePlayerTest, AnAbsentActionRowLeavesItsMountAsItWas) {
  // Attached by hand before Initialize, so a row that wrongly cleared its mount would show up as a
  // missing card.
  arena.ThenSlot(1, 3).GetComponent<AttachmentPointAIThen>()->Attach("ThenPart_Stop", 0.0f);
  DataPlayer record = arena.Record();
  // An absent row is not the same as a row of empty places. This confirms that the third rule,
  // index 2, really has none.
  ASSERT_FALSE(record.rules[2].AI_then_slot_id);
  ASSERT_FALSE(Assembly().Initialize(record));
  EXPECT_EQ(arena.ThenSlot(1, 3).childCount(), 1u);
}

TEST_F(InitializePlayerTest, ARecordWithoutHeadAndBackEmptiesThosePlaces) {
  DataPlayer full = arena.Record();
  // The back part is added so that the second record has something to take away; otherwise an
  // empty back would prove nothing.
  full.back_slot_id = arena.Template("Weapon_Plank");
  ASSERT_FALSE(Assembly().Initialize(full));
  arena.runner.RunFrames(1);
  ASSERT_EQ(PartsAt("Head"), 1u);
  ASSERT_EQ(PartsAt("Back"), 1u);

  DataPlayer bare = arena.Record();
  bare.head_slot_id.reset();
  ASSERT_FALSE(Assembly().Initialize(bare));
  arena.runner.RunFrames(1);

  EXPECT_EQ(PartsAt("Head"), 0u);
  EXPECT_EQ(PartsAt("Back"), 0u);
  EXPECT_EQ(PartsAt("Body"), 1u);
}

TEST_F(InitializePlayerTest, TwiceWithoutRemoveAllKeepsOnePartPerMountAndDoublesTheCards) {
  const DataPlayer record =
      arena.Record({{{"IfPart_HPLess", 30}, {}, false, {{"ThenPart_Stop", 0}}}});
  ASSERT_FALSE(Assembly().Initialize(record));
  // The second call leaves one body part but two of each card, so a caller who wants a fresh robot
  // has to call RemoveAll in between.
  ASSERT_FALSE(Assembly().Initialize(record));
  arena.runner.RunFrames(1);
  EXPECT_EQ(PartsAt("Body"), 1u);
  EXPECT_EQ(arena.IfSlot(1, 1).childCount(), 2u);
  EXPECT_EQ(arena.ThenSlot(1, 1).childCount(), 2u);
}

TEST_F(InitializePlayerTest, RemoveAllTakesEverythingOffAndResetsTheCore) {
  ASSERT_FALSE(Assembly().Initialize(
      arena.Record({{{"IfPart_HPLess", 30}, {}, false, {{"ThenPart_Stop", 0}}}})));
  // Moved away from NoBattle first, so that the reset done by RemoveAll can be seen.
  arena.Core(1).coreStatus = CoreSystem::CoreStatus::Normal;
  Assembly().RemoveAll();
  arena.runner.RunFrames(1);
  EXPECT_EQ(PartsAt("Body"), 0u);
  EXPECT_EQ(arena.IfSlot(1, 1).childCount(), 0u);
  EXPECT_EQ(arena.ThenSlot(1, 1).childCount(), 0u);
  EXPECT_EQ(arena.Core(1).coreStatus, CoreSystem::CoreStatus::NoBattle);
}

TEST_F(InitializePlayerTest, RemoveAllOnAHiddenRobotOnlyResetsTheCore) {
  ASSERT_FALSE(Assembly().Initialize(arena.Record()));
  arena.Core(1).coreStatus = CoreSystem::CoreStatus::Normal;
  // On an inactive robot RemoveAll leaves parts in place and resets just the status. Code that
  // hides a robot must therefore clear it first if the parts are to go.
  arena.Robot(1).SetActive(false);
  Assembly().RemoveAll();
  arena.runner.RunFrames(1);
  EXPECT_EQ(PartsAt("Body"), 1u);
  EXPECT_EQ(arena.Core(1).coreStatus, CoreSystem::CoreStatus::NoBattle);
}

// A record that cannot be assembled is refused before anything goes on the robot.
struct RefusedCase {
  const char* label;
  // Runs after the record is built and before Initialize. It may damage either side: the robot's
  // mounts in the arena or the record itself.
  std::function<void(CardArena&, DataPlayer&)> spoil;
  // A piece of text that must appear both in the returned message and in the error log.
  const char* reason;
};

const RefusedCase kRefused[] = {
    {"HiddenRuleMount", [](CardArena& a, DataPlayer&) { a.IfSlot(1, 5).SetActive(false); },
     "if_slot_5"},
    {"RuleMountWithoutIfSlotAI",
     [](CardArena& a, DataPlayer&) {
       // Rebuild slot 8 as a bare mount, the way a robot missing its rule component looks.
       engine::Object& slot = a.IfSlot(1, 8);
       // The old slot gives up its name and is hidden, so a lookup of "if_slot_8" finds the bare
       // mount created below, which has an attachment point but no rule component.
       slot.SetName("if_slot_8_old");
       slot.SetActive(false);
       engine::Object& bare = a.world.CreateObject("if_slot_8", slot.parent());
       bare.AddComponent<AttachmentPointAI>();
     },
     "IfSlotAI"},
    {"MissingPartMount",
     [](CardArena& a, DataPlayer&) { a.Robot(1).FindChild("Leg")->SetName("Legs"); }, "/Leg"},
    {"ShortParameterList",
     [](CardArena& a, DataPlayer& r) {
       // Two cards with one parameter: the card at index 1 has no value to take. Index 3 is
       // reported as row 4, because the messages count from one.
       r.rules[3].AI_then_slot_id = {{a.Template("ThenPart_Stop"), a.Template("ThenPart_Stop")}};
       r.rules[3].AI_then_slot_para = {{0}};
     },
     "action row 4"},
    {"AbsentParameterList",
     [](CardArena& a, DataPlayer& r) {
       // Here the card has no parameter list at all, which must be refused just like a list that
       // is too short.
       r.rules[6].AI_then_slot_id = {{a.Template("ThenPart_Stop")}};
       r.rules[6].AI_then_slot_para.reset();
     },
     "action row 7"},
};

class InitializePlayerRefuses : public InitializePlayerTest,
                                public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(InitializePlayerRefuses, AttachingNothing) {
  const RefusedCase& c = GetParam();
  DataPlayer record = arena.Record({{{"IfPart_HPLess", 30}, {}, false, {{"ThenPart_Stop", 0}}}});
  c.spoil(arena, record);
  engine::LogCapture log;

  const std::optional<AssemblyError> error = Assembly().Initialize(record);
  arena.runner.RunFrames(1);

  ASSERT_TRUE(error.has_value());
  EXPECT_NE(error->message.find(c.reason), std::string::npos) << error->message;
  EXPECT_TRUE(log.Contains(c.reason, engine::LogLevel::Error));
  // The spoiled places are a leg mount or rules 4 to 8, which come after the first rule. Attaching
  // while checking would have left an arm, a body or the cards of rule 1 behind, so these zeros
  // show that the checks finish first.
  EXPECT_EQ(PartsAt("RightArm"), 0u);
  EXPECT_EQ(PartsAt("Body"), 0u);
  EXPECT_EQ(arena.IfSlot(1, 1).childCount(), 0u);
  EXPECT_EQ(arena.ThenSlot(1, 1).childCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Records, InitializePlayerRefuses, ::testing::ValuesIn(kRefused),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace kestrom::testing
