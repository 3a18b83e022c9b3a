#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "MenusFixture.h"
#include "OtherPlayer.h"
#include "engine/core/Log.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UIInput.h"
#include "game/net/ArenaCreateRequest.h"
#include "game/net/ArenaEnterRequest.h"
#include "game/net/ArenaFightRequest.h"
#include "game/net/ArenaGetRequest.h"
#include "game/net/ArenaReplayRequest.h"
#include "game/net/ArenaUploadRequest.h"
#include "game/net/ChallengeWinRequest.h"
#include "game/net/EnterChallengeRequest.h"
#include "game/records/RecordCodec.h"
#include "game/shell/MM_manager.h"
#include "game/shell/ShellObjects.h"
#include "game/shell/UIArenaManager.h"
#include "game/shell/UIChallengeManager.h"
#include "game/shell/UIItemArenaList.h"
#include "server/ArenaStore.h"
#include "server/ChallengeStore.h"
#include "server/FriendStore.h"

namespace kestrom::server {
namespace {

using P = ParameterCode;

class ArenaFlowTest : public MenusTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(SignIn("owner", 5000, 0, 10));
    rival = std::make_unique<OtherPlayer>(server, LinkSettings());
    rivalId = rival->SignUp("rival");
    ASSERT_NE(rivalId, 0);
    auto user = store.LoadUser(rivalId);
    user->Gold = 5000;
    user->RefreshTimes = 10;
    user->IsInTutorial = false;
    ASSERT_TRUE(store.SaveUser(*user));
    screen = &Find<UIArenaManager>();
  }

  engine::link::ParameterDictionary Upload(int friendId, const std::string& name = "rival") {
    engine::link::ParameterDictionary p;
    p.Add(OtherPlayer::Key(P::UserID), std::int32_t{rivalId});
    p.Add(OtherPlayer::Key(P::ArenaName), name);
    p.Add(OtherPlayer::Key(P::ArenaRobotRule), std::int32_t{1});
    p.Add(OtherPlayer::Key(P::FriendID), std::int32_t{friendId});
    return p;
  }

  // The rival opens an arena and puts its robot up, with the player's as the second when asked.
  int RivalArena(bool withPlayer) {
    if (withPlayer) {
      FriendStore friends(store.database());
      EXPECT_TRUE(friends.AddPair(rivalId, userId));
      EXPECT_TRUE(friends.SetStatusBoth(rivalId, userId, 2));
    }
    EXPECT_EQ(rival->Call(OperationCode::ArenaCreate, {})->returnCode, 0);
    EXPECT_EQ(rival->Call(OperationCode::ArenaUpload, Upload(withPlayer ? userId : 0))->returnCode,
              0);
    return ArenaStore(store.database()).OfUser(rivalId)->arena.ID;
  }

  // The player's own arena, opened and put up through the screens' requests.
  void OwnArena() {
    ASSERT_TRUE(Send(Find<ArenaCreateRequest>()));
    ASSERT_TRUE(players->user->IsOpenArena);
    auto& upload = Find<ArenaUploadRequest>();
    upload.arenaName = "守擂";
    upload.rule = 2;
    upload.robot2UserID = 0;
    ASSERT_TRUE(Send(upload));
    ASSERT_EQ(screen->userArenaData.Status, 1);
  }

  bool Enter() { return Send(Find<ArenaEnterRequest>()); }

  std::unique_ptr<OtherPlayer> rival;
  int rivalId = 0;
  UIArenaManager* screen = nullptr;
  engine::ui::UIDriver ui{*world, [](const std::string& failure) { ADD_FAILURE() << failure; }};
};

const std::string kArena = "UI Root/UI_Arena/";

// Erases the arena name field key by key, as a player does, then types `name`.
void RetypeName(engine::ui::UIDriver& ui, const std::string& name) {
  auto* input = ui.Find(kArena + "SetRulesPanel/Name")->GetComponent<engine::ui::UIInput>();
  while (!input->value().empty()) input->Backspace();
  ASSERT_TRUE(ui.Type(kArena + "SetRulesPanel/Name", name));
}

