// What a read accepts: members by name, absent ones unset, unknown ones ignored.
#include <gtest/gtest.h>

#include "game/records/RecordCodec.h"

namespace kestrom {
namespace {

TEST(LenientRead, UserWithoutPasswordOrWithExtraMembersReads) {
  // The members come in no fixed order, and "Stats" holds an array with an object inside: an
  // unknown member is skipped whole, whatever its value contains.
  const Result<User> user =
      ReadRecord<User>(R"({"Gold":5,"Nickname":"x","Stats":{"a":[1,{"b":null}]},"ID":3})");
  ASSERT_TRUE(user) << user.error().message;
  EXPECT_EQ(user.value().ID, 3);
  EXPECT_EQ(user.value().Gold, 5);
  EXPECT_EQ(user.value().Username, std::nullopt);
  EXPECT_EQ(user.value().Gem, 0);
  EXPECT_FALSE(user.value().IsVIP);
}

TEST(LenientRead, ReceivedPasswordIsNeverKept) {
  const Result<User> user = ReadRecord<User>(R"({"ID":1,"Username":"kai","Password":"hunter2"})");
  ASSERT_TRUE(user) << user.error().message;
  const std::string written = WriteRecord(user.value());
  EXPECT_EQ(written.find("hunter2"), std::string::npos);
  // The member itself is still written, as null and in its place between Username and Gold; only
  // the value that was read is gone.
  EXPECT_NE(written.find(R"("Username":"kai","Password":null,"Gold")"), std::string::npos);
}

TEST(LenientRead, RobotWithoutHeadAndBackHasNeither) {
  Robot robot;
  // Head and Back stay unset. They are written as null rather than left out, and null must read
  // back as unset, not as an empty string.
  robot.Body = "Body_1";
  robot.Leg = "Leg_1";
  const std::string text = WriteRecord(robot);
  EXPECT_NE(text.find(R"("Head":null,"Back":null)"), std::string::npos);
  const Result<Robot> read = ReadRecord<Robot>(text);
  ASSERT_TRUE(read) << read.error().message;
  EXPECT_FALSE(read.value().Head.has_value());
  EXPECT_FALSE(read.value().Back.has_value());
  EXPECT_EQ(read.value().Body, "Body_1");
}

TEST(LenientRead, ArenaWithoutEnemyTimeKeepsTheZeroTime) {
  const Result<Arena> arena =
      ReadRecord<Arena>(R"({"ID":4,"RobotID2":9,"UploadTime":"2024-03-01T10:20:30.5"})");
  ASSERT_TRUE(arena) << arena.error().message;
  // A missing time leaves the default DateTime, which is 0001-01-01T00:00:00 without a zone.
  EXPECT_EQ(arena.value().EnemyTime, DateTime{});
  EXPECT_EQ(arena.value().UploadTime, (DateTime{2024, 3, 1, 10, 20, 30, 5'000'000}));
  EXPECT_EQ(arena.value().RobotID2, 9);
}

TEST(LenientRead, IntsWrittenAsWholeFloatsAndNullStringsAndUsers) {
  // What counts is the value, not the spelling: 3.0, 1e3 and -0.0 have no fractional part, so they
  // read as 3, 1000 and 0. -2147483648 is the lowest 32-bit int and must still fit.
  const Result<Robot> robot = ReadRecord<Robot>(
      R"({"ID":3.0,"Score":1e3,"Rules":-0.0,"Body":null,"User":null,"If1p":-2147483648})");
  ASSERT_TRUE(robot) << robot.error().message;
  EXPECT_EQ(robot.value().ID, 3);
  EXPECT_EQ(robot.value().Score, 1000);
  // The JSON names number the rules from one and the array from zero, so "If1p" lands in
  // program[0].
  EXPECT_EQ(robot.value().program[0].Ifp, -2147483648);
  EXPECT_FALSE(robot.value().User.has_value());
}

TEST(LenientRead, MemberNamesMatchExactly) {
  // A differently cased name is some other member, and is ignored.
  const Result<User> user = ReadRecord<User>(R"({"gold":5,"GOLD":6})");
  ASSERT_TRUE(user) << user.error().message;
  // Gold keeps its default of 0, so neither 5 nor 6 was taken.
  EXPECT_EQ(user.value().Gold, 0);
}

TEST(LenientRead, FriendListHoldsWholeAccountsUnderIdNames) {
  // The two literals join into one JSON text. FriendID carries a nested account while FriendIDint
  // carries the plain number, so both are checked for the same 3.
  const Result<std::vector<FriendList>> friends = ReadList<FriendList>(
      R"([{"ID":1,"UserID":{"ID":2},"FriendID":{"ID":3,"Password":"p"},"FriendIDint":3,)"
      R"("FriendName":"Mo","Status":2}])");
  ASSERT_TRUE(friends) << friends.error().message;
  // Stops the test before the indexing below if the list has another length.
  ASSERT_EQ(friends.value().size(), 1u);
  EXPECT_EQ(friends.value()[0].FriendID->ID, 3);
  EXPECT_EQ(friends.value()[0].FriendIDint, 3);
  EXPECT_EQ(friends.value()[0].Status, 2);
}

}  // namespace
}  // namespace kestrom
