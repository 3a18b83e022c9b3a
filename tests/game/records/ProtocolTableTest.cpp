/*
 * Pins the protocol's wire numbers, operations and parameters to literal tables, so that a changed
 * name, number or parameter list fails until the matching row here changes too. The name lists
 * drive the checks of number conversion. OperationRow and ParameterRow render the specs under test
 * in the text form of the literal rows; operation rows are compared as they stand, while parameter
 * rows go through Columns first, because their operation lists may come in another order. Replied
 * serves the checks of what a reply carries under a given return code.
 */
#include <fmt/format.h>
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

// Position is the code here too, and the free number is 31. The empty entry has to stay: without
// it AIBuild would move from 32 to 31 and each later name would be checked against the wrong
// number.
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

// Runs to 299, past the last code 43 and past 255, so a conversion that kept only the low eight
// bits would be caught: 256 would turn into 0 and come back as Login. Code 23 and the codes from
// 44 on must give no value.
TEST(ProtocolTable, OperationNumbersKeepTheirGap) {
  for (int code = 0; code < 300; ++code) {
    const std::optional<OperationCode> op = OperationCodeFromWire(code);
    // The bound keeps the index within 0 to 43; an operation added at the end needs a name in the
    // list and a higher bound here.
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

// The same walk for parameters: 0 to 56 have names except 31, and 57 to 299 are refused.
// ASSERT_TRUE ends the test at a missing code, because the line after it dereferences the
// optional.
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

// Pins both tables at their edges: 8 is the last return code and 9 is refused, 24 is the last sub
// code and 25 is refused. The names at 2 and 10 would reveal a shift caused by an insertion before
// them.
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

// Compares the whole list of flagged codes, so a lost flag fails as well as an extra one. The four
// are AddRobot 3, UpdateBasicRobot 12, CopyRobotToDB 41 and ResetRobotDBReview 43. Vector equality
// looks at order too, so Operations() has to yield them by rising code.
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

// Starts from the operations: whatever one of them sends or reads must have a spec and must not be
// Unused. A parameter that no operation names, such as SubCode, is not looked at here;
// EveryParameterHasItsKindAndItsOperations covers it.
TEST(ProtocolTable, EveryNamedParameterIsOneTheClientUses) {
  for (const OperationSpec& op : Operations()) {
    std::vector<ParameterCode> named(op.sends.items().begin(), op.sends.items().end());
    for (const ReplyRead& read : op.reads.items()) named.push_back(read.code);
    for (const ParameterCode code : named) {
      const ParameterSpec* parameter = FindParameter(code);
      ASSERT_NE(parameter, nullptr) << op.name;
      EXPECT_NE(parameter->value, ParameterValue::Unused) << op.name << " " << parameter->name;
      // Holds in both directions: a Json parameter such as ItemList must say what it holds, and an
      // Int, Float or String such as GetGold must leave holds empty.
      EXPECT_EQ(parameter->value == ParameterValue::Json, !parameter->holds.empty())
          << parameter->name;
    }
    // Without a request component an operation may list neither sends nor reads. In the table
    // below these are Default (2) and GetFriendRobot (20).
    if (op.requestComponent.empty()) {
      EXPECT_TRUE(op.sends.empty() && op.reads.empty()) << op.name;
    }
  }
}

// Copies what a reply carries under one return code into a plain vector, so that tests can compare
// it with a literal list. The code must be one that FindOperation knows, because its result is
// dereferenced at once.
std::vector<ParameterCode> Replied(OperationCode code, ReturnCode returnCode) {
  const auto carried = RepliedParameters(*FindOperation(code), returnCode);
  return {carried.items().begin(), carried.items().end()};
}

using P = ParameterCode;

// For GameWin, Success and GetItem carry User, RobotEnemy and GetItem; GetGold puts the gold in
// the item's place; TodayDone leaves User and GetGem; Failed carries nothing. Order counts in
// these comparisons, so they also fix the sequence in which parameters are listed.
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

  // Refresh must add exactly User and GetGem to what Success carries. The size allows two more
  // entries, and the lists must be equal once those two names are erased, so neither a third
  // addition nor a changed order gets through.
  const std::vector<P> shop = Replied(OperationCode::EnterShop, ReturnCode::Success);
  std::vector<P> refreshed = Replied(OperationCode::EnterShop, ReturnCode::Refresh);
  EXPECT_EQ(refreshed.size(), shop.size() + 2);
  EXPECT_EQ(std::count(shop.begin(), shop.end(), P::User), 0);
  std::erase(refreshed, P::User);
  std::erase(refreshed, P::GetGem);
  EXPECT_EQ(refreshed, shop);
  // The lists are read whatever the code.
  EXPECT_EQ(Replied(OperationCode::EnterShop, ReturnCode::Failed), shop);

  // The table row of ArenaEnter lists five reads; under ArenaNoEnemy the ArenaEnemy entry drops
  // out and the other four keep their order.
  const std::vector<P> noEnemy = Replied(OperationCode::ArenaEnter, ReturnCode::ArenaNoEnemy);
  EXPECT_EQ(noEnemy, (std::vector<P>{P::Arena, P::ArenaList, P::FriendList, P::ArenaRankList}));

  // Read whatever the return code; others only on success.
  EXPECT_EQ(Replied(OperationCode::GetBag, ReturnCode::Failed).size(), 5u);
  EXPECT_TRUE(Replied(OperationCode::BuyPlan, ReturnCode::Failed).empty());
}

// The whole operation table of the protocol, written out: code, name, request component ("-" for
// none), what the request sends and what the client reads from the reply.
const char* const kOperationTable[] = {
    "0 Login LoginRequest | Username Password Version | User Robot RobotEnemy RefreshTime",
    "1 Register RegisterRequest | Username Password Robot Bag ItemList | ",
    "2 Default - |  | ",
    "3 AddRobot AddRobotRequest | Robot | ",
    "4 GetBag BagRequest | UserID | Robot Bag ItemList AIBuild GearBuild",
    "5 UpdateBag BagUpdateRequest | UserID Robot Bag AIBuild GearBuild | ",
    "6 EnterShop EnterShopRequest | UserID | User GetGem ShopPartList ShopAIPartList ShopPlanList "
    "ShopAllAIPartList ShopAllPartList RefreshTime",
    "7 BuyPart BuyPartRequest | UserID BuyPartID | User",
    "8 BuyAIPart BuyAIPartRequest | BuyAIPartID | User ShopAIPartList",
    "9 BuyPlan BuyPlanRequest | BuyPlanID | User ShopPlanList",
    "10 EnterMake EnterMakeRequest | UserID | Robot Bag ItemList",
    "11 MakePlan MakePartRequest | UserID MakePartID1 MakePartID2 MakePartID3 MakePlanID MakeRes "
    "Bag | ItemList",
    "12 UpdateBasicRobot UpdateBasicRobotRequest | Robot BasicRobotID | ",
    "13 GameWin WinRequest | Robot RetryTime RobotReviewData UserID | User RobotEnemy GetItem "
    "GetGold GetGem",
    "14 DeleteUser DeleteUserRequest |  | ",
    "15 SkipEnemy SkipRequest | UserID | User RobotEnemy",
    "16 AddFriend AddFriendRequest | FriendID | FriendList",
    "17 AcceptFriend AcceptFriendRequest | FriendID | FriendList",
    "18 DeleteFriend DeleteFriendRequest | FriendID | FriendList",
    "19 ChangeFriendName ChangeFriendNameRequest | FriendName FriendID | FriendList",
    "20 GetFriendRobot - |  | ",
    "21 EnterFriend EnterFriendRequest |  | FriendList",
    "22 FightFriend FightFriendRequest | FriendID | RobotEnemy",
    "23 reserved - |  | ",
    "24 RefreshShop RefreshShopRequest | UserID | User ShopPartList ShopAIPartList ShopPlanList",
    "25 ExitShop ExitShopRequest |  | Bag ItemList",
    "26 ArenaCreate ArenaCreateRequest |  | User",
    "27 ArenaUpload ArenaUploadRequest | UserID ArenaName ArenaRobotRule FriendID | User Arena",
    "28 ArenaChallenge ArenaFightRequest | ArenaFightID | User RobotEnemy RobotEnemy2",
    "29 ArenaWin ArenaWinRequest | ArenaFightID UserID | User GetGold",
    "30 ArenaEnter ArenaEnterRequest |  | Arena ArenaEnemy ArenaList FriendList ArenaRankList",
    "31 ArenaGet ArenaGetRequest | UserID | User Arena GetGold GetGem",
    "32 ArenaReplay ArenaReplayRequest |  | Robot RobotEnemy RobotEnemy2",
    "33 AD ADRequest |  | User GetGem",
    "34 EnterChallenge EnterChallengeRequest | UserID | ChallengeRobot1 ChallengeRobot2 "
    "ChallengeRobot3 ChallengeUser ChallengeList",
    "35 ChallengeWin ChallengeWinRequest | RobotScore UserID | User ChallengeUser GetGem",
    "36 EnterHandbook EnterHandbookRequest |  | Handbook",
    "37 Reconnect ReconnectRequest | UserID | ",
    "38 AIDelete AIDeleteRequest | AIDeleteList UserID | Bag ItemList AIBuild Robot User",
    "39 BuyAllAIPart BuyAllAIPartRequest | BuyAIPartID | User",
    "40 ReconnectNew ReconnectRequest | UserID | ",
    "41 CopyRobotToDB CopyRobotToDBRequest |  | ",
    "42 BuyAllPart BuyPartRequest | UserID BuyPartID | User",
    "43 ResetRobotDBReview ResetRobotRequest |  | ",

};

// The whole parameter table: code, name, kind of value, the operations whose requests send it and
// those whose replies the client reads it from.
const char* const kParameterTable[] = {
    "0 Username String | Login Register | ",
    "1 Password String | Login Register | ",
    "2 Robot Json | Register UpdateBag GameWin AddRobot UpdateBasicRobot | Login GetBag EnterMake "
    "AIDelete ArenaReplay",
    "3 SubCode Unused |  | ",
    "4 OperationCode Unused |  | ",
    "5 RoleID Unused |  | ",
    "6 User Json |  | Login EnterShop BuyPart BuyAllPart BuyAIPart BuyPlan GameWin SkipEnemy "
    "RefreshShop ArenaCreate ArenaUpload ArenaChallenge ArenaWin ArenaGet AD ChallengeWin AIDelete "
    "BuyAllAIPart",
    "7 Bag Json | Register UpdateBag MakePlan | GetBag EnterMake ExitShop AIDelete",
    "8 ItemList Json | Register | GetBag EnterMake MakePlan ExitShop AIDelete",
    "9 ShopPartList Json |  | EnterShop RefreshShop",
    "10 ShopAIPartList Json |  | EnterShop RefreshShop BuyAIPart",
    "11 ShopPlanList Json |  | EnterShop RefreshShop BuyPlan",
    "12 BuyPartID Int | BuyPart BuyAllPart | ",
    "13 BuyAIPartID Int | BuyAIPart BuyAllAIPart | ",
    "14 BuyPlanID Int | BuyPlan | ",
    "15 MakePartID1 Int | MakePlan | ",
    "16 MakePartID2 Int | MakePlan | ",
    "17 MakePartID3 Int | MakePlan | ",
    "18 MakePlanID Int | MakePlan | ",
    "19 MakeRes Json | MakePlan | ",
    "20 BasicRobotID Int | UpdateBasicRobot | ",
    "21 RobotEnemy Json |  | Login GameWin SkipEnemy FightFriend ArenaChallenge ArenaReplay",
    "22 GetItem Json |  | GameWin",
    "23 GetGold Int |  | GameWin ArenaWin ArenaGet",
    "24 GetGem Int |  | GameWin EnterShop ArenaGet AD ChallengeWin",
    "25 RetryTime Int | GameWin | ",
    "26 Version Float | Login | ",
    "27 FriendID Int | AddFriend AcceptFriend DeleteFriend ChangeFriendName FightFriend "
    "ArenaUpload | ",
    "28 FriendList Json |  | AddFriend AcceptFriend DeleteFriend ChangeFriendName EnterFriend "
    "ArenaEnter",
    "29 FriendName String | ChangeFriendName | ",
    "30 FriendRobot Unused |  | ",
    "31 reserved Unused |  | ",
    "32 AIBuild Json | UpdateBag | GetBag AIDelete",
    "33 RefreshTime Json |  | Login EnterShop",
    "34 ArenaEnemy Json |  | ArenaEnter",
    "35 ArenaFriend Unused |  | ",
    "36 Arena Json |  | ArenaEnter ArenaUpload ArenaGet",
    "37 ArenaFightID Int | ArenaChallenge ArenaWin | ",
    "38 ArenaRobotRule Int | ArenaUpload | ",
    "39 ArenaList Json |  | ArenaEnter",
    "40 ArenaName String | ArenaUpload | ",
    "41 ChallengeUser Json |  | EnterChallenge ChallengeWin",
    "42 ChallengeList Json |  | EnterChallenge",
    "43 ChallengeRobot1 Json |  | EnterChallenge",
    "44 ChallengeRobot2 Json |  | EnterChallenge",
    "45 ChallengeRobot3 Json |  | EnterChallenge",
    "46 RobotScore Int | ChallengeWin | ",
    "47 Handbook Json |  | EnterHandbook",
    "48 AIDeleteList Json | AIDelete | ",
    "49 ShopAllAIPartList Json |  | EnterShop",
    "50 UserID Int | GetBag UpdateBag EnterShop BuyPart BuyAllPart EnterMake MakePlan GameWin "
    "SkipEnemy RefreshShop ArenaUpload ArenaWin ArenaGet EnterChallenge ChallengeWin Reconnect "
    "ReconnectNew AIDelete | ",
    "51 ArenaReplay Unused |  | ",
    "52 RobotEnemy2 Json |  | ArenaChallenge ArenaReplay",
    "53 GearBuild Json | UpdateBag | GetBag",
    "54 ShopAllPartList Json |  | EnterShop",
    "55 ArenaRankList Json |  | ArenaEnter",
    "56 RobotReviewData Int | GameWin | ",

};

// An empty list gives an empty string, which is why a literal row with nothing to read ends in a
// bar and a space.
std::string Join(const std::vector<std::string_view>& names) {
  std::string text;
  for (const std::string_view name : names) {
    if (!text.empty()) text += ' ';
    text += name;
  }
  return text;
}

// Keeps sends and reads in the order of the spec, so a reordered parameter list fails as well.
// Spacing is part of the comparison: with both lists empty, code 2 becomes "2 Default - |  | ",
// with two spaces between the bars and one at the end.
std::string OperationRow(int code) {
  const OperationSpec* op = FindOperation(static_cast<OperationCode>(code));
  // The text equals the literal row for 23, so a free number is compared like the others instead
  // of being skipped.
  if (!op) return fmt::format("{} reserved - |  | ", code);
  std::vector<std::string_view> sends;
  for (const ParameterCode sent : op->sends.items()) sends.push_back(NameOf(sent));
  std::vector<std::string_view> reads;
  for (const ReplyRead& read : op->reads.items()) reads.push_back(NameOf(read.code));
  return fmt::format("{} {} {} | {} | {}", code, op->name,
                     op->requestComponent.empty() ? "-" : op->requestComponent, Join(sends),
                     Join(reads));
}

// There is no default case, so a compiler that warns about unhandled enumerators will point here
// when ParameterValue grows. No literal row contains a question mark, so a value that falls
// through to the last return fails the comparison.
const char* KindName(ParameterValue value) {
  switch (value) {
    case ParameterValue::Int:
      return "Int";
    case ParameterValue::Float:
      return "Float";
    case ParameterValue::String:
      return "String";
    case ParameterValue::Json:
      return "Json";
    case ParameterValue::Unused:
      return "Unused";
  }
  return "?";
}

// Works backwards from the operations, noting the name of each one that sends or reads the
// parameter. No operation sends GetItem (22) and GameWin alone reads it, which gives "22 GetItem
// Json |  | GameWin". The two literal tables thus describe the same links from both ends, and a
// new send or read has to be entered in both.
std::string ParameterRow(int code) {
  const ParameterSpec* parameter = FindParameter(static_cast<ParameterCode>(code));
  if (!parameter) return fmt::format("{} reserved Unused |  | ", code);
  std::vector<std::string_view> sentBy;
  std::vector<std::string_view> readFrom;
  for (const OperationSpec& op : Operations()) {
    if (op.sends.contains(parameter->code)) sentBy.push_back(op.name);
    for (const ReplyRead& read : op.reads.items()) {
      if (read.code == parameter->code) readFrom.push_back(op.name);
    }
  }
  return fmt::format("{} {} {} | {} | {}", code, parameter->name, KindName(parameter->value),
                     Join(sentBy), Join(readFrom));
}

// The size check guards the indexing below. It also catches a comma lost between two rows, since
// adjacent string literals join into one and the count would fall to 43.
TEST(ProtocolTable, EveryOperationSendsAndReadsWhatTheTableSays) {
  ASSERT_EQ(std::size(kOperationTable), 44u);
  for (int code = 0; code < 44; ++code) EXPECT_EQ(OperationRow(code), kOperationTable[code]);
}

// A row's three columns; the operation lists sorted, since the table keeps its own order there.
std::vector<std::string> Columns(std::string_view row) {
  // For "3 SubCode Unused |  | " the first cut leaves " | " as the rest, the second finds its
  // separator at 0 and leaves nothing, and the third finds none and takes the empty rest. The
  // result is "3 SubCode Unused" and two empty strings. With a single space between the bars the
  // second separator would not be found.
  std::vector<std::string> columns;
  for (int column = 0; column < 3; ++column) {
    const std::size_t bar = row.find(" | ");
    std::string_view text = row.substr(0, bar);
    row = bar == std::string_view::npos ? std::string_view() : row.substr(bar + 3);
    std::vector<std::string> words;
    for (std::size_t at = 0; at < text.size();) {
      // At the last word find returns npos, which min turns into the text's length; at then passes
      // the end and the loop stops. The test below drops the empty words that doubled spaces would
      // make.
      const std::size_t space = std::min(text.find(' ', at), text.size());
      if (space > at) words.emplace_back(text.substr(at, space - at));
      at = space + 1;
    }
    // Column 0 holds code, name and kind, where position carries meaning, so it stays unsorted.
    if (column > 0) std::sort(words.begin(), words.end());
    std::string joined;
    for (const std::string& word : words) joined += (joined.empty() ? "" : " ") + word;
    columns.push_back(joined);
  }
  return columns;
}

// Sorting makes the order of operations irrelevant, while a missing, extra or repeated name still
// fails. The row for Robot (2) needs this: it puts GameWin (13) before AddRobot (3), which is not
// the order of their codes.
TEST(ProtocolTable, EveryParameterHasItsKindAndItsOperations) {
  ASSERT_EQ(std::size(kParameterTable), 57u);
  for (int code = 0; code < 57; ++code) {
    EXPECT_EQ(Columns(ParameterRow(code)), Columns(kParameterTable[code])) << code;
  }
}

// An empty readOn means that the reply is read whatever its return code; operations that read
// nothing are left out. EnterShop belongs here although its User and GetGem are missing after
// Success or Failed, so an empty readOn does not promise each listed parameter each time. The
// names must come in the order Operations() yields them.
TEST(ProtocolTable, TheRepliesReadWhateverTheirCodeAreExactlyTheEleven) {
  std::vector<std::string_view> always;
  for (const OperationSpec& op : Operations()) {
    if (op.readOn.empty() && !op.reads.empty()) always.push_back(op.name);
  }
  EXPECT_EQ(always,
            (std::vector<std::string_view>{"GetBag", "EnterShop", "EnterMake", "MakePlan",
                                           "SkipEnemy", "EnterFriend", "ExitShop", "EnterChallenge",
                                           "ChallengeWin", "EnterHandbook", "AIDelete"}));
}

// By the operation table, codes 7 and 42 both use BuyPartRequest, and 37 and 40 both use
// ReconnectRequest. These checks tie the two constants to those names, so a pair has to change its
// component together.
TEST(ProtocolTable, PairedCodesShareOneComponent) {
  EXPECT_EQ(FindOperation(OperationCode::BuyPart)->requestComponent,
            FindOperation(kBuyPartOperation)->requestComponent);
  EXPECT_EQ(FindOperation(OperationCode::Reconnect)->requestComponent,
            FindOperation(kReconnectOperation)->requestComponent);
}

}  // namespace
}  // namespace kestrom