TEST_F(ArenaFlowTest, ATooLongNameStopsTheUploadAndASevenCharacterOneGoesUp) {
  ASSERT_TRUE(Send(Find<ArenaCreateRequest>()));
  ASSERT_TRUE(Enter());
  ASSERT_TRUE(ui.Click(kArena + "ButtonUpdate"));
  ASSERT_TRUE(ui.IsActive(kArena + "SetRulesPanel"));
  const std::size_t before = server.arrivals().size();
  RetypeName(ui, "八个字的擂台名字");
  ASSERT_TRUE(ui.Click(kArena + "SetRulesPanel/Pursue"));
  Advance(0.1);
  EXPECT_TRUE(ui.IsActive(kArena + "SetRulesPanel/NameError"));
  EXPECT_TRUE(ui.IsActive(kArena + "SetRulesPanel"));
  EXPECT_FALSE(ui.IsActive(kArena + "FriendPanel")) << "no picker after a refused name";
  EXPECT_EQ(server.arrivals().size(), before);

  RetypeName(ui, "七个字的擂台名");
  ASSERT_TRUE(ui.Click(kArena + "SetRulesPanel/Pursue"));
  EXPECT_FALSE(ui.IsActive(kArena + "SetRulesPanel/NameError"));
  ASSERT_TRUE(ui.IsActive(kArena + "FriendPanel"));
  ASSERT_TRUE(ui.Click(kArena + "FriendPanel/NoFriendButton"));
  ASSERT_TRUE(ui.IsActive(kArena + "FriendPanel/NoSelectFriendPanel"));
  EXPECT_EQ(server.arrivals().size(), before) << "asked first";
  ASSERT_TRUE(ui.Click(kArena + "FriendPanel/NoSelectFriendPanel/Confirm"));
  ASSERT_TRUE(SettleUntil([&] { return server.arrivals().size() > before; }));
  ASSERT_TRUE(SettleUntil([&] { return !Shown(shell->UI_Loading); }));
  const auto stored = ArenaStore(store.database()).OfUser(userId);
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->arena.Name, "七个字的擂台名");
  EXPECT_EQ(stored->arena.Status, 1);
  EXPECT_FALSE(ui.IsActive(kArena + "FriendPanel"));
}

TEST_F(ArenaFlowTest, AnotherPlayersArenaNameIsShownAsTyped) {
  ASSERT_EQ(rival->Call(OperationCode::ArenaCreate, {})->returnCode, 0);
  ASSERT_EQ(rival->Call(OperationCode::ArenaUpload, Upload(0, "[b]x[-]"))->returnCode, 0);
  ASSERT_TRUE(Enter());
  Advance(0.02);
  engine::Object* row = screen->friendArenaPanel.get()->child(0);
  ASSERT_NE(row, nullptr);
  auto* name = row->FindChild("Name")->GetComponent<engine::ui::UILabel>();
  EXPECT_EQ(name->shownText(), "[b]x[-]");
}

TEST_F(ArenaFlowTest, TheRandomFightBeforeAnyRandomArenaSendsNothing) {
  OpenArena();
  ASSERT_EQ(screen->randomEnemyArena.ID, 0);
  const std::size_t before = server.arrivals().size();
  engine::LogCapture log;
  ASSERT_TRUE(ui.Click(kArena + "FightRandom"));
  Advance(0.1);
  EXPECT_EQ(server.arrivals().size(), before);
  EXPECT_FALSE(Shown(shell->UI_Loading));
  EXPECT_EQ(log.Count("no random arena"), 1);
}

TEST_F(ArenaFlowTest, TheHelpButtonOpensTheHelpAndItsCloseHidesIt) {
  OpenArena();
  ASSERT_TRUE(ui.Click(kArena + "Help"));
  EXPECT_TRUE(ui.IsActive(kArena + "HintPanel"));
  ASSERT_TRUE(ui.Click(kArena + "HintPanel/Close"));
  EXPECT_FALSE(ui.IsActive(kArena + "HintPanel"));
}

TEST_F(ArenaFlowTest, AnArenaPutUpByOneIsFoughtByTheOther) {
  const int arena = RivalArena(false);
  ASSERT_TRUE(Enter());
  EXPECT_TRUE(Shown(shell->UI_Arena));
  EXPECT_EQ(screen->randomEnemyArena.ID, arena);
  ASSERT_EQ(screen->enemyArenaList.size(), 1u);
  screen->FightRandomEnemy();
  ASSERT_TRUE(
      SettleUntil([&] { return !Shown(shell->UI_Loading) && players->arenaRobotNum == 1; }));
  EXPECT_EQ(SentInt(P::ArenaFightID), arena);
  EXPECT_EQ(players->gameType, PlayerManager::GameType::Arena);
  EXPECT_EQ(players->arenaRobotNumMax, 1);
  EXPECT_TRUE(players->Slot(4));
  EXPECT_EQ(ServerUser().Gold, 5000 - TestGameData().service.arena.fightGold);
  // The arena win pays the issued fight once.
  ArenaStore arenas(store.database());
  EXPECT_EQ(arenas.WinFight(userId, arena), TestGameData().service.arena.winnerBonus);
  EXPECT_EQ(arenas.WinFight(userId, arena), std::nullopt);
  EXPECT_EQ(arenas.Find(arena)->arena.Status, 2);
}

