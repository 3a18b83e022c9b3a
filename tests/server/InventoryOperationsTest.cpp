/*
 * Exercises the operations that change a player's items, bag, currency and daily progress, and
 * checks what the server stored as well as what it replied. The fixture signs in two accounts, and
 * its helpers build requests from the rows currently in the store, so items have to be added
 * before the request that names them is built. Call adds the user id and passes the request to the
 * server. An arena fight or a challenge must be issued through game.inventory() before it can be
 * won. Refusals are checked by comparing snapshots of the account taken before and after the call.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ServerFixture.h"
#include "engine/core/Log.h"
#include "game/net/ParameterTool.h"
#include "game/records/JsonText.h"
#include "game/records/ProtocolTable.h"
#include "game/records/RecordCodec.h"
#include "server/BagCheck.h"
#include "server/GameServer.h"

namespace kestrom::server {
namespace {

std::uint8_t Key(ParameterCode code) {
  return static_cast<std::uint8_t>(code);
}

// Catalogue ids of the data set used below.
constexpr int kPlan4 = 3;   // two ArmGun and a Body_1 make an ArmMachineGun
// An id has meaning only together with its item kind: arm 2 is this gun, while body 0 is Body_1.
constexpr int kArmGun = 2;  // ArmGun
constexpr int kArmMachineGun = 7;
constexpr int kBody1 = 0;

// The account as the server keeps it, to show that a refusal changes nothing.
struct Snapshot {
  std::optional<User> user;
  std::optional<Robot> robot;
  std::optional<Bag> bag;
  std::vector<InventoryItemDB> items;
  std::vector<AIBuild> programs;
  // Compares member by member, and lists element by element, so even a change in row order counts
  // as a difference.
  friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

class OperationsTest : public ::testing::Test {
 protected:
  // The two ids are assigned in the body because SignIn needs game, which is built before them.
  // The numbers 1 and 2 used here are the connections that Call later maps back to these users.
  OperationsTest() : store(":memory:"), game(store, TestGameData(), TestSettings(), clock.Clock()) {
    user = SignIn(1, "pilot");
    other = SignIn(2, "other");
  }

  int SignIn(ConnectionId connection, const std::string& name) {
    ParameterDictionary p;
    p.Add(Key(ParameterCode::Username), name);
    p.Add(Key(ParameterCode::Password), std::string("pw"));
    // Copied before the version is added, because registration is sent without one. The codes 1
    // and 0 passed to Handle below are registration and login.
    ParameterDictionary r = p;
    r.Add(Key(ParameterCode::Robot), WriteRecord(Robot{}));
    r.Add(Key(ParameterCode::Bag), WriteRecord(Bag{}));
    r.Add(Key(ParameterCode::ItemList), std::string("[]"));
    EXPECT_EQ(game.Handle(connection, 1, r).code, ReturnCode::Success);
    p.Add(Key(ParameterCode::Version), 0.5f);
    EXPECT_EQ(game.Handle(connection, 0, p).code, ReturnCode::Success);
    return game.SessionUser(connection).value_or(0);
  }

  // Takes its own copy of the dictionary, so the id set here does not reach the caller's, and a
  // test can pass {} when an operation needs nothing else. Connection 1 sends the id of user; any
  // other number sends that of other.
  Reply Call(OperationCode code, ParameterDictionary p, ConnectionId connection = 1) {
    p.Set(Key(ParameterCode::UserID), std::int32_t{connection == 1 ? user : other});
    return game.Handle(connection, static_cast<std::uint8_t>(code), p);
  }

  Snapshot Take(int id) {
    return {store.LoadUser(id), store.LoadRobot(id), store.LoadBag(id), store.LoadItems(id),
            game.inventory().LoadAIBuilds(id)};
  }

  // Puts a row into the account without going through an operation. The leading 0 is not the final
  // id: the value returned is the ID under which the row is stored, or 0 if it was not added.
  // Requests name items by this row id, not by the catalogue id.
  int AddItem(int owner, InventoryTypeCode kind, int catalogueId) {
    return game.inventory()
        .AddItem(owner, InventoryItemDB{0, static_cast<int>(kind), catalogueId, false, {}})
        .value_or(0);
  }

  // The stored robot and bag as an update sends them.
  ParameterDictionary Update(const Robot& robot, const Bag& bag, std::vector<AIBuild> programs = {},
                             std::vector<GearBuild> gears = {}) {
    // Robot and bag have to describe the same parts, or the server refuses the update. Builds that
    // are not given are sent as empty lists, not left out.
    ParameterDictionary p;
    p.Add(Key(ParameterCode::Robot), WriteRecord(robot));
    p.Add(Key(ParameterCode::Bag), WriteRecord(bag));
    p.Add(Key(ParameterCode::AIBuild), WriteList(std::span<const AIBuild>(programs)));
    p.Add(Key(ParameterCode::GearBuild), WriteList(std::span<const GearBuild>(gears)));
    return p;
  }

  // Row ids of one complete set for kPlan4, as returned by AddItem.
  struct Making {
    int plan = 0;
    int gun1 = 0;
    int gun2 = 0;
    int body = 0;
  };
  Making SeedMaking() {
    // A braced list is evaluated from left to right, so the rows are added in the order plan, gun,
    // gun, body.
    return {AddItem(user, InventoryTypeCode::Plan, kPlan4),
            AddItem(user, InventoryTypeCode::Arm, kArmGun),
            AddItem(user, InventoryTypeCode::Arm, kArmGun),
            AddItem(user, InventoryTypeCode::Body, kBody1)};
  }
  // The parts go in the plan's order, two guns and then the body. The result is only the client's
  // claim: the server compares it with the plan, and a resultId of 6 is refused.
  ParameterDictionary Make(int p1, int p2, int p3, int plan, int resultId = kArmMachineGun) {
    ParameterDictionary p;
    p.Add(Key(ParameterCode::MakePartID1), std::int32_t{p1});
    p.Add(Key(ParameterCode::MakePartID2), std::int32_t{p2});
    p.Add(Key(ParameterCode::MakePartID3), std::int32_t{p3});
    p.Add(Key(ParameterCode::MakePlanID), std::int32_t{plan});
    p.Add(Key(ParameterCode::MakeRes),
          WriteRecord(
              InventoryItemDB{0, static_cast<int>(InventoryTypeCode::Arm), resultId, false, {}}));
    // The new parts sit after the starter's, so the equipped positions do not move.
    p.Add(Key(ParameterCode::Bag), WriteRecord(*store.LoadBag(user)));
    return p;
  }
  // A review of 0 or 1 is accepted and 2 is refused; the retry count may not be negative.
  ParameterDictionary Win(int review = 0, int retry = 0) {
    ParameterDictionary p;
    p.Add(Key(ParameterCode::Robot), WriteRecord(*store.LoadRobot(user)));
    p.Add(Key(ParameterCode::RetryTime), std::int32_t{retry});
    p.Add(Key(ParameterCode::RobotReviewData), std::int32_t{review});
    return p;
  }
  static ParameterDictionary One(ParameterCode code, int value) {
    ParameterDictionary p;
    p.Add(Key(code), std::int32_t{value});
    return p;
  }
  // Takes the list as raw JSON text, such as "[12]" for row 12, so that a test can also send the
  // same id twice.
  ParameterDictionary Delete(const std::string& list) {
    ParameterDictionary p;
    p.Add(Key(ParameterCode::AIDeleteList), list);
    return p;
  }

  // Every parameter the client's handler takes on that code, and no other.
  static void ExpectConforms(OperationCode code, const Reply& reply) {
    // The wanted set follows from the reply's own code, so this checks only that the contents fit
    // the code. Whether it is the right code is for the caller to check. It works for refusals
    // too, some of which carry parameters.
    const auto wanted = RepliedParameters(*FindOperation(code), reply.code);
    std::vector<ParameterCode> expected(wanted.items().begin(), wanted.items().end());
    std::sort(expected.begin(), expected.end());
    std::vector<ParameterCode> carried;
    for (const auto& [key, value] : reply.parameters) {
      const auto parameter = ParameterCodeFromWire(key);
      ASSERT_TRUE(parameter);
      carried.push_back(*parameter);
      if (FindParameter(*parameter)->value == ParameterValue::Json) {
        EXPECT_TRUE(ParseJsonText(*reply.parameters.GetString(key), "reply"));
      }
    }
    EXPECT_EQ(carried, expected) << NameOf(code) << " " << NameOf(reply.code);
  }

  // Read from the store on each call, so a value saved before a request can serve as the starting
  // amount.
  int Gold() { return store.LoadUser(user)->Gold; }
  int Gems() { return store.LoadUser(user)->Gem; }

  // The clock and the store come before game because its constructor uses both.
  ManualClock clock;
  AccountStore store;
  GameServer game;
  int user = 0;
  int other = 0;
};

TEST_F(OperationsTest, TheBagIsWhatRegistrationStoredAndAnUpdateKeepsWhatItWasSent) {
  const Reply bag = Call(OperationCode::GetBag, {});
  ASSERT_EQ(bag.code, ReturnCode::Success);
  ExpectConforms(OperationCode::GetBag, bag);
  const Reply making = Call(OperationCode::EnterMake, {});
  ASSERT_EQ(making.code, ReturnCode::Success);
  ExpectConforms(OperationCode::EnterMake, making);
  const Reply skip = Call(OperationCode::SkipEnemy, {});
  ASSERT_EQ(skip.code, ReturnCode::Success);
  ExpectConforms(OperationCode::SkipEnemy, skip);
  const auto items =
      ReadList<InventoryItemDB>(*bag.parameters.GetString(Key(ParameterCode::ItemList)));
  ASSERT_TRUE(items);
  // Registration sent an empty item list, yet the account holds the starter items.
  EXPECT_EQ(items.value().size(), TestGameData().starter.items.size());
  EXPECT_EQ(ReadRecord<Bag>(*bag.parameters.GetString(Key(ParameterCode::Bag))).value().program,
            TestGameData().starter.bag.program);

  AIBuild program;
  program.Name = std::nullopt;  // read as empty
  GearBuild gear;
  // Five characters, though 15 bytes in UTF-8. It is accepted while a name of six such characters
  // is refused, so the limit counts characters and not bytes.
  gear.Name = std::string("五个字名字");
  const Reply update =
      Call(OperationCode::UpdateBag,
           Update(*store.LoadRobot(user), *store.LoadBag(user), {program}, {gear}));
  ASSERT_EQ(update.code, ReturnCode::Success);
  ExpectConforms(OperationCode::UpdateBag, update);
  ASSERT_EQ(game.inventory().LoadAIBuilds(user).size(), 1u);
  EXPECT_EQ(game.inventory().LoadAIBuilds(user)[0].Name, std::optional<std::string>(""));
  EXPECT_EQ(game.inventory().LoadGearBuilds(user)[0].Name, gear.Name);
  // The score is the server's own.
  EXPECT_GT(store.LoadRobot(user)->Score, 0);
  // If cards, Then cards and arms may lie spare; a row of any other kind must be marked as
  // equipped after the update.
  for (const InventoryItemDB& row : store.LoadItems(user)) {
    EXPECT_TRUE(row.IsEquipped ||
                row.InventoryType == static_cast<int>(InventoryTypeCode::IfCard) ||
                row.InventoryType == static_cast<int>(InventoryTypeCode::ThenCard) ||
                row.InventoryType == static_cast<int>(InventoryTypeCode::Arm))
        << "every starter part is equipped";
  }
}

TEST_F(OperationsTest, APlanWithTwoOfOnePartMakesItsResultAndStays) {
  const Making m = SeedMaking();
  const Reply reply = Call(OperationCode::MakePlan, Make(m.gun1, m.gun2, m.body, m.plan));
  ASSERT_EQ(reply.code, ReturnCode::Success);
  ExpectConforms(OperationCode::MakePlan, reply);
  const auto items = store.LoadItems(user);
  // Looks for the row id, since both guns have the same catalogue id and could not be told apart
  // by it.
  auto has = [&](int row) {
    return std::any_of(items.begin(), items.end(),
                       [&](const InventoryItemDB& i) { return i.ID == row; });
  };
  EXPECT_TRUE(has(m.plan));
  EXPECT_FALSE(has(m.gun1));
  EXPECT_FALSE(has(m.gun2));
  EXPECT_FALSE(has(m.body));
  // Relies on LoadItems listing the newly made item last.
  EXPECT_EQ(items.back().InventoryID, kArmMachineGun);
  EXPECT_EQ(items.back().InventoryType, static_cast<int>(InventoryTypeCode::Arm));
}

TEST_F(OperationsTest, ACardDeletionMovesThePlacedCardsAfterItDown) {
  // A spare If-card before the placed ones would be the first row; add two and place the
  // second spare's neighbour arrangement by deleting the first starter card that is unplaced.
  const int spare = AddItem(user, InventoryTypeCode::IfCard, 5);
  const int placedAfter = AddItem(user, InventoryTypeCode::IfCard, 6);
  Bag bag = *store.LoadBag(user);
  Robot robot = *store.LoadRobot(user);
  const int ifCount =
      static_cast<int>(RowsOfKind(store.LoadItems(user), InventoryTypeCode::IfCard).size());
  // The bag names a card by its position among the rows of its kind, not by row id. With six If
  // rows the placed card is at 5 and the spare at 4; once the spare is deleted, the placed card is
  // at 4, which is ifCount - 2.
  bag.program[2].IfId = ifCount - 1;  // the last If row
  // The robot must name the same card that the bag points to, or the update is refused.
  robot.program[2].If = TestGameData().catalogue->FindIf(6)->attachment;
  ASSERT_EQ(Call(OperationCode::UpdateBag, Update(robot, bag)).code, ReturnCode::Success);
  (void)placedAfter;
  const Reply reply = Call(OperationCode::AIDelete, Delete("[" + std::to_string(spare) + "]"));
  ASSERT_EQ(reply.code, ReturnCode::Success);
  ExpectConforms(OperationCode::AIDelete, reply);
  EXPECT_EQ(store.LoadBag(user)->program[2].IfId, ifCount - 2);
  // The card in slot 0 comes before the spare, so its position must not move.
  EXPECT_EQ(store.LoadBag(user)->program[0].IfId, bag.program[0].IfId);
  // The bag still names the robot.
  std::string problem;
  EXPECT_TRUE(CheckRobotAgainstBag(*store.LoadRobot(user), *store.LoadBag(user),
                                   store.LoadItems(user), *TestGameData().catalogue, &problem))
      << problem;
}

TEST_F(OperationsTest, RefusalsChangeNothing) {
  const Making m = SeedMaking();
  const int foreign = AddItem(other, InventoryTypeCode::Arm, kArmGun);
  const int foreignCard = AddItem(other, InventoryTypeCode::IfCard, 0);
  // This card is not placed, so in the case that lists it twice the repetition is the reason for
  // the refusal.
  const int spareCard = AddItem(user, InventoryTypeCode::IfCard, 3);
  const auto items = store.LoadItems(user);
  const Bag bag = *store.LoadBag(user);
  // BodyId is a position among the body rows, while a request needs a row id, so the position is
  // looked up and turned into the row's ID. The placed card below is found in the same way.
  const int equippedBody =
      RowsOfKind(items, InventoryTypeCode::Body)[static_cast<std::size_t>(bag.BodyId)].ID;
  const int placedCard =
      RowsOfKind(items, InventoryTypeCode::IfCard)[static_cast<std::size_t>(bag.program[0].IfId)]
          .ID;
  // With a challenge open, the wrong score in the table is refused for the score and not because
  // there is nothing to win.
  game.inventory().IssueChallenge(user, Challenge{});
  ASSERT_EQ(Call(OperationCode::ChallengeWin, One(ParameterCode::RobotScore, 1)).code,
            ReturnCode::Failed);  // a wrong score pays nothing and leaves the challenge open

  Robot notOwned = *store.LoadRobot(user);
  notOwned.Body = "Body_3";
  Bag outside = bag;
  // Past the end of the leg rows, so it points to no item.
  outside.LegId = 9;
  struct Case {
    const char* what;
    OperationCode code;
    ParameterDictionary parameters;
  };
  // The cases share the rows seeded above, which works because a refusal leaves them in place. A
  // request that wrongly went through could therefore also upset the cases after it.
  const Case cases[] = {
      {"a robot not of the user's items", OperationCode::UpdateBag, Update(notOwned, bag)},
      {"a bag position past the items", OperationCode::UpdateBag,
       Update(*store.LoadRobot(user), outside)},
      {"six builds", OperationCode::UpdateBag,
       Update(*store.LoadRobot(user), bag, std::vector<AIBuild>(6))},
      {"a build name of six characters", OperationCode::UpdateBag,
       Update(*store.LoadRobot(user), bag, {}, {GearBuild{0, "六个字的名字", 0, 0, 0, 0, 0, 0}})},
      {"a foreign row id", OperationCode::MakePlan, Make(foreign, m.gun2, m.body, m.plan)},
      {"a foreign plan", OperationCode::MakePlan, Make(m.gun1, m.gun2, m.body, foreign)},
      {"a wrong MakeRes", OperationCode::MakePlan, Make(m.gun1, m.gun2, m.body, m.plan, 6)},
      {"an equipped material", OperationCode::MakePlan, Make(m.gun1, m.gun2, equippedBody, m.plan)},
      {"a material named twice", OperationCode::MakePlan, Make(m.gun1, m.gun1, m.body, m.plan)},
      {"a foreign card", OperationCode::AIDelete, Delete("[" + std::to_string(foreignCard) + "]")},
      {"a placed card", OperationCode::AIDelete, Delete("[" + std::to_string(placedCard) + "]")},
      {"a card twice", OperationCode::AIDelete,
       Delete("[" + std::to_string(spareCard) + "," + std::to_string(spareCard) + "]")},
      {"a review of 2", OperationCode::GameWin, Win(2)},
      {"a retry count below 0", OperationCode::GameWin, Win(0, -1)},
      {"an arena fight never issued", OperationCode::ArenaWin, One(ParameterCode::ArenaFightID, 4)},
      {"a wrong challenge score", OperationCode::ChallengeWin, One(ParameterCode::RobotScore, 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Taken anew for each case, so a change is reported against the case that caused it.
    const Snapshot before = Take(user);
    engine::LogCapture log;
    const Reply reply = Call(c.code, c.parameters);
    EXPECT_EQ(reply.code, ReturnCode::Failed);
    ExpectConforms(c.code, reply);
    EXPECT_EQ(Take(user), before);
    EXPECT_TRUE(log.Contains("refused", engine::LogLevel::Warning));
  }
}

TEST_F(OperationsTest, EachIssuedArenaFightAndChallengePaysOnce) {
  std::string entry = "entry-1";
  // The lambda captures entry by reference, so assigning a new text later changes the stamp the
  // server sees. The win is paid only while this stamp equals the one the fight was issued with.
  game.arenaEntryStamp = [&](int arenaId) -> std::optional<std::string> {
    if (arenaId != 4) return std::nullopt;
    return entry;
  };
  game.inventory().IssueArenaFight(user, 4, entry);
  const int gold = Gold();
  const Reply paid = Call(OperationCode::ArenaWin, One(ParameterCode::ArenaFightID, 4));
  ASSERT_EQ(paid.code, ReturnCode::Success);
  ExpectConforms(OperationCode::ArenaWin, paid);
  EXPECT_EQ(Gold(), gold + TestGameData().rewards.arenaWinGold);
  const Snapshot after = Take(user);
  // Payment closes the fight, so the same claim is refused the second time and the account stays
  // as it was.
  EXPECT_EQ(Call(OperationCode::ArenaWin, One(ParameterCode::ArenaFightID, 4)).code,
            ReturnCode::Failed);
  EXPECT_EQ(Take(user), after);

  // An entry replaced since the fight was issued: asked to update, unpaid, and closed.
  game.inventory().IssueArenaFight(user, 4, entry);
  entry = "entry-2";
  const Reply stale = Call(OperationCode::ArenaWin, One(ParameterCode::ArenaFightID, 4));
  EXPECT_EQ(stale.code, ReturnCode::NeedUpdate);
  ExpectConforms(OperationCode::ArenaWin, stale);
  EXPECT_EQ(Take(user), after);
  EXPECT_EQ(Call(OperationCode::ArenaWin, One(ParameterCode::ArenaFightID, 4)).code,
            ReturnCode::Failed);

  const int score = store.LoadRobot(user)->Score;
  (void)score;
  Challenge standing;
  standing.UserID = user;
  game.inventory().IssueChallenge(user, standing);
  // The score that wins is the catalogue's score for the parts in the stored bag, so it is worked
  // out here from the same data instead of being written as a number.
  const int own = TestGameData().catalogue->RobotScore(
      ResolveBag(*store.LoadBag(user), store.LoadItems(user), *TestGameData().catalogue, nullptr)
          ->parts);
  const int gems = Gems();
  const Reply won = Call(OperationCode::ChallengeWin, One(ParameterCode::RobotScore, own));
  ASSERT_EQ(won.code, ReturnCode::Success);
  ExpectConforms(OperationCode::ChallengeWin, won);
  EXPECT_EQ(Gems(), gems + TestGameData().rewards.challengeWinGems);
  const Snapshot challenged = Take(user);
  const Reply again = Call(OperationCode::ChallengeWin, One(ParameterCode::RobotScore, own));
  EXPECT_EQ(again.code, ReturnCode::Failed);
  ExpectConforms(OperationCode::ChallengeWin, again);
  EXPECT_EQ(Take(user), challenged);
  // Even a refused challenge win carries GetGem, and it must be 0.
  EXPECT_EQ(DictTool::GetValue(again.parameters, ParameterCode::GetGem).value(), 0);
}

TEST_F(OperationsTest, TenStoryWinsADayThenTodayDoneThenRefusals) {
  const auto& rewards = TestGameData().rewards;
  // The stage number is sent as the retry count as well, so counts from 1 to 9 are all accepted.
  for (int stage = 1; stage <= 9; ++stage) {
    SCOPED_TRACE(stage);
    const Reply reply = Call(OperationCode::GameWin, Win(1, stage));
    const StageReward& reward = *rewards.Stage(stage);
    // An item takes precedence over gems, and gems over gold: a stage that gives both an item and
    // gems answers GetItem.
    const ReturnCode expected = reward.item   ? ReturnCode::GetItem
                                : reward.gems ? ReturnCode::GetGem
                                              : ReturnCode::GetGold;
    ASSERT_EQ(reply.code, expected);
    ExpectConforms(OperationCode::GameWin, reply);
    // The counter names the next enemy, so it is 2 after the first win and 10 after the ninth.
    EXPECT_EQ(store.LoadUser(user)->EnemyTodayNum, stage + 1);
  }
  const int gems = Gems();
  const int progress = store.LoadUser(user)->RefreshTimes;
  // The tenth win ends the day: it pays the extra gems, adds one to RefreshTimes and leaves the
  // counter at 11.
  const Reply tenth = Call(OperationCode::GameWin, Win());
  ASSERT_EQ(tenth.code, ReturnCode::TodayDone);
  ExpectConforms(OperationCode::GameWin, tenth);
  EXPECT_EQ(Gems(), gems + rewards.todayDoneGems);
  EXPECT_EQ(store.LoadUser(user)->RefreshTimes, progress + 1);
  EXPECT_EQ(store.LoadUser(user)->EnemyTodayNum, 11);

  // With the counter at 11, neither a win nor a skip is accepted until the date changes.
  const Snapshot done = Take(user);
  EXPECT_EQ(Call(OperationCode::GameWin, Win()).code, ReturnCode::Failed);
  const Reply skip = Call(OperationCode::SkipEnemy, {});
  EXPECT_EQ(skip.code, ReturnCode::Failed);
  ExpectConforms(OperationCode::SkipEnemy, skip);
  EXPECT_EQ(Take(user), done);

  // The next day starts again at the first enemy.
  clock.date.day += 1;
  const Reply next = Call(OperationCode::SkipEnemy, {});
  EXPECT_EQ(next.code, ReturnCode::Success);
  // The counter went back to 1 for the new day and the skip moved it to 2; without that reset the
  // skip would have been refused as before.
  EXPECT_EQ(store.LoadUser(user)->EnemyTodayNum, 2);
}

}  // namespace
}  // namespace kestrom::server
