/*
 * Tests the conversions between a Robot, which names its parts and cards, and a DataPlayer record,
 * which holds template references. RobotToData looks the names up and leaves a place empty when a
 * name loads nothing or is of the wrong kind. DataToRobot is stricter and returns no robot when a
 * part, an array or a card's parameter that it needs is missing. Several tests go there and back
 * and compare the result with the input, adjusted for what does not survive the trip.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Log.h"
#include "game/records/DataBase.h"
#include "game/records/RobotConversion.h"
#include "support/DataSetTemplates.h"

namespace kestrom {
namespace {

// GoogleTest builds a new fixture for each test, so the template data and its lookup are not
// shared between tests.
class RobotConversionTest : public ::testing::Test {
 protected:
  // A robot with every place filled by a real template, distinct parameters and mixed switches.
  static Robot FullRobot() {
    Robot robot;
    robot.ID = 7;
    robot.Body = "Body_2";
    robot.LeftArm = "ArmMachineGun";
    robot.RightArm = "Weapon_Plank";
    robot.Leg = "Leg_3";
    robot.Head = "Head_6";
    robot.Back = "BackCannon";
    for (int r = 0; r < kRulesPerProgram; ++r) {
      RobotRule& rule = robot.program[r];
      rule.If = "IfPart_HPLess";
      // Values differ by place, so a swapped slot or rule shows up in a comparison: at r = 7 the
      // two conditions get 17 and 27, and the actions 700 to 705.
      rule.Ifp = 10 + r;
      rule.If1 = "IfPart_distanceGreater";
      rule.If1p = 20 + r;
      rule.Iftype = r % 2 == 1;
      for (int i = 0; i < kActionsPerRule; ++i) {
        rule.actions[i].Then = i % 2 ? "ThenPart_Rotation" : "ThenPart_MoveForward";
        rule.actions[i].Thenp = 100 * r + i;
      }
    }
    // Score and Rules come back from a round trip while User and Review do not; all four are set
    // here so that the tests can tell the two groups apart.
    robot.User = User{};
    robot.User->ID = 3;
    robot.Score = 55;
    robot.Rules = 2;
    robot.Review = 4;
    return robot;
  }

  DataSetTemplates data;
};

TEST_F(RobotConversionTest, AFullRobotComesBackUnchangedButForUserAndReview) {
  const Robot sent = FullRobot();
  const Robot before = sent;
  const DataPlayerPtr record = RobotToData(sent, data.lookup);
  EXPECT_EQ(sent, before);  // the argument is never changed
  ASSERT_TRUE(record->body_slot_id);
  EXPECT_EQ(record->body_slot_id->name(), "Body_2");
  EXPECT_EQ(record->id, 7);
  // playerID stays unset although the robot has a User with ID 3.
  EXPECT_FALSE(record->playerID);

  const auto back = DataToRobot(*record);
  ASSERT_TRUE(back);
  Robot expected = sent;
  expected.User.reset();
  expected.Review = 0;
  EXPECT_EQ(*back, expected);
}

TEST_F(RobotConversionTest, ASparseRobotKeepsItsEmptyPlacesAndZeroesTheirParameters) {
  Robot sparse;
  sparse.ID = 9;
  // The four parts set here are the ones DataToRobot insists on; without one of them there would
  // be no robot to compare at the end.
  sparse.Body = "Body_1";
  sparse.LeftArm = "Weapon_Plank";
  sparse.RightArm = "Weapon_Sword";
  sparse.Leg = "Leg_1";
  sparse.program[0].If = "IfPart_TimeGreater";
  sparse.program[0].Ifp = 30;
  sparse.program[0].If1p = 44;  // parameter of an empty place
  sparse.program[2].actions[3].Then = "ThenPart_OnBack";
  sparse.program[2].actions[3].Thenp = 5;
  sparse.program[4].actions[0].Thenp = 66;  // parameter of an empty place

  const DataPlayerPtr record = RobotToData(sparse, data.lookup);
  EXPECT_FALSE(record->head_slot_id);
  EXPECT_FALSE(record->back_slot_id);
  EXPECT_EQ(record->rules[0].AI_If_slot1_para, 44);  // kept on the way in
  EXPECT_EQ((*record->rules[4].AI_then_slot_para)[0], 66);
  // Even a rule without cards gets both arrays at full length. The way back depends on it, since a
  // rule with a missing array is refused.
  for (const DataPlayerRule& rule : record->rules) {
    ASSERT_TRUE(rule.AI_then_slot_id);
    EXPECT_EQ(rule.AI_then_slot_id->size(), 6u);
    EXPECT_EQ(rule.AI_then_slot_para->size(), 6u);
  }

  const auto back = DataToRobot(*record);
  ASSERT_TRUE(back);
  Robot expected = sparse;
  expected.program[0].If1p = 0;  // zeroed on the way out
  expected.program[4].actions[0].Thenp = 0;
  EXPECT_EQ(*back, expected);
  EXPECT_FALSE(back->Head);
  EXPECT_FALSE(back->Back);
}

TEST_F(RobotConversionTest, ANameThatLoadsNothingBecomesAnEmptyPlace) {
  // Unknown names and names shaped like paths alike: only known templates are looked up.
  const char* names[] = {"NoSuchCard",  "",         "../templates/Body_1", "Body_1/..",
                         "/etc/passwd", "catalogue"};
  for (const char* name : names) {
    SCOPED_TRACE(name);
    Robot robot = FullRobot();
    // Head may be empty, so the record still converts back; a Body that loads nothing would get it
    // refused.
    robot.Head = name;
    robot.program[1].If = name;
    robot.program[1].Ifp = 12;
    robot.program[7].actions[5].Then = name;
    robot.program[7].actions[5].Thenp = 9;
    const DataPlayerPtr record = RobotToData(robot, data.lookup);
    EXPECT_FALSE(record->head_slot_id);
    EXPECT_FALSE(record->rules[1].AI_If_slot_id);
    // The record keeps the parameter 12 beside the empty slot; only DataToRobot turns it into 0.
    EXPECT_EQ(record->rules[1].AI_If_slot_para, 12);
    EXPECT_FALSE((*record->rules[7].AI_then_slot_id)[5]);

    const auto back = DataToRobot(*record);
    ASSERT_TRUE(back);
    EXPECT_FALSE(back->Head);
    EXPECT_FALSE(back->program[1].If);
    EXPECT_EQ(back->program[1].Ifp, 0);
    EXPECT_FALSE(back->program[7].actions[5].Then);
    EXPECT_EQ(back->program[7].actions[5].Thenp, 0);
  }
}

TEST_F(RobotConversionTest, ANameOfTheWrongKindLeavesItsPlaceEmptyWithALine) {
  DataBase catalogue;
  ASSERT_TRUE(catalogue.LoadFile(
      std::string(KESTROM_DATA_DIR) + "/catalogue.json",
      [&](const std::string& name) { return data.lookup.Load(name).has_value(); }));
  // The catalogue goes in by address, so it is declared before the lookup and outlives it.
  const TemplateLookup kinds(&data.resources, &catalogue);
  struct Case {
    // The label as the warning prints it, with rules and slots counted from one: If3 is
    // program[2].If, If81 is program[7].If1, and Then26 is program[1].actions[5], that is rule 2,
    // slot 6.
    const char* place;
    const char* name;
    std::function<void(Robot&, const char*)> put;
    std::function<bool(const DataPlayer&)> filled;
  };
  const Case cases[] = {
      {"Body", "Robot_Player2", [](Robot& r, const char* n) { r.Body = n; },
       [](const DataPlayer& d) { return d.body_slot_id.has_value(); }},
      {"Body", "Arena", [](Robot& r, const char* n) { r.Body = n; },
       [](const DataPlayer& d) { return d.body_slot_id.has_value(); }},
      {"LeftArm", "IfPart_HPLess", [](Robot& r, const char* n) { r.LeftArm = n; },
       [](const DataPlayer& d) { return d.left_slot_id.has_value(); }},
      {"Head", "Body_1", [](Robot& r, const char* n) { r.Head = n; },
       [](const DataPlayer& d) { return d.head_slot_id.has_value(); }},
      {"Back", "Weapon_Plank", [](Robot& r, const char* n) { r.Back = n; },
       [](const DataPlayer& d) { return d.back_slot_id.has_value(); }},
      {"If3", "ThenPart_MoveForward", [](Robot& r, const char* n) { r.program[2].If = n; },
       [](const DataPlayer& d) { return d.rules[2].AI_If_slot_id.has_value(); }},
      {"If81", "Leg_1", [](Robot& r, const char* n) { r.program[7].If1 = n; },
       [](const DataPlayer& d) { return d.rules[7].AI_If_slot1_id.has_value(); }},
      {"Then26", "IfPart_HPLess", [](Robot& r, const char* n) { r.program[1].actions[5].Then = n; },
       [](const DataPlayer& d) { return (*d.rules[1].AI_then_slot_id)[5].has_value(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.place);
    Robot robot = FullRobot();
    c.put(robot, c.name);
    engine::LogCapture log;
    const DataPlayerPtr record = RobotToData(robot, kinds);
    EXPECT_FALSE(c.filled(*record));
    // For the Head case this looks for Head: "Body_1" is no, and leaves the rest of the message
    // open.
    EXPECT_TRUE(
        log.Contains(fmt::format("{}: \"{}\" is no", c.place, c.name), engine::LogLevel::Warning));
  }
  // Every name of the full robot is of its place's kind: nothing is dropped.
  engine::LogCapture log;
  const DataPlayerPtr full = RobotToData(FullRobot(), kinds);
  EXPECT_TRUE(DataToRobot(*full));
  EXPECT_FALSE(log.Contains("is no", engine::LogLevel::Warning));
}

// Only the way in is tested, since a record without a body is refused on the way back.
TEST_F(RobotConversionTest, AnUnsetRobotGivesSixEmptyEntriesPerRule) {
  const DataPlayerPtr record = RobotToData(Robot{}, data.lookup);
  for (const DataPlayerRule& rule : record->rules) {
    ASSERT_TRUE(rule.AI_then_slot_id && rule.AI_then_slot_para);
    EXPECT_EQ(*rule.AI_then_slot_id, std::vector<std::optional<TemplateRef>>(6));
    EXPECT_EQ(*rule.AI_then_slot_para, std::vector<int>(6, 0));
  }
  EXPECT_FALSE(record->body_slot_id);
}

TEST_F(RobotConversionTest, ActionArraysSendAtMostSixPlaces) {
  const DataPlayerPtr base = RobotToData(FullRobot(), data.lookup);
  DataPlayer shortArrays = *base;
  DataPlayer longArrays = *base;
  for (int r = 0; r < kRulesPerProgram; ++r) {
    // Both arrays are cut alike; shortening the parameters alone would leave cards without one,
    // and the record would be refused.
    shortArrays.rules[r].AI_then_slot_id->resize(4);
    shortArrays.rules[r].AI_then_slot_para->resize(4);
    longArrays.rules[r].AI_then_slot_id->push_back(data.Ref("ThenPart_Stop"));
    longArrays.rules[r].AI_then_slot_para->push_back(1);
  }
  const auto fromShort = DataToRobot(shortArrays);
  const auto fromLong = DataToRobot(longArrays);
  ASSERT_TRUE(fromShort && fromLong);
  const Robot full = *DataToRobot(*base);
  for (int r = 0; r < kRulesPerProgram; ++r) {
    for (int i = 0; i < kActionsPerRule; ++i) {
      // Places 4 and 5 lie past the short arrays and come back as default actions. The seventh
      // entry of the long arrays is dropped, so that robot equals the full one.
      if (i < 4)
        EXPECT_EQ(fromShort->program[r].actions[i], full.program[r].actions[i]);
      else
        EXPECT_EQ(fromShort->program[r].actions[i], RobotAction{});
    }
  }
  EXPECT_EQ(*fromLong, full);
}

TEST_F(RobotConversionTest, RecordsThatCannotGoToTheServerAreRefused) {
  const DataPlayerPtr base = RobotToData(FullRobot(), data.lookup);
  struct Case {
    // Serves as a label in failure output; the log check below is the same for each case. Rules
    // are counted from one here but action slots from zero: cutting the parameters of rules[1] to
    // 3 leaves 0 to 2, so the card at 3 is the first to lack one.
    const char* what;
    void (*spoil)(DataPlayer&);
  };
  const Case cases[] = {
      {"no body", [](DataPlayer& d) { d.body_slot_id.reset(); }},
      {"no left arm", [](DataPlayer& d) { d.left_slot_id.reset(); }},
      {"no right arm", [](DataPlayer& d) { d.right_slot_id.reset(); }},
      {"no leg unit", [](DataPlayer& d) { d.leg_slot_id.reset(); }},
      {"rule 5 has no action array", [](DataPlayer& d) { d.rules[4].AI_then_slot_id.reset(); }},
      {"rule 8 has no parameter array",
       [](DataPlayer& d) { d.rules[7].AI_then_slot_para.reset(); }},
      {"rule 2 action slot 3 has a card but no parameter",
       [](DataPlayer& d) { d.rules[1].AI_then_slot_para->resize(3); }},
      {"a new record", [](DataPlayer& d) { d = DataPlayer{}; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Starts again from the full record, so a refusal comes from this case's damage alone.
    DataPlayer record = *base;
    c.spoil(record);
    engine::LogCapture log;
    EXPECT_FALSE(DataToRobot(record));
    EXPECT_TRUE(log.Contains("not converted for the server", engine::LogLevel::Error));
  }
  // An empty slot past the parameters is no card, so nothing is missing.
  DataPlayer emptyTail = *base;
  (*emptyTail.rules[0].AI_then_slot_id)[5].reset();
  // Five parameters cover slots 0 to 4, and slot 5 is empty. With a card still in it the record
  // would be refused, as in the rule 2 case above.
  emptyTail.rules[0].AI_then_slot_para->resize(5);
  EXPECT_TRUE(DataToRobot(emptyTail));
}

// Counterpart to the refusals above: of the six parts these two alone are optional, and they come
// back unset while the rest of the robot converts.
TEST_F(RobotConversionTest, HeadAndBackMayBeAbsent) {
  DataPlayer record = *RobotToData(FullRobot(), data.lookup);
  record.head_slot_id.reset();
  record.back_slot_id.reset();
  const auto robot = DataToRobot(record);
  ASSERT_TRUE(robot);
  EXPECT_FALSE(robot->Head);
  EXPECT_FALSE(robot->Back);
  EXPECT_EQ(robot->Body, "Body_2");
}

}  // namespace
}  // namespace kestrom