TEST_F(ArenaFlowTest, ATwoRobotFightFillsSlotsFourAndTenFromTheOfferedRow) {
  RivalArena(true);
  ASSERT_TRUE(Enter());
  Advance(0.02);
  engine::Object* row = screen->friendArenaPanel.get()->child(0);
  ASSERT_TRUE(row);
  auto* item = row->GetComponent<UIItemArenaList>();
  EXPECT_EQ(item->robotNum, 2);
  item->score = screen->score;  // an equal score may fight
  item->FightFriend();
  ASSERT_TRUE(
      SettleUntil([&] { return !Shown(shell->UI_Loading) && players->arenaRobotNumMax == 2; }));
  EXPECT_TRUE(players->Slot(4));
  EXPECT_TRUE(players->Slot(10));
}

TEST_F(ArenaFlowTest, AStaleTwoOnAOneRobotEntryFightsOne) {
  const int arena = RivalArena(false);
  ASSERT_TRUE(Enter());
  players->SetSlot(10, nullptr);
  auto& fight = Find<ArenaFightRequest>();
  fight.robotNum = 2;
  fight.arenaID = arena;
  engine::LogCapture log;
  ASSERT_TRUE(Send(fight));
  EXPECT_EQ(players->arenaRobotNumMax, 1);
  EXPECT_FALSE(players->Slot(10));
  EXPECT_EQ(players->gameType, PlayerManager::GameType::Arena);
  EXPECT_TRUE(log.Contains("fought alone"));
}

TEST_F(ArenaFlowTest, NoEnemyKeepsTheRandomEnemyAndOpensTheScreen) {
  OwnArena();
  screen->randomEnemyArena.ID = 77;
  ASSERT_TRUE(Enter());
  EXPECT_EQ(screen->randomEnemyArena.ID, 77);
  EXPECT_TRUE(screen->enemyArenaList.empty());
  EXPECT_TRUE(Shown(shell->UI_Arena));
}

TEST_F(ArenaFlowTest, ABeatenArenaIsCollectedOnceAndReplayedByItsOwner) {
  OwnArena();
  const int arena = screen->userArenaData.ID;
  // The rival is offered the arena, fights it and wins.
  ASSERT_EQ(rival->Call(OperationCode::ArenaEnter, {})->returnCode, 0);
  engine::link::ParameterDictionary fight;
  fight.Add(OtherPlayer::Key(P::ArenaFightID), std::int32_t{arena});
  ASSERT_EQ(rival->Call(OperationCode::ArenaChallenge, fight)->returnCode, 0);
  // The paid win itself marks the arena beaten by the rival.
  engine::link::ParameterDictionary win = fight;
  win.Add(OtherPlayer::Key(P::UserID), std::int32_t{rivalId});
  ASSERT_EQ(rival->Call(OperationCode::ArenaWin, win)->returnCode, 0);
  EXPECT_FALSE(ArenaStore(store.database()).WinFight(rivalId, arena)) << "already settled";
  ASSERT_TRUE(Enter());
  EXPECT_EQ(screen->userArenaData.Status, 2);
  EXPECT_TRUE(Shown(screen->buttonGet));
  EXPECT_TRUE(Shown(screen->buttonReplay));
  const int gold = ServerUser().Gold;
  ASSERT_TRUE(Send(Find<ArenaGetRequest>()));
  EXPECT_EQ(ServerUser().Gold, gold + TestGameData().service.arena.ownerBonus);
  EXPECT_EQ(players->user->Gold, gold + TestGameData().service.arena.ownerBonus);
  EXPECT_TRUE(Shown(screen->GetUI));
  EXPECT_EQ(screen->userArenaData.Status, 0);
  ASSERT_TRUE(Send(Find<ArenaGetRequest>()));
  EXPECT_EQ(ServerUser().Gold, gold + TestGameData().service.arena.ownerBonus) << "paid once";
  players->SetSlot(11, nullptr);
  ASSERT_TRUE(Send(Find<ArenaReplayRequest>()));
  EXPECT_EQ(players->gameType, PlayerManager::GameType::ArenaReplay);
  EXPECT_TRUE(players->Slot(5));
  EXPECT_TRUE(players->Slot(6));
  EXPECT_FALSE(players->Slot(11));
  EXPECT_EQ(players->arenaRobotNumMax, 1);
}

TEST_F(ArenaFlowTest, ARunThatRunsOutPaysBothBonusesAndTheGems) {
  OwnArena();
  date.day += 1;  // a day on: the run's time is up
  ASSERT_TRUE(Enter());
  EXPECT_EQ(screen->userArenaData.Status, 3);
  EXPECT_EQ(LabelText(screen->userGetGold), "x80");
  const User before = ServerUser();
  ASSERT_TRUE(Send(Find<ArenaGetRequest>()));
  EXPECT_EQ(ServerUser().Gold, before.Gold + 80);
  EXPECT_EQ(ServerUser().Gem, before.Gem + TestGameData().service.arena.runOutGems);
  EXPECT_TRUE(Shown(Find<ArenaGetRequest>().Gem300));
}

