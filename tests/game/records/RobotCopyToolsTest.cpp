/*
 * Checks the two robot copies, CopyRobotToTestSlot and CopyLevelRobot, field by field against
 * records built to differ from each other. The fixture's Filled makes a source and a destination,
 * a test runs one copy, and the destination is then compared with a record put together from both.
 * Part and card references come from the fixture's DataSetTemplates, so source and destination
 * refer to the same loaded set. The last two tests cover array ownership and the refusal to copy
 * when a needed action array is absent.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/records/RobotCopyTools.h"
#include "support/DataSetTemplates.h"

namespace kestrom {
namespace {

class RobotCopyToolsTest : public ::testing::Test {
 protected:
  // A record whose every field differs from the one `Filled(false)` gives.
  DataPlayer Filled(bool first, std::size_t actions = 6) const {
    DataPlayer d;
    d.playerID = first ? "source" : "destination";
    d.id = first ? 5 : 8;
    d.body_slot_id = data.Ref(first ? "Body_1" : "Body_2");
    d.left_slot_id = data.Ref(first ? "ArmGun" : "ArmKnife");
    d.right_slot_id = data.Ref(first ? "ArmSaw" : "ArmPan");
    d.leg_slot_id = data.Ref(first ? "Leg_1" : "Leg_2");
    d.head_slot_id = data.Ref(first ? "Head_1" : "Head_2");
    d.back_slot_id = data.Ref(first ? "BackHeal" : "BackLaser");
    // The parameter ranges keep rules and conditions apart: for rule index 3 the source holds 3
    // and 13 and the destination 53 and 63, so a value taken from the wrong rule, condition or
    // record does not match.
    for (int r = 0; r < kRulesPerProgram; ++r) {
      DataPlayerRule& rule = d.rules[r];
      rule.AI_If_slot_id = data.Ref(first ? "IfPart_HPLess" : "IfPart_HPGreater");
      rule.AI_If_slot_para = first ? r : 50 + r;
      rule.AI_If_slot1_id = data.Ref(first ? "IfPart_TimeLess" : "IfPart_TimeGreater");
      rule.AI_If_slot1_para = first ? 10 + r : 60 + r;
      rule.AI_If_slot_type = first;
      // The optional array is built in place as a count and a repeated value, so actions = 3 gives
      // three equal entries. Both action arrays get the same length.
      rule.AI_then_slot_id.emplace(actions,
                                   data.Ref(first ? "ThenPart_Stop" : "ThenPart_MoveBack"));
      rule.AI_then_slot_para.emplace(actions, first ? 1 : 2);
    }
    d.robotScore = first ? 11 : 22;
    d.robotRules = first ? 1 : 2;
    return d;
  }

  DataSetTemplates data;
};

TEST_F(RobotCopyToolsTest, TheTestSlotTakesEverythingButItsScoreAndRule) {
  const DataPlayer player = Filled(true);
  DataPlayer test = Filled(false);
  ASSERT_TRUE(CopyRobotToTestSlot(player, test));
  // The expected record starts as the whole source and takes back only the destination's 22 and 2,
  // so a field the copy leaves out fails the single comparison.
  DataPlayer expected = player;
  expected.robotScore = 22;
  expected.robotRules = 2;
  EXPECT_EQ(test, expected);
}

TEST_F(RobotCopyToolsTest, TheLevelCopyTakesPartsConditionAAndActionsOfRulesOneToSix) {
  // Three actions against the destination's six make a copied array tell itself apart by length as
  // well as by content.
  const DataPlayer level = Filled(true, 3);
  const DataPlayer before = Filled(false);
  DataPlayer player = before;
  ASSERT_TRUE(CopyLevelRobot(level, player));

  EXPECT_EQ(player.playerID, level.playerID);
  EXPECT_EQ(player.body_slot_id, level.body_slot_id);
  EXPECT_EQ(player.left_slot_id, level.left_slot_id);
  EXPECT_EQ(player.right_slot_id, level.right_slot_id);
  EXPECT_EQ(player.leg_slot_id, level.leg_slot_id);
  EXPECT_EQ(player.id, before.id);
  EXPECT_EQ(player.head_slot_id, before.head_slot_id);
  EXPECT_EQ(player.back_slot_id, before.back_slot_id);
  EXPECT_EQ(player.robotScore, before.robotScore);
  EXPECT_EQ(player.robotRules, before.robotRules);
  for (int r = 0; r < kRulesPerProgram; ++r) {
    SCOPED_TRACE(r + 1);
    const DataPlayerRule& got = player.rules[r];
    // Indexes 0 to 5 are rules one to six and come from the level; from index 6 on the player's
    // own rule must still be there.
    const DataPlayerRule& from = r < 6 ? level.rules[r] : before.rules[r];
    EXPECT_EQ(got.AI_If_slot_id, from.AI_If_slot_id);
    EXPECT_EQ(got.AI_If_slot_para, from.AI_If_slot_para);
    EXPECT_EQ(got.AI_then_slot_id, from.AI_then_slot_id);
    EXPECT_EQ(got.AI_then_slot_para, from.AI_then_slot_para);
    // Condition B and the switch always stay the player's.
    EXPECT_EQ(got.AI_If_slot1_id, before.rules[r].AI_If_slot1_id);
    EXPECT_EQ(got.AI_If_slot1_para, before.rules[r].AI_If_slot1_para);
    EXPECT_EQ(got.AI_If_slot_type, before.rules[r].AI_If_slot_type);
  }
  EXPECT_EQ(player.rules[0].AI_then_slot_id->size(), 3u);  // the level's length, not six
}

TEST_F(RobotCopyToolsTest, CopiedActionArraysAreTheirOwn) {
  DataPlayer player = Filled(true);
  DataPlayer test = Filled(false);
  ASSERT_TRUE(CopyRobotToTestSlot(player, test));
  (*player.rules[2].AI_then_slot_id)[1] = data.Ref("ThenPart_OnBack");
  (*player.rules[2].AI_then_slot_para)[1] = 99;
  // The source's second action was changed after the copy. The destination must keep the values it
  // received, which fails if both records share one array.
  EXPECT_EQ((*test.rules[2].AI_then_slot_id)[1], data.Ref("ThenPart_Stop"));
  EXPECT_EQ((*test.rules[2].AI_then_slot_para)[1], 1);
}

TEST_F(RobotCopyToolsTest, ASourceWithoutTheNeededArraysChangesNothing) {
  struct Case {
    const char* what;
    int rule;  // index of the rule whose arrays are taken away
    bool level;
    bool copies;
  };
  const Case cases[] = {
      {"level rule 1", 0, true, false},
      {"level rule 6", 5, true, false},
      {"level rule 7 is not copied", 6, true, true},
      {"player rule 8", 7, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DataPlayer source = Filled(true);
    // Only the parameter array goes; the array of action ids stays, so one absent array of the
    // pair is enough to refuse the copy.
    source.rules[c.rule].AI_then_slot_para.reset();
    const DataPlayer before = Filled(false);
    DataPlayer destination = before;
    // The capture has to exist before the copy runs, or the logged error would not land in it.
    engine::LogCapture log;
    const bool copied =
        c.level ? CopyLevelRobot(source, destination) : CopyRobotToTestSlot(source, destination);
    EXPECT_EQ(copied, c.copies);
    if (!c.copies) {
      // The whole record is compared, so a partial copy shows. With level rule 6 the first five
      // rules are complete, and a copy that wrote each rule before looking at the next would
      // already have changed them.
      EXPECT_EQ(destination, before);
      EXPECT_TRUE(log.Contains("nothing copied", engine::LogLevel::Error));
    }
  }
}

}  // namespace
}  // namespace kestrom
