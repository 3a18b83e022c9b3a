// The golden fixtures pin member names, order and types of the wire form.
#include <gtest/gtest.h>

#include "game/records/RecordCodec.h"
#include "tests/game/records/Fixtures.h"

namespace kestrom {
namespace {

TEST(WireForm, NewRobotIsAllUnset) {
  // The comparison is on the text itself, so member names, order, spacing and the form of unset
  // values all count.
  EXPECT_EQ(WriteRecord(Robot{}), ReadRecordFixture("robot_new.json"));
}

TEST(WireForm, NewBagPutsHeadAndBackBeforeLeg) {
  EXPECT_EQ(WriteRecord(Bag{}), ReadRecordFixture("bag_new.json"));
}

TEST(WireForm, FilledBagMapsEveryMemberToItsSlot) {
  const std::string text = ReadRecordFixture("bag_filled.json");
  const Result<Bag> bag = ReadRecord<Bag>(text);
  ASSERT_TRUE(bag) << bag.error().message;
  EXPECT_EQ(bag.value().HeadId, 4);
  EXPECT_EQ(bag.value().LegId, 6);
  EXPECT_EQ(bag.value().program[0].If1Id, 11);  // If11Id: rule 1, condition B
  // The program index counts from 0 and the fixture's numbers from 1: index 7 is rule 8, whose
  // condition A holds 80. In the same way 304 below is rule 3, action 4.
  EXPECT_EQ(bag.value().program[7].IfId, 80);
  // Rule 2 has the switch on and rule 1 has it off, so a flag read into the neighbouring rule is
  // noticed.
  EXPECT_TRUE(bag.value().program[1].Iftype);
  EXPECT_FALSE(bag.value().program[0].Iftype);
  EXPECT_EQ(bag.value().program[2].ThenId[3], 304);  // Then34Id
  EXPECT_EQ(WriteRecord(bag.value()), text);
}

TEST(WireForm, GearBuildPutsLegBeforeHeadAndBack) {
  const std::string text = ReadRecordFixture("gear_build.json");
  const Result<GearBuild> build = ReadRecord<GearBuild>(text);
  ASSERT_TRUE(build) << build.error().message;
  EXPECT_EQ(build.value().Name, "雷霆 build");
  EXPECT_EQ(build.value().LegId, 4);
  EXPECT_EQ(build.value().HeadId, -1);
  // The checks above look at values only; the order of the members is held by this comparison with
  // the fixture's text.
  EXPECT_EQ(WriteRecord(build.value()), text);
}

TEST(WireForm, AIBuildSendsAllPlacesBeforeAllParameters) {
  const std::string text = ReadRecordFixture("ai_build.json");
  const Result<AIBuild> build = ReadRecord<AIBuild>(text);
  ASSERT_TRUE(build) << build.error().message;
  const AIBuild& program = build.value();
  EXPECT_EQ(program.ID, -1);
  // Rule 1 carries four consecutive numbers, 10 to 13, for the ids of conditions A and B and then
  // their parameters, so any two of them swapped show up.
  EXPECT_EQ(program.program[0].IfId, 10);
  EXPECT_EQ(program.program[0].If1Id, 11);
  EXPECT_EQ(program.program[0].Ifp, 12);
  EXPECT_EQ(program.program[0].If1p, 13);
  EXPECT_TRUE(program.program[7].Iftype);
  // Index [3] and [5] is rule 4, action 6: the id is 406 and the parameter 4006, which keeps the
  // two groups apart.
  EXPECT_EQ(program.program[3].ThenId[5], 406);
  EXPECT_EQ(program.program[3].Thenp[5], 4006);
  EXPECT_EQ(WriteRecord(program), text);
}

TEST(WireForm, FilledRobotInterleavesActionNameAndParameter) {
  const std::string text = ReadRecordFixture("robot_filled.json");
  const Result<Robot> read = ReadRecord<Robot>(text);
  ASSERT_TRUE(read) << read.error().message;
  const Robot& robot = read.value();
  EXPECT_EQ(robot.program[0].If, "IfPart_HPLess");
  EXPECT_EQ(robot.program[0].If1, std::nullopt);  // If11 is rule 1's condition B
  EXPECT_EQ(robot.program[0].If1p, -1);
  EXPECT_EQ(robot.program[7].If1, "IfPart_EnemyHPLess");                // If81
  EXPECT_EQ(robot.program[0].actions[0].Then, "ThenPart_MoveForward");  // Then11
  EXPECT_EQ(robot.program[7].actions[5].Then, "ThenPart_Stop");         // Then86
  // Rule 5, action 3 gives 53.
  EXPECT_EQ(robot.program[4].actions[2].Thenp, 53);
  EXPECT_EQ(robot.Head, std::nullopt);
  EXPECT_EQ(robot.Back, std::nullopt);
  // Stops the test when the account is absent, since the next line reads through the optional.
  ASSERT_TRUE(robot.User.has_value());
  EXPECT_EQ(robot.User->Gold, 1200);
  EXPECT_EQ(robot.Rules, 2);
  EXPECT_EQ(robot.Review, -1);
  EXPECT_EQ(WriteRecord(robot), text);
}

TEST(WireForm, ListsAndLoneValues) {
  // The second row's empty braces leave the account unset just as std::nullopt does in the first.
  const std::vector<InventoryItemDB> rows = {{1, 3, 7, false, std::nullopt}, {2, 9, 0, true, {}}};
  EXPECT_EQ(WriteList<InventoryItemDB>(rows),
            R"([{"ID":1,"InventoryType":3,"InventoryID":7,"IsEquipped":false,"User":null},)"
            R"({"ID":2,"InventoryType":9,"InventoryID":0,"IsEquipped":true,"User":null}])");
  EXPECT_EQ(WriteList<GearBuild>({}), "[]");
  const std::vector<int> ids = {4, -1, 12};
  EXPECT_EQ(WriteIntList(ids), "[4,-1,12]");
  // A lone date-time is a JSON string, so the quotes belong to the expected text.
  EXPECT_EQ(WriteDateTimeValue(DateTime{}), R"("0001-01-01T00:00:00")");
  EXPECT_EQ(WriteRecord(RobotDB{}), "{}");
}

}  // namespace
}  // namespace kestrom