TEST_F(ArenaFlowTest, ABrokenEnterReplyStoresNothing) {
  OwnArena();
  Fault fault;
  fault.kind = FaultKind::BreakJson;
  fault.parameter = P::ArenaList;
  server.faults().Add(OperationCode::ArenaEnter, fault);
  screen->userArenaData = Arena{};
  ASSERT_TRUE(Enter());
  EXPECT_EQ(screen->userArenaData.ID, 0);
  EXPECT_FALSE(Shown(shell->UI_Arena));
}

// The client's value guards: each limit and the value past it.
TEST_F(ArenaFlowTest, TheValueGuardsHoldAtTheirLimits) {
  auto& menu = Find<MM_manager>();
  struct Case {
    const char* what;
    std::function<void()> arrange;
    Request* request;
    bool sent;
    engine::ObjectHandle refusal;
  };
  auto gold = [&](int g) { return [this, g] { players->user->Gold = g; }; };
  auto refreshes = [&](int r) { return [this, r] { players->user->RefreshTimes = r; }; };
  const Case cases[] = {
      {"create with 1000", gold(1000), &Find<ArenaCreateRequest>(), true, menu.labelOpenArenaError},
      {"create with 999", gold(999), &Find<ArenaCreateRequest>(), false, menu.labelOpenArenaError},
      {"upload with 101", gold(101), &Find<ArenaUploadRequest>(), true, screen->labelUpdateError},
      {"upload with 100", gold(100), &Find<ArenaUploadRequest>(), false, screen->labelUpdateError},
      {"fight with 21", gold(21), &Find<ArenaFightRequest>(), true, screen->fightErrorPanel},
      {"fight with 20", gold(20), &Find<ArenaFightRequest>(), false, screen->fightErrorPanel},
      {"arena at 5", refreshes(5), &Find<ArenaEnterRequest>(), true, menu.panelNoArena},
      {"arena at 4", refreshes(4), &Find<ArenaEnterRequest>(), false, menu.panelNoArena},
      {"challenge at 3", refreshes(3), &Find<EnterChallengeRequest>(), true, menu.panelNoChallenge},
      {"challenge at 2", refreshes(2), &Find<EnterChallengeRequest>(), false,
       menu.panelNoChallenge},
  };
  OpenArena();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.arrange();
    Show(c.refusal, false);
    if (c.sent) {
      EXPECT_TRUE(Send(*c.request));
      EXPECT_FALSE(Shown(c.refusal));
    } else {
      EXPECT_TRUE(SendsNothing(*c.request));
      EXPECT_TRUE(Shown(c.refusal));
    }
    shell->ExitUIChallenge();
  }
  EXPECT_NE(LabelText(menu.textNoChallenge).find('2'), std::string::npos);
}

TEST_F(ArenaFlowTest, AChallengeEntryIssuesThreeRobotsThatAWinPaysOnce) {
  auto& challenge = Find<UIChallengeManager>();
  players->challengeRobot = 3;
  for (int slot : {7, 8, 9}) players->SetSlot(slot, nullptr);
  ASSERT_TRUE(Send(Find<EnterChallengeRequest>()));
  EXPECT_TRUE(Shown(shell->UI_Challenge));
  EXPECT_EQ(players->challengeRobot, 1);
  for (int slot : {7, 8, 9}) EXPECT_TRUE(players->Slot(slot)) << slot;
  EXPECT_EQ(challenge.challenge.UserID, userId);
  EXPECT_FALSE(challenge.list.empty());
  // The paid win counts on the ladder, once.
  ChallengeStore challenges(store.database());
  ASSERT_TRUE(Send(Find<ChallengeWinRequest>()));
  EXPECT_FALSE(challenges.Win(userId)) << "the win has been counted already";
  const auto ladder = challenges.Ladder(20);
  const auto own = std::find_if(ladder.begin(), ladder.end(),
                                [&](const Challenge& c) { return c.UserID == userId; });
  ASSERT_NE(own, ladder.end());
  EXPECT_EQ(own->WinTimes, 1);
  // The server holds its own guard: too few refreshes are refused, the robots still read.
  shell->ExitUIChallenge();
  auto user = ServerUser();
  user.RefreshTimes = 2;
  ASSERT_TRUE(store.SaveUser(user));
  for (int slot : {7, 8, 9}) players->SetSlot(slot, nullptr);
  ASSERT_TRUE(Send(Find<EnterChallengeRequest>()));
  EXPECT_FALSE(Shown(shell->UI_Challenge));
  EXPECT_TRUE(players->Slot(7));
}

}  // namespace
}  // namespace kestrom::server
