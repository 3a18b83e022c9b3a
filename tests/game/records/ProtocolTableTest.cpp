#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/records/ProtocolTable.h"

namespace kestrom {
namespace {

// The wire numbers, written out independently of the enums: index = code, "" = a free number.
const std::string_view kOperationNames[] = {
    "Login",
    "Register",
    "Default",
    "AddRobot",
    "GetBag",
    "UpdateBag",
    "EnterShop",
    "BuyPart",
    "BuyAIPart",
    "BuyPlan",
    "EnterMake",
    "MakePlan",
    "UpdateBasicRobot",
    "GameWin",
    "DeleteUser",
    "SkipEnemy",
    "AddFriend",
    "AcceptFriend",
    "DeleteFriend",
    "ChangeFriendName",
    "GetFriendRobot",
    "EnterFriend",
    "FightFriend",
    "",
    "RefreshShop",
    "ExitShop",
    "ArenaCreate",
    "ArenaUpload",
    "ArenaChallenge",
    "ArenaWin",
    "ArenaEnter",
    "ArenaGet",
    "ArenaReplay",
    "AD",
    "EnterChallenge",
    "ChallengeWin",
    "EnterHandbook",
    "Reconnect",
    "AIDelete",
    "BuyAllAIPart",
    "ReconnectNew",
    "CopyRobotToDB",
    "BuyAllPart",
    "ResetRobotDBReview",
};

const std::string_view kParameterNames[] = {
    "Username",
    "Password",
    "Robot",
    "SubCode",
    "OperationCode",
    "RoleID",
    "User",
    "Bag",
    "ItemList",
    "ShopPartList",
    "ShopAIPartList",
    "ShopPlanList",
    "BuyPartID",
    "BuyAIPartID",
    "BuyPlanID",
    "MakePartID1",
    "MakePartID2",
    "MakePartID3",
    "MakePlanID",
    "MakeRes",
    "BasicRobotID",
    "RobotEnemy",
    "GetItem",
    "GetGold",
    "GetGem",
    "RetryTime",
    "Version",
    "FriendID",
    "FriendList",
    "FriendName",
    "FriendRobot",
    "",
    "AIBuild",
    "RefreshTime",
    "ArenaEnemy",
    "ArenaFriend",
    "Arena",
    "ArenaFightID",
    "ArenaRobotRule",
    "ArenaList",
    "ArenaName",
    "ChallengeUser",
    "ChallengeList",
    "ChallengeRobot1",
    "ChallengeRobot2",
    "ChallengeRobot3",
    "RobotScore",
    "Handbook",
    "AIDeleteList",
    "ShopAllAIPartList",
    "UserID",
    "ArenaReplay",
    "RobotEnemy2",
    "GearBuild",
    "ShopAllPartList",
    "ArenaRankList",
    "RobotReviewData",
};

TEST(ProtocolTable, OperationNumbersKeepTheirGap) {
  for (int code = 0; code < 300; ++code) {
    const std::optional<OperationCode> op = OperationCodeFromWire(code);
    const std::string_view expected = code < 44 ? kOperationNames[code] : "";
    if (expected.empty()) {
      EXPECT_FALSE(op.has_value()) << code;
    } else {
      ASSERT_TRUE(op.has_value()) << code;
      EXPECT_EQ(NameOf(*op), expected) << code;
    }
  }
  EXPECT_FALSE(OperationCodeFromWire(-1));
}

TEST(ProtocolTable, ParameterNumbersKeepTheirGap) {
  for (int code = 0; code < 300; ++code) {
    const std::optional<ParameterCode> parameter = ParameterCodeFromWire(code);
    const std::string_view expected = code < 57 ? kParameterNames[code] : "";
    if (expected.empty()) {
      EXPECT_FALSE(parameter.has_value()) << code;
    } else {
      ASSERT_TRUE(parameter.has_value()) << code;
      EXPECT_EQ(NameOf(*parameter), expected) << code;
    }
  }
}

TEST(ProtocolTable, ReturnAndSubCodesRefuseNumbersOutsideTheirTable) {
  EXPECT_EQ(NameOf(*ReturnCodeFromWire(8)), "ArenaNoEnemy");
  EXPECT_EQ(NameOf(*ReturnCodeFromWire(2)), "TodayDone");
  EXPECT_FALSE(ReturnCodeFromWire(9));
  EXPECT_FALSE(ReturnCodeFromWire(-1));
  EXPECT_EQ(NameOf(*SubCodeFromWire(24)), "SyncBossAnimation");
  EXPECT_EQ(NameOf(*SubCodeFromWire(10)), "UpdateInventoryItemDBList");
  EXPECT_FALSE(SubCodeFromWire(25));
  EXPECT_FALSE(SubCodeFromWire(-1));
}

TEST(ProtocolTable, DeveloperToolsAreExactlyTheFourAndSendNoUserId) {
  std::vector<int> developer;
  for (const OperationSpec& op : Operations()) {
    if (!op.developerTool) continue;
    developer.push_back(static_cast<int>(op.code));
    EXPECT_FALSE(op.sends.contains(ParameterCode::UserID)) << op.name;
    EXPECT_TRUE(op.reads.empty()) << op.name;
  }
  EXPECT_EQ(developer, (std::vector<int>{3, 12, 41, 43}));
}

TEST(ProtocolTable, EveryNamedParameterIsOneTheClientUses) {
  for (const OperationSpec& op : Operations()) {
    std::vector<ParameterCode> named(op.sends.items().begin(), op.sends.items().end());
    for (const ReplyRead& read : op.reads.items()) named.push_back(read.code);
    for (const ParameterCode code : named) {
      const ParameterSpec* parameter = FindParameter(code);
      ASSERT_NE(parameter, nullptr) << op.name;
      EXPECT_NE(parameter->value, ParameterValue::Unused) << op.name << " " << parameter->name;
      EXPECT_EQ(parameter->value == ParameterValue::Json, !parameter->holds.empty())
          << parameter->name;
    }
    if (op.requestComponent.empty()) {
      EXPECT_TRUE(op.sends.empty() && op.reads.empty()) << op.name;
    }
  }
}

std::vector<ParameterCode> Replied(OperationCode code, ReturnCode returnCode) {
  const auto carried = RepliedParameters(*FindOperation(code), returnCode);
  return {carried.items().begin(), carried.items().end()};
}

using P = ParameterCode;

TEST(ProtocolTable, RepliesCarryWhatTheirReturnCodeSays) {
  EXPECT_EQ(Replied(OperationCode::GameWin, ReturnCode::GetItem),
            Replied(OperationCode::GameWin, ReturnCode::Success));
  EXPECT_EQ(Replied(OperationCode::GameWin, ReturnCode::Success),
            (std::vector<P>{P::User, P::RobotEnemy, P::GetItem}));
  EXPECT_EQ(Replied(OperationCode::GameWin, ReturnCode::GetGold),
            (std::vector<P>{P::User, P::RobotEnemy, P::GetGold}));
  EXPECT_EQ(Replied(OperationCode::GameWin, ReturnCode::TodayDone),
            (std::vector<P>{P::User, P::GetGem}));
  EXPECT_TRUE(Replied(OperationCode::GameWin, ReturnCode::Failed).empty());

  const std::vector<P> shop = Replied(OperationCode::EnterShop, ReturnCode::Success);
  std::vector<P> refreshed = Replied(OperationCode::EnterShop, ReturnCode::Refresh);
  EXPECT_EQ(refreshed.size(), shop.size() + 2);
  EXPECT_EQ(std::count(shop.begin(), shop.end(), P::User), 0);
  std::erase(refreshed, P::User);
  std::erase(refreshed, P::GetGem);
  EXPECT_EQ(refreshed, shop);

  const std::vector<P> noEnemy = Replied(OperationCode::ArenaEnter, ReturnCode::ArenaNoEnemy);
  EXPECT_EQ(noEnemy, (std::vector<P>{P::Arena, P::ArenaList, P::FriendList, P::ArenaRankList}));

  // Read whatever the return code; others only on success.
  EXPECT_EQ(Replied(OperationCode::GetBag, ReturnCode::Failed).size(), 5u);
  EXPECT_TRUE(Replied(OperationCode::BuyPlan, ReturnCode::Failed).empty());
}

TEST(ProtocolTable, PairedCodesShareOneComponent) {
  EXPECT_EQ(FindOperation(OperationCode::BuyPart)->requestComponent,
            FindOperation(kBuyPartOperation)->requestComponent);
  EXPECT_EQ(FindOperation(OperationCode::Reconnect)->requestComponent,
            FindOperation(kReconnectOperation)->requestComponent);
}

}  // namespace
}  // namespace kestrom
