/*
 * Drives the client's bag, making, deletion, story, arena and challenge requests against a server
 * whose game, store, clockwork of faults and list of arrivals the tests can reach directly. A test
 * signs in, prepares state on the server side, on the client side or on both, sends a request and
 * waits for the loading overlay or an arrival. It then compares what the client shows and holds
 * with what the store holds. The two sides keep separate copies of the user, so a change made to
 * one is not seen by the other until a reply carries it. Faults are queued before the request
 * whose reply they alter.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ClientServerFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/UILabel.h"
#include "game/garage/AIDeleteManager.h"
#include "game/net/AIDeleteRequest.h"
#include "game/net/ArenaWinRequest.h"
#include "game/net/BagRequest.h"
#include "game/net/BagUpdateRequest.h"
#include "game/net/ChallengeWinRequest.h"
#include "game/net/EnterMakeRequest.h"
#include "game/net/MakePartRequest.h"
#include "game/net/SkipRequest.h"
#include "game/net/WinRequest.h"
#include "game/records/BagManager.h"
#include "game/records/JsonText.h"
#include "game/records/ProtocolTable.h"
#include "game/records/RecordCodec.h"
#include "game/shell/ShellObjects.h"
#include "game/shell/UIGetRewardManager.h"
#include "game/shell/UIPlanManager.h"
#include "server/BagCheck.h"

namespace kestrom::server {
namespace {

// These are catalogue ids, handed to AddItem as its second argument. The numbers in the names run
// one ahead of the ids: kPlan4 is 3 and kBody1 is 0.
constexpr int kPlan4 = 3;  // two ArmGun and a Body_1 make an ArmMachineGun
constexpr int kArmGun = 2;
constexpr int kBody1 = 0;

// Helpers that read both ends of the link. Stored, SetStored, AddItem and OwnScore work on the
// server's records, while Bag, Text and Popup look at the client. They expect a signed-in account,
// so each test starts with RegisterAndLogin.
class ServerLinkTwoTest : public ClientServerTest {
 protected:
  template <typename T>
  T* Find() {
    return world->FindComponent<T>();
  }
  BagManager* Bag() { return Find<BagManager>(); }
  // Gives 0 while nobody is signed in, which the store helpers below do not check for.
  int UserId() { return players->user ? players->user->ID : 0; }
  // Returns a copy, so editing the result changes nothing in the store; SetStored writes a change
  // back. The account must exist, as the result is dereferenced unchecked.
  User Stored() { return *store.LoadUser(UserId()); }
  // Leaves the client's players->user as it was. A test that needs both sides to agree makes the
  // same change there too. A failed save ends this helper but not the test that called it.
  void SetStored(const std::function<void(User&)>& change) {
    User u = Stored();
    change(u);
    ASSERT_TRUE(store.SaveUser(u));
  }
  // Returns the new row's id, not the catalogue id, and 0 if the row was not added. The client
  // learns of the row only when a later reply brings the bag.
  int AddItem(InventoryTypeCode kind, int catalogueId) {
    return server.game()
        .inventory()
        .AddItem(UserId(), InventoryItemDB{0, static_cast<int>(kind), catalogueId, false, {}})
        .value_or(0);
  }
  // True at once when no overlay is up, so call it after the request that raises the overlay.
  // False means the overlay was still up when the waiting ended.
  bool Done() {
    return SettleUntil([&] { return !Shown(shell->UI_Loading); });
  }
  // Runs `request` and waits for its reply; the arrival it made.
  const Arrival* Run(Request& request) {
    // Counted before sending, so an arrival left from an earlier request cannot pass for this one.
    const std::size_t before = server.arrivals().size();
    request.DefaultRequest();
    if (!SettleUntil([&] { return server.arrivals().size() > before; })) return nullptr;
    // The result is dropped on purpose of the return value: a non-null arrival says that the
    // request reached the server, not that the overlay has gone. A test that cares checks
    // UI_Loading itself.
    Done();
    return &server.arrivals().back();
  }
  // A missing object or a missing label component reads as an empty string, the same as a blank
  // label.
  std::string Text(const engine::ObjectHandle& label) {
    const engine::Object* o = label.get();
    auto* l = o ? o->GetComponent<engine::ui::UILabel>() : nullptr;
    return l ? l->text() : std::string();
  }
  UIGetRewardManager& Popup() {
    return *shell->UI_GetReward.get()->GetComponent<UIGetRewardManager>();
  }
  // Resolves the stored bag against the stored items and scores the parts found. It gives -1 when
  // the bag does not resolve.
  int OwnScore() {
    const DataBase& catalogue = *TestGameData().catalogue;
    auto contents =
        ResolveBag(*store.LoadBag(UserId()), store.LoadItems(UserId()), catalogue, nullptr);
    return contents ? catalogue.RobotScore(contents->parts) : -1;
  }
};

// Each request sends exactly its sends column, each parameter in the table's kind.
void ExpectSendsItsColumn(const Arrival& arrival) {
  // Both lookups are dereferenced unchecked, so the arrival must carry an operation code the table
  // knows.
  const OperationSpec& spec = *FindOperation(*OperationCodeFromWire(arrival.operationCode));
  std::vector<ParameterCode> sent;
  for (const auto& [key, value] : arrival.parameters) {
    const auto parameter = ParameterCodeFromWire(key);
    ASSERT_TRUE(parameter);
    sent.push_back(*parameter);
    switch (FindParameter(*parameter)->value) {
      case ParameterValue::Int:
        EXPECT_TRUE(std::holds_alternative<std::int32_t>(value)) << NameOf(*parameter);
        break;
      case ParameterValue::Json:
        // An assertion rather than an expectation, because std::get on the next line throws if the
        // value is not a string.
        ASSERT_TRUE(std::holds_alternative<std::string>(value)) << NameOf(*parameter);
        EXPECT_TRUE(ParseJsonText(std::get<std::string>(value), "sent")) << NameOf(*parameter);
        break;
      default:
        ADD_FAILURE() << NameOf(*parameter) << " is not sent by these operations";
    }
  }
  std::vector<ParameterCode> column(spec.sends.items().begin(), spec.sends.items().end());
  // Only the column is sorted. The sent codes stay in the order the parameters are iterated, so
  // the comparison needs that order to be ascending by code. A missing, extra or repeated
  // parameter makes the two lists differ.
  std::sort(column.begin(), column.end());
  EXPECT_EQ(sent, column) << spec.name;
}

TEST_F(ServerLinkTwoTest, EachRequestSendsItsColumnAndSignedOutOnlyTheChallengeWinGoes) {
  ASSERT_TRUE(RegisterAndLogin("pilot", "pw"));
  // Two ids, so that the check on the sent text below covers the separator and the brackets as
  // well as the numbers.
  Find<AIDeleteManager>()->deleteList = {12, 40};
  Find<ArenaWinRequest>()->arenaID = 4;
  std::vector<Request*> requests = {
      Find<BagRequest>(),      Find<BagUpdateRequest>(), Find<EnterMakeRequest>(),
      Find<MakePartRequest>(), Find<AIDeleteRequest>(),  Find<WinRequest>(),
      Find<SkipRequest>(),     Find<ArenaWinRequest>(),  Find<ChallengeWinRequest>()};
  for (Request* request : requests) {
    ASSERT_TRUE(request);
    SCOPED_TRACE(request->typeName());
    const std::size_t before = server.arrivals().size();
    request->DefaultRequest();
    EXPECT_TRUE(Shown(shell->UI_Loading));
    ASSERT_TRUE(SettleUntil([&] { return server.arrivals().size() > before; }));
    EXPECT_EQ(server.arrivals().back().operationCode, request->OpCode);
    ExpectSendsItsColumn(server.arrivals().back());
    // Without this wait the overlay of one request could still be up when the next is sent, and
    // the check that the next one raises it would prove nothing.
    ASSERT_TRUE(Done());
  }
  const Arrival* deletion = nullptr;
  for (const Arrival& a : server.arrivals()) {
    if (a.operationCode == static_cast<int>(OperationCode::AIDelete)) deletion = &a;
  }
  ASSERT_TRUE(deletion);
  EXPECT_EQ(deletion->parameters.GetString(static_cast<std::uint8_t>(ParameterCode::AIDeleteList)),
            "[12,40]");
  // The account has saved no programs, so the replies must leave each slot at ID 0.
  for (const DataAIBuild& slot : Bag()->aiBuild) EXPECT_EQ(slot.ID, 0);

  // Only the client's flag is cleared. From here each request but the challenge win must stop
  // before it raises the overlay or sends anything.
  shell->isPeerHasUser = false;
  for (Request* request : requests) {
    SCOPED_TRACE(request->typeName());
    const std::size_t before = server.arrivals().size();
    request->DefaultRequest();
    const bool goes = request == Find<ChallengeWinRequest>();
    EXPECT_EQ(Shown(shell->UI_Loading), goes);
    if (goes) {
      ASSERT_TRUE(SettleUntil([&] { return server.arrivals().size() > before; }));
      ASSERT_TRUE(Done());
    } else {
      // Gives a request sent by mistake time to arrive before the count is compared.
      Advance(0.1);
      EXPECT_EQ(server.arrivals().size(), before);
    }
  }
}

TEST_F(ServerLinkTwoTest, EachStoryWinCodeStoresAndShowsWhatItCarries) {
  ASSERT_TRUE(RegisterAndLogin("pilot", "pw"));
  auto* win = Find<WinRequest>();
  const auto& rewards = TestGameData().rewards;
  struct Case {
    const char* what;
    int stage;                          // the account's count before the win
    std::optional<std::int16_t> other;  // the fault's return code instead of the real one
    const char* face;                   // the popup face shown; null: no popup
    bool moneyRedrawn;
    bool nextEnemy;
  };
  // Each row is one win at the given count. At 1 the gold face shows and a new enemy is loaded; at
  // 10 gems are still paid but slot 1 stays empty; at 11 nothing is shown or paid. The Success row
  // repeats count 2 with return code 0 and must look the same as GetItem.
  const Case cases[] = {
      {"GetGold", 1, std::nullopt, "gold", true, true},
      {"GetItem", 2, std::nullopt, "part or card", false, true},
      {"Success", 2, 0, "part or card", false, true},
      {"GetGem", 4, std::nullopt, "gem", true, true},
      {"TodayDone", 10, std::nullopt, "gem", true, false},
      {"Failed", 11, std::nullopt, nullptr, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetStored([&](User& u) { u.EnemyTodayNum = c.stage; });
    // SetStored reaches only the server, so the client's count is set by hand to match.
    players->user->EnemyTodayNum = c.stage;
    shell->CloseGetUI();
    // Slot 1 is emptied and the gold label overwritten with a marker, so a new enemy or a changed
    // text can come only from this win.
    players->SetSlot(1, nullptr);
    SetLabelText(players->goldLabel, "?");
    if (c.other) {
      Fault fault{FaultKind::OtherReturnCode};
      fault.returnCode = *c.other;
      // Meant for this row's single request: the rows after it expect the real return codes again.
      server.faults().Add(OperationCode::GameWin, fault);
    }
    ASSERT_TRUE(Run(*win));
    EXPECT_FALSE(Shown(shell->UI_Loading));
    EXPECT_EQ(Shown(shell->UI_GetReward), c.face != nullptr);
    EXPECT_EQ(players->Slot(1) != nullptr, c.nextEnemy);
    EXPECT_EQ(Text(players->goldLabel) != "?", c.moneyRedrawn);
    if (!c.face) continue;
    const std::string face = c.face;
    if (face == "gold") {
      EXPECT_TRUE(Shown(Popup().gold));
      EXPECT_EQ(Text(Popup().goldNum), std::to_string(rewards.Stage(1)->gold));
    } else if (face == "gem") {
      EXPECT_TRUE(Shown(Popup().gem));
    } else {
      // Whether the stage pays a part or a card depends on the game's data, so either face will
      // do.
      EXPECT_TRUE(Shown(Popup().itemGetPart) || Shown(Popup().itemGetAI));
    }
    EXPECT_EQ(players->user->Gold, Stored().Gold);
    EXPECT_EQ(players->user->Gem, Stored().Gem);
  }
}

TEST_F(ServerLinkTwoTest, AnArenaWinWhoseEntryChangedShowsTheUpdateLabelAndNoGold) {
  ASSERT_TRUE(RegisterAndLogin("pilot", "pw"));
  server.game().arenaEntryStamp = [](int) -> std::optional<std::string> { return "now"; };
  // The fight is issued for entry 4 with the stamp "then", while the entry now answers "now". The
  // two differ, so the win must bring the update label and leave the stored gold alone. The id has
  // to match arenaID below.
  server.game().inventory().IssueArenaFight(UserId(), 4, "then");
  auto* request = Find<ArenaWinRequest>();
  request->arenaID = 4;
  const int gold = Stored().Gold;
  ASSERT_TRUE(Run(*request));
  EXPECT_TRUE(Shown(shell->UI_GetReward));
  EXPECT_TRUE(Shown(Popup().labelArenaNeedUpdate));
  EXPECT_FALSE(Shown(Popup().gold));
  EXPECT_EQ(Stored().Gold, gold);
}

TEST_F(ServerLinkTwoTest, TheBagSwitchOpensItsScreenAndTheDeletionScreenOpensWhateverTheCode) {
  ASSERT_TRUE(RegisterAndLogin("pilot", "pw"));
  shell->EnterUIWeaponRequest();
  ASSERT_TRUE(Done());
  EXPECT_TRUE(Shown(shell->UI_weapon));
  shell->ExitUIWeaponRequest();
  ASSERT_TRUE(Done());
  EXPECT_TRUE(Shown(shell->UI_main_menu));
  shell->EnterUIAIRequest();
  ASSERT_TRUE(Done());
  EXPECT_TRUE(Shown(shell->UI_AI));
  Fault refused{FaultKind::OtherReturnCode};
  refused.returnCode = 1;
  // With this code on the bag update, the deletion screen must still open and the AI screen close.
  server.faults().Add(OperationCode::UpdateBag, refused);
  shell->EnterUIAIDeleteRequest();
  ASSERT_TRUE(Done());
  EXPECT_TRUE(Shown(shell->UI_AIDelete));
  EXPECT_FALSE(Shown(shell->UI_AI));

  // A refused bag opens nothing and says so, with the records reloaded all the same.
  shell->ExitAIDelete();
  server.faults().Add(OperationCode::GetBag, refused);
  // Emptied first, so that entries found afterwards must have come with the refused reply.
  Bag()->BagIf.clear();
  shell->EnterUIWeaponRequest();
  ASSERT_TRUE(Done());
  EXPECT_FALSE(Shown(shell->UI_weapon));
  EXPECT_EQ(Text(shell->infoLabel), "未能取得道具信息");
  EXPECT_FALSE(Bag()->BagIf.empty());
}

TEST_F(ServerLinkTwoTest, BagRepliesFillTheBuildSlotsTheyReachAndNoMore) {
  ASSERT_TRUE(RegisterAndLogin("pilot", "pw"));
  for (std::size_t count : {std::size_t{3}, std::size_t{7}}) {
    SCOPED_TRACE(count);
    std::vector<AIBuild> programs(count);
    // Appended rather than `"p" + std::to_string(i)`: GCC 12 at -O3 warns falsely on that form.
    for (std::size_t i = 0; i < count; ++i) {
      std::string name = "p";
      name += std::to_string(i);
      programs[i].Name = std::move(name);
    }
    ASSERT_TRUE(server.game().inventory().SaveAIBuilds(UserId(), programs));
    // A nonzero ID in each slot shows that slots beyond the reply are reset, not just left alone.
    // With 3 programs, slots 0 to 2 must end with an ID and any later slot with 0.
    for (DataAIBuild& slot : Bag()->aiBuild) slot.ID = 99;
    engine::LogCapture log;
    shell->EnterUIWeaponRequest();
    ASSERT_TRUE(Done());
    for (std::size_t i = 0; i < Bag()->aiBuild.size(); ++i) {
      EXPECT_EQ(Bag()->aiBuild[i].ID != 0, i < count) << i;
    }
    // The log line is expected only when there are more programs than slots, whatever the number
    // of slots is.
    EXPECT_EQ(log.Contains("the rest are dropped"), count > Bag()->aiBuild.size());
    shell->ExitUIWeapon();
  }
}

TEST_F(ServerLinkTwoTest, AGarbledBagStoresNothing) {
  ASSERT_TRUE(RegisterAndLogin("pilot", "pw"));
  for (FaultKind kind : {FaultKind::BreakJson, FaultKind::RemoveParameter}) {
    Fault fault{kind};
    fault.parameter = ParameterCode::ItemList;
    server.faults().Add(OperationCode::GetBag, fault);
    const auto before = Bag()->BagArm.size();
    const auto placed = Bag()->dataPlayerBag;
    // The list is emptied so that a single stored item would show. The placed parts are compared
    // with a copy taken beforehand, and the old size serves only as text for a failure.
    Bag()->BagArm.clear();
    engine::LogCapture log;
    shell->EnterUIWeaponRequest();
    ASSERT_TRUE(Done());
    EXPECT_TRUE(Bag()->BagArm.empty()) << before;
    EXPECT_EQ(Bag()->dataPlayerBag, placed);
    EXPECT_FALSE(Shown(shell->UI_weapon));
    EXPECT_EQ(log.Count("数据传输失败"), 1);
  }
}

TEST_F(ServerLinkTwoTest, ABagReplyNamingNoCatalogueRowOrNoItemLoadsThemEmpty) {
  ASSERT_TRUE(RegisterAndLogin("pilot", "pw"));
  AddItem(InventoryTypeCode::Arm, 999);
  kestrom::Bag stored = *store.LoadBag(UserId());
  // 40 and 77 must stay ids that the new account does not own, or the positions below would
  // resolve instead of loading as -1.
  stored.HeadId = 40;
  stored.program[0].ThenId[0] = 77;
  ASSERT_TRUE(server.game().inventory().SaveBag(UserId(), stored));
  engine::LogCapture log;
  shell->EnterUIWeaponRequest();
  ASSERT_TRUE(Done());
  EXPECT_TRUE(Shown(shell->UI_weapon));
  for (const BagItem& arm : Bag()->BagArm) EXPECT_NE(arm.id, 999);
  EXPECT_EQ(Bag()->dataPlayerBag.head_bag_id, -1);
  EXPECT_EQ(ActionPosition(Bag()->dataPlayerBag.AI_then_bag_id[0], 0), -1);
  EXPECT_EQ(log.Count("names nothing; skipped"), 1);
  // Two references name no owned item, the head and the first action, yet they share one log line.
  // The item with catalogue id 999 is logged separately.
  EXPECT_EQ(log.Count("name no owned item"), 1);
}

TEST_F(ServerLinkTwoTest, EachGarbledReplyStoresNothingWithOneLogLine) {
  ASSERT_TRUE(RegisterAndLogin("pilot", "pw"));
  Challenge standing;
  standing.UserID = UserId();
  server.game().inventory().IssueChallenge(UserId(), standing);
  // Set before the loop takes its snapshots: a challenge stands for this user, and slot 0 carries
  // the score of the stored robot, ready for the challenge win in the last row.
  players->Slot(0)->robotScore = OwnScore();
  struct Case {
    OperationCode code;
    FaultKind kind;
    ParameterCode parameter;
    std::function<void()> send;
  };
  const Case cases[] = {
      {OperationCode::GameWin, FaultKind::BreakJson, ParameterCode::RobotEnemy,
       [&] { Find<WinRequest>()->DefaultRequest(); }},
      {OperationCode::GameWin, FaultKind::MistypeParameter, ParameterCode::GetItem,
       [&] { Find<WinRequest>()->DefaultRequest(); }},
      {OperationCode::SkipEnemy, FaultKind::RemoveParameter, ParameterCode::User,
       [&] { Find<SkipRequest>()->DefaultRequest(); }},
      {OperationCode::EnterMake, FaultKind::BreakJson, ParameterCode::Bag,
       [&] { shell->EnterUIMakeRequest(); }},
      {OperationCode::AIDelete, FaultKind::RemoveParameter, ParameterCode::User,
       [&] { Find<AIDeleteRequest>()->DefaultRequest(); }},
      {OperationCode::ChallengeWin, FaultKind::BreakJson, ParameterCode::ChallengeUser,
       [&] { Find<ChallengeWinRequest>()->DefaultRequest(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(NameOf(c.code)) + " " + std::string(NameOf(c.parameter)));
    Fault fault{c.kind};
    fault.parameter = c.parameter;
    server.faults().Add(c.code, fault);
    // The user is copied by value, so changed fields show up. The slots are kept as pointers, so
    // those checks notice a replaced robot, not an edit inside the same one.
    const User user = *players->user;
    const DataPlayerPtr enemy = players->Slot(1);
    const DataPlayerPtr own = players->Slot(0);
    const auto ifs = Bag()->BagIf.size();
    const auto placed = Bag()->dataPlayerBag;
    const auto programs = Bag()->aiBuild;
    const std::size_t before = server.arrivals().size();
    engine::LogCapture log;
    c.send();
    // Waits for the log line rather than for the overlay, because two kinds of request leave the
    // overlay up after a garbled reply.
    ASSERT_TRUE(SettleUntil([&] { return log.Contains("数据传输失败"); }));
    EXPECT_EQ(server.arrivals().size(), before + 1);
    EXPECT_EQ(*players->user, user);
    EXPECT_EQ(players->Slot(1), enemy);
    EXPECT_EQ(players->Slot(0), own);
    EXPECT_EQ(Bag()->BagIf.size(), ifs);
    EXPECT_EQ(Bag()->dataPlayerBag, placed);
    EXPECT_EQ(Bag()->aiBuild, programs);
    EXPECT_FALSE(Shown(shell->UI_GetReward));
    EXPECT_EQ(log.Count("数据传输失败"), 1);
    // The story win and the skip end their overlay last, so a stopped reply leaves it to the
    // watchdog; the others have ended it.
    const bool last = c.code == OperationCode::GameWin || c.code == OperationCode::SkipEnemy;
    EXPECT_EQ(Shown(shell->UI_Loading), last);
    // Takes down an overlay left by this row; otherwise the next row could find it still showing.
    shell->LoadingEnd();
  }
}

TEST_F(ServerLinkTwoTest, EndToEndMakeAPartBeatTheDaysEnemyAndGetPaid) {
  ASSERT_TRUE(RegisterAndLogin("pilot", "pw"));
  shell->EnterUIWeaponRequest();
  ASSERT_TRUE(Done());
  ASSERT_TRUE(Shown(shell->UI_weapon));
  shell->ExitUIWeaponRequest();
  ASSERT_TRUE(Done());

  // Plan_4 with its two ArmGun and a spare body, bought elsewhere.
  const int plan = AddItem(InventoryTypeCode::Plan, kPlan4);
  AddItem(InventoryTypeCode::Arm, kArmGun);
  AddItem(InventoryTypeCode::Arm, kArmGun);
  AddItem(InventoryTypeCode::Body, kBody1);
  shell->EnterUIMakeRequest();
  ASSERT_TRUE(Done());
  ASSERT_TRUE(Shown(shell->UI_Make));
  auto* making = Find<UIPlanManager>();
  ASSERT_TRUE(making->canMake);
  making->MakePlan();
  ASSERT_TRUE(Done());
  const Arrival& made = server.arrivals().back();
  // A missing parameter reads as 0. If both part ids were missing they would be equal, and the
  // check that they differ would fail.
  auto sentId = [&](ParameterCode code) {
    return made.parameters.GetInt(static_cast<std::uint8_t>(code)).value_or(0);
  };
  EXPECT_NE(sentId(ParameterCode::MakePartID1), sentId(ParameterCode::MakePartID2))
      << "two ArmGun are two rows";
  EXPECT_TRUE(Shown(making->makeItemPanel));
  const auto items = store.LoadItems(UserId());
  EXPECT_EQ(items.back().InventoryID, 7) << "the ArmMachineGun was made";
  EXPECT_TRUE(std::any_of(items.begin(), items.end(),
                          [&](const InventoryItemDB& i) { return i.ID == plan; }));
  EXPECT_EQ(Bag()->BagArm.back().id, 7);
  shell->ExitUIMake();

  // The first enemy of the day is skipped, and the second one is fought through the real flow. A
  // won story battle outside the tutorial asks for a review, which sends the win.
  Find<SkipRequest>()->DefaultRequest();
  ASSERT_TRUE(Done());
  EXPECT_EQ(Stored().EnemyTodayNum, 2);
  // Cleared on both sides, since the client decides on the review from its own copy of the user.
  SetStored([](User& u) { u.IsInTutorial = false; });
  players->user->IsInTutorial = false;
  // Counted after the making and before the battle, so the one extra row found later is the
  // reward.
  const std::size_t owned = store.LoadItems(UserId()).size();
  players->GameStart();
  ASSERT_TRUE(SettleUntil([&] {
    // The battle moves on inside the wait: each poll runs one frame of 0.02 until the game-over
    // screen shows.
    world->Frame(0.02);
    return Shown(shell->UI_gameover);
  }));
  ASSERT_EQ(players->winner, "Player2") << "the starter robot beats the second stage";
  ASSERT_TRUE(Shown(shell->UI_WinReviewPanel));
  world->Send(*shell->UI_battle.get(), "SetRobotReviewGood");
  ASSERT_TRUE(Done());
  const Arrival& sent = server.arrivals().back();
  EXPECT_EQ(sent.parameters.GetInt(static_cast<std::uint8_t>(ParameterCode::RobotReviewData)), 1);
  // The skip left the count at 2, so the win pays the reward of stage 2. The count then becomes 3,
  // and slot 1 must hold the enemy of stage 3.
  const StageReward& reward = *TestGameData().rewards.Stage(2);
  ASSERT_TRUE(reward.item);
  EXPECT_TRUE(Shown(shell->UI_GetReward));
  EXPECT_TRUE(Shown(Popup().itemGetPart) || Shown(Popup().itemGetAI));
  const auto paid = store.LoadItems(UserId());
  ASSERT_EQ(paid.size(), owned + 1);
  EXPECT_EQ(paid.back().InventoryID, reward.item->InventoryID);
  EXPECT_EQ(paid.back().InventoryType, reward.item->InventoryType);
  EXPECT_EQ(Stored().EnemyTodayNum, 3);
  ASSERT_TRUE(players->Slot(1));
  EXPECT_EQ(players->Slot(1)->body_slot_id->name(), *TestGameData().StageEnemy(3)->Body);
}

}  // namespace
}  // namespace kestrom::server
