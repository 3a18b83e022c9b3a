/*
 * Plays the arena and the daily challenge by clicking the client's screens, while a second
 * connected player, the rival, supplies the opponent. A click sends a request to the in-process
 * server, its reply fills the managers and the player slots, and the tests then compare screen,
 * client state and stores. Tests often edit the stores directly to reach a state quickly; such
 * edits must come before Enter(), because the arena screen shows what the entry's reply brought.
 * As the cases here show, an arena's Status is 1 when put up, 2 when beaten, 3 when its time has
 * run out and 0 once collected.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "OtherPlayer.h"
#include "engine/core/Log.h"
#include "game/net/ArenaFightRequest.h"
#include "game/net/ArenaGetRequest.h"
#include "game/shell/UIArenaManager.h"
#include "game/shell/UIChallengeManager.h"
#include "game/shell/UIItemArenaList.h"
#include "server/ArenaStore.h"
#include "server/ChallengeStore.h"
#include "server/FriendStore.h"
#include "support/ScreenFixture.h"

namespace kestrom::server {
namespace {

using P = ParameterCode;

class ArenaFlowTest : public kestrom::testing::ScreenTest {
 protected:
  // The player signs in through the screens, the rival over its own link. The rival has no screens
  // to earn anything with, so its gold and refreshes are written straight into the store, which
  // takes effect only with SaveUser.
  void SetUp() override {
    ASSERT_TRUE(SignInByClicks("owner", 5000, 0, 10));
    rival = std::make_unique<OtherPlayer>(server, LinkSettings());
    rivalId = rival->SignUp("rival");
    ASSERT_NE(rivalId, 0);
    auto user = store.LoadUser(rivalId);
    user->Gold = 5000;
    user->RefreshTimes = 10;
    user->IsInTutorial = false;
    ASSERT_TRUE(store.SaveUser(*user));
    arena = &Find<UIArenaManager>();
  }

  // Builds the rival's upload by hand, as the arena screen would for the player. A friendId of 0
  // puts the robot up alone; another user's id asks for that user's robot as the second one.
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
    // The friendship is stored before the upload that names the player. The checks here are EXPECT
    // because a fatal ASSERT returns without a value, which does not compile in a function
    // returning int.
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

  // The arena screen entered from the main menu, the player's arena opened first when it is
  // not yet (the menu offers the way in only then); true once the entry's reply is handled.
  bool Enter() {
    // The way in is on the main menu, so an arena screen left open by an earlier step is closed
    // first. This is what lets a test call Enter() repeatedly to refresh the client's data.
    screen.On("UI_Arena");
    if (screen.Shown() && !Click("Exit")) return false;
    screen.On("UI_main_menu");
    // Opening the arena costs the player gold, so a test that checks the balance after a first
    // Enter() has to count createGold too.
    if (!players->user->IsOpenArena) {
      if (!Click("ArenaCreate") || !Click("OpenArenaPanel/Confirm")) return false;
    }
    // Counted just before the click, so true means exactly one new request. It does not mean that
    // the screen opened: with a broken reply Enter() still returns true while UI_Arena stays
    // hidden.
    const std::size_t before = ArrivalsOf(OperationCode::ArenaEnter);
    const bool clicked = Click("ArenaEnter");
    screen.On("UI_Arena");
    return clicked && ArrivalsOf(OperationCode::ArenaEnter) == before + 1;
  }

  // The player's own arena, opened and put up alone by the arena screen's buttons.
  void OwnArena() {
    // Leaves the player on the arena screen with a one-robot arena at Status 1. The name has two
    // characters, well within the limit, and the picker is left without choosing a friend.
    ASSERT_TRUE(Enter());
    ASSERT_TRUE(players->user->IsOpenArena);
    ASSERT_TRUE(Click("ButtonUpdate"));
    ASSERT_TRUE(Type("SetRulesPanel/Name", "守擂"));
    ASSERT_TRUE(Click("SetRulesPanel/Flee"));
    ASSERT_TRUE(Click("FriendPanel/NoFriendButton"));
    ASSERT_TRUE(Click("FriendPanel/NoSelectFriendPanel/Confirm"));
    ASSERT_EQ(arena->userArenaData.Status, 1);
  }

  std::unique_ptr<OtherPlayer> rival;
  int rivalId = 0;
  UIArenaManager* arena = nullptr;
};

TEST_F(ArenaFlowTest, ATooLongNameStopsTheUploadAndASevenCharacterOneGoesUp) {
  ASSERT_TRUE(Enter());
  ASSERT_TRUE(Click("ButtonUpdate"));
  ASSERT_TRUE(screen.Shown("SetRulesPanel"));
  // Counts requests of every kind, so an unchanged number shows that nothing at all was sent.
  const std::size_t before = server.arrivals().size();
  // Eight characters, one over the limit; the later name has seven. In UTF-8 they take 24 and 21
  // bytes, so the limit has to count characters, not bytes.
  ASSERT_TRUE(Type("SetRulesPanel/Name", "八个字的擂台名字"));
  ASSERT_TRUE(Click("SetRulesPanel/Pursue"));
  // Gives a late request time to arrive, so that the unchanged count means something.
  Advance(0.1);
  EXPECT_TRUE(screen.Shown("SetRulesPanel/NameError"));
  EXPECT_TRUE(screen.Shown("SetRulesPanel"));
  EXPECT_FALSE(screen.Shown("FriendPanel")) << "no picker after a refused name";
  EXPECT_EQ(server.arrivals().size(), before);

  ASSERT_TRUE(Type("SetRulesPanel/Name", "七个字的擂台名"));
  ASSERT_TRUE(Click("SetRulesPanel/Pursue"));
  EXPECT_FALSE(screen.Shown("SetRulesPanel/NameError"));
  ASSERT_TRUE(screen.Shown("FriendPanel"));
  ASSERT_TRUE(Click("FriendPanel/NoFriendButton"));
  ASSERT_TRUE(screen.Shown("FriendPanel/NoSelectFriendPanel"));
  EXPECT_EQ(server.arrivals().size(), before) << "asked first";
  ASSERT_TRUE(Click("FriendPanel/NoSelectFriendPanel/Confirm"));
  // The whole walk through rules, picker and question costs one request, sent by the last
  // confirmation.
  EXPECT_EQ(server.arrivals().size(), before + 1);
  const auto stored = ArenaStore(store.database()).OfUser(userId);
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->arena.Name, "七个字的擂台名");
  EXPECT_EQ(stored->arena.Status, 1);
  // The Pursue button is stored as rule 1; Normal is stored as 0.
  EXPECT_EQ(stored->rule, 1);
  EXPECT_FALSE(screen.Shown("FriendPanel"));
}

// The screen's own gold check stands before the request's: below 100 the rule buttons show the
// error and open no picker; at 100 the picker opens (and the request refuses later).
TEST_F(ArenaFlowTest, TheRuleButtonsRefuseBelowAHundredGold) {
  ASSERT_TRUE(Enter());
  struct Case {
    int gold;
    bool picker;
  };
  // The refused case runs first because it leaves the rules panel open, where Close leads back for
  // the next pass. At 100 the picker stays open, so that case has to be the last.
  for (const Case c : {Case{99, false}, Case{100, true}}) {
    SCOPED_TRACE(c.gold);
    ASSERT_TRUE(Click("ButtonUpdate"));
    // On the second pass this also checks that the error raised at 99 gold is gone when the rules
    // are opened again.
    EXPECT_FALSE(screen.Shown("UpdateError"));
    // Lowers only the client's copy. The server's record still holds thousands, so the outcome
    // depends on the screen's own check.
    players->user->Gold = c.gold;
    const std::size_t before = server.arrivals().size();
    ASSERT_TRUE(Click("SetRulesPanel/Normal"));
    EXPECT_EQ(screen.Shown("FriendPanel"), c.picker);
    EXPECT_EQ(screen.Shown("SetRulesPanel"), !c.picker);
    EXPECT_EQ(screen.Shown("UpdateError"), !c.picker);
    // Holds for both cases: at 100 gold the picker opens, but choosing a rule alone sends nothing.
    EXPECT_EQ(server.arrivals().size(), before);
    if (!c.picker) {
      ASSERT_TRUE(Click("SetRulesPanel/Close"));
    }
  }
}

TEST_F(ArenaFlowTest, AFriendPickedInThePickerGoesUpAsTheSecondRobot) {
  FriendStore friends(store.database());
  ASSERT_TRUE(friends.AddPair(userId, rivalId));
  ASSERT_TRUE(friends.SetStatusBoth(userId, rivalId, 2));
  ASSERT_TRUE(Enter());
  ASSERT_TRUE(Click("ButtonUpdate"));
  ASSERT_TRUE(Click("SetRulesPanel/Normal"));
  EXPECT_FALSE(screen.Shown("FriendPanel/NoFriend"));
  EXPECT_EQ(screen.Label("FriendPanel/List/UIItemArenaFriend/Id"), std::to_string(rivalId));
  // The row is clicked through the screen helper, so the wait for the reply is a step of its own.
  ASSERT_TRUE(screen.ClickRow("FriendPanel/List", 0, "Select"));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(SentInt(P::FriendID), rivalId);
  const auto stored = ArenaStore(store.database()).OfUser(userId);
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->arena.Status, 1);
  // RobotID2 holds the friend's user id, the same number the picker row shows and the request
  // carries.
  EXPECT_EQ(stored->arena.RobotID2, rivalId);
  EXPECT_TRUE(stored->robot2);
  EXPECT_EQ(stored->rule, 0);
  EXPECT_FALSE(screen.Shown("FriendPanel"));
}

TEST_F(ArenaFlowTest, AnotherPlayersArenaNameIsShownAsTyped) {
  ASSERT_EQ(rival->Call(OperationCode::ArenaCreate, {})->returnCode, 0);
  // The name looks like label markup. The row must show the brackets as characters and not act on
  // them, or a player could restyle other players' lists.
  ASSERT_EQ(rival->Call(OperationCode::ArenaUpload, Upload(0, "[b]x[-]"))->returnCode, 0);
  ASSERT_TRUE(Enter());
  Advance(0.02);
  ASSERT_TRUE(screen.Exists("Enemies/List/UIItemArenaList"));
  EXPECT_EQ(screen.ShownText("Enemies/List/UIItemArenaList/Name"), "[b]x[-]");
}

TEST_F(ArenaFlowTest, TheRandomFightBeforeAnyRandomArenaSendsNothing) {
  ASSERT_TRUE(Enter());
  // The rival has put nothing up, so the entry brought no opponent and the id keeps its zero,
  // which the fight button must treat as no arena.
  ASSERT_EQ(arena->randomEnemyArena.ID, 0);
  const std::size_t before = server.arrivals().size();
  // Has to exist before the click to catch the line the click logs.
  engine::LogCapture capture;
  ASSERT_TRUE(Click("FightRandom"));
  Advance(0.1);
  EXPECT_EQ(server.arrivals().size(), before);
  EXPECT_FALSE(Shown(shell->UI_Loading));
  EXPECT_EQ(capture.Count("no random arena"), 1);
  EXPECT_TRUE(screen.Shown()) << "the player stays on the arena screen";
}

TEST_F(ArenaFlowTest, TheHelpButtonOpensTheHelpAndItsCloseHidesIt) {
  ASSERT_TRUE(Enter());
  ASSERT_TRUE(Click("Help"));
  EXPECT_TRUE(screen.Shown("HintPanel"));
  ASSERT_TRUE(Click("HintPanel/Close"));
  EXPECT_FALSE(screen.Shown("HintPanel"));
}

TEST_F(ArenaFlowTest, AnArenaPutUpByOneIsFoughtByTheOther) {
  // Put up before the player enters, since the opponents come with the entry's reply. As the only
  // one on offer it becomes both the random enemy and the single list row.
  const int rivalArena = RivalArena(false);
  ASSERT_TRUE(Enter());
  EXPECT_TRUE(Shown(shell->UI_Arena));
  EXPECT_EQ(arena->randomEnemyArena.ID, rivalArena);
  ASSERT_EQ(arena->enemyArenaList.size(), 1u);
  ASSERT_TRUE(Click("FightRandom"));
  ASSERT_TRUE(
      SettleUntil([&] { return !Shown(shell->UI_Loading) && players->arenaRobotNum == 1; }));
  EXPECT_EQ(SentInt(P::ArenaFightID), rivalArena);
  EXPECT_EQ(players->gameType, PlayerManager::GameType::Arena);
  EXPECT_EQ(players->arenaRobotNumMax, 1);
  // Slot 4 takes the first opposing robot; slot 10 takes the second when there is one.
  EXPECT_TRUE(players->Slot(4));
  const auto& rules = TestGameData().service.arena;
  // The first Enter() opened the player's own arena, so the balance has dropped by that price as
  // well as by the fight's. No upload was made, so none is charged.
  EXPECT_EQ(ServerUser().Gold, 5000 - rules.createGold - rules.fightGold);
  // The arena win pays the issued fight once.
  ArenaStore arenas(store.database());
  // The first call pays and settles the fight; the second finds nothing left to pay and returns
  // nullopt. The arena is then at Status 2.
  EXPECT_EQ(arenas.WinFight(userId, rivalArena), rules.winnerBonus);
  EXPECT_EQ(arenas.WinFight(userId, rivalArena), std::nullopt);
  EXPECT_EQ(arenas.Find(rivalArena)->arena.Status, 2);
}

TEST_F(ArenaFlowTest, ATwoRobotFightFillsSlotsFourAndTenFromTheOfferedRow) {
  const int rivalArena = RivalArena(true);
  // An equal score may fight.
  auto entry = ArenaStore(store.database()).Find(rivalArena);
  ASSERT_TRUE(entry);
  // Sets the arena's score equal to the player's robot score. Together with the test that sets it
  // one lower, this pins the limit: equal may fight, one point stronger may not.
  entry->arena.Score = players->Slot(PlayerManager::kPlayerSlot)->robotScore;
  ASSERT_TRUE(ArenaStore(store.database()).Save(*entry));
  ASSERT_TRUE(Enter());
  Advance(0.02);
  engine::Object* row = screen.Find("Enemies/List/UIItemArenaList");
  ASSERT_TRUE(row);
  auto* item = row->GetComponent<UIItemArenaList>();
  EXPECT_EQ(item->robotNum, 2);
  EXPECT_EQ(item->score, arena->score);
  EXPECT_EQ(screen.Sprite("Enemies/List/UIItemArenaList/Count"), "icon_battle_count_2");
  ASSERT_TRUE(screen.ClickRow("Enemies/List", 0, "Fight"));
  // Waits for the robot count as well as the overlay, because the slots are read right after.
  ASSERT_TRUE(
      SettleUntil([&] { return !Shown(shell->UI_Loading) && players->arenaRobotNumMax == 2; }));
  EXPECT_FALSE(screen.Shown("PowerHintPanel"));
  EXPECT_TRUE(players->Slot(4));
  EXPECT_TRUE(players->Slot(10));
}

TEST_F(ArenaFlowTest, AStrongerRobotThanTheArenaAllowsGetsTheHintAndSendsNothing) {
  const int rivalArena = RivalArena(false);
  auto entry = ArenaStore(store.database()).Find(rivalArena);
  ASSERT_TRUE(entry);
  // One point below the player's robot is the smallest difference that must be refused.
  entry->arena.Score = players->Slot(PlayerManager::kPlayerSlot)->robotScore - 1;
  ASSERT_TRUE(ArenaStore(store.database()).Save(*entry));
  ASSERT_TRUE(Enter());
  const std::size_t before = server.arrivals().size();
  ASSERT_TRUE(screen.ClickRow("Enemies/List", 0, "Fight"));
  Advance(0.1);
  EXPECT_TRUE(screen.Shown("PowerHintPanel"));
  // The refusal is made on the client from the score in the row, so the server hears nothing of
  // the click.
  EXPECT_EQ(server.arrivals().size(), before);
  ASSERT_TRUE(Click("PowerHintPanel/Close"));
  EXPECT_FALSE(screen.Shown("PowerHintPanel"));
}

TEST_F(ArenaFlowTest, AStaleTwoOnAOneRobotEntryFightsOne) {
  RivalArena(false);
  ASSERT_TRUE(Enter());
  // Emptied so that a second robot loaded by mistake would show.
  players->SetSlot(10, nullptr);
  // The random fight keeps the robot count of the last row fought: a stale two.
  Find<ArenaFightRequest>().robotNum = 2;
  engine::LogCapture capture;
  ASSERT_TRUE(Click("FightRandom"));
  // The entry's real robot count wins over the requested two: the maximum falls to one, slot 10
  // stays empty and the log tells of it.
  EXPECT_EQ(players->arenaRobotNumMax, 1);
  EXPECT_FALSE(players->Slot(10));
  EXPECT_EQ(players->gameType, PlayerManager::GameType::Arena);
  EXPECT_TRUE(capture.Contains("fought alone"));
}

TEST_F(ArenaFlowTest, NoEnemyKeepsTheRandomEnemyAndOpensTheScreen) {
  OwnArena();
  // A marker value. The player's own arena is the only one and is not offered to its owner, so the
  // reply names no enemy; 77 surviving shows that the old random enemy was not overwritten.
  arena->randomEnemyArena.ID = 77;
  ASSERT_TRUE(Enter());
  EXPECT_EQ(arena->randomEnemyArena.ID, 77);
  EXPECT_TRUE(arena->enemyArenaList.empty());
  EXPECT_TRUE(Shown(shell->UI_Arena));
}

TEST_F(ArenaFlowTest, ABeatenArenaIsReplayedAndCollectedOnceByItsOwner) {
  OwnArena();
  const int own = arena->userArenaData.ID;
  // The rival is offered the arena, fights it and wins.
  ASSERT_EQ(rival->Call(OperationCode::ArenaEnter, {})->returnCode, 0);
  // The same dictionary serves the challenge and, with the winner's id added, the win. The order
  // matters: the rival enters to be offered the arena, then takes the fight, and only then reports
  // the win.
  engine::link::ParameterDictionary fight;
  fight.Add(OtherPlayer::Key(P::ArenaFightID), std::int32_t{own});
  ASSERT_EQ(rival->Call(OperationCode::ArenaChallenge, fight)->returnCode, 0);
  // The paid win itself marks the arena beaten by the rival.
  engine::link::ParameterDictionary win = fight;
  win.Add(OtherPlayer::Key(P::UserID), std::int32_t{rivalId});
  ASSERT_EQ(rival->Call(OperationCode::ArenaWin, win)->returnCode, 0);
  EXPECT_FALSE(ArenaStore(store.database()).WinFight(rivalId, own)) << "already settled";
  // Entering again fetches the new state; until then the client still holds the arena at Status 1.
  ASSERT_TRUE(Enter());
  EXPECT_EQ(arena->userArenaData.Status, 2);
  EXPECT_TRUE(screen.Shown("ButtonGet"));
  EXPECT_TRUE(screen.Shown("ButtonReplay"));
  // The replay first: collecting ends the run and hides its button.
  players->SetSlot(11, nullptr);
  // Slot 11 was emptied just before. A one-robot replay fills slots 5 and 6 and must leave 11
  // alone.
  ASSERT_TRUE(Click("ButtonReplay"));
  ASSERT_TRUE(Click("PanelReplayHint/Confirm"));
  EXPECT_EQ(players->gameType, PlayerManager::GameType::ArenaReplay);
  EXPECT_TRUE(players->Slot(5));
  EXPECT_TRUE(players->Slot(6));
  EXPECT_FALSE(players->Slot(11));
  EXPECT_EQ(players->arenaRobotNumMax, 1);
  // Leaving the replay leads back to the arena screen, where the reward button waits.
  screen.On("UI_Battle");
  ASSERT_TRUE(Click("ButtonExit"));
  screen.On("UI_Arena");
  ASSERT_TRUE(screen.Shown());
  // Read after the replay and just before collecting, so the difference is the owner's bonus
  // alone.
  const int gold = ServerUser().Gold;
  ASSERT_TRUE(Click("ButtonGet"));
  const int ownerBonus = TestGameData().service.arena.ownerBonus;
  EXPECT_EQ(ServerUser().Gold, gold + ownerBonus);
  EXPECT_EQ(players->user->Gold, gold + ownerBonus);
  EXPECT_TRUE(screen.Shown("GetUI"));
  // Collecting closes the run on the client too, and the button that asks for the reward goes with
  // it.
  EXPECT_EQ(arena->userArenaData.Status, 0);
  EXPECT_FALSE(screen.Shown("ButtonGet"));
  // No button asks twice; the server pays once all the same.
  ASSERT_TRUE(Send(Find<ArenaGetRequest>()));
  EXPECT_EQ(ServerUser().Gold, gold + ownerBonus) << "paid once";
}

TEST_F(ArenaFlowTest, ARunThatRunsOutPaysBothBonusesAndTheGems) {
  // Put up before the date moves, so that the run began on the day before. Nobody fights it, which
  // is why it ends at Status 3 and offers no replay.
  OwnArena();
  date.day += 1;  // a day on: the run's time is up
  ASSERT_TRUE(Enter());
  EXPECT_EQ(arena->userArenaData.Status, 3);
  // The sum of both bonuses is written out here and in the gold check below, while the gems come
  // from the game data. A change to the bonuses in the data has to be followed in both places.
  EXPECT_EQ(screen.Label("UserGetGold"), "x80");
  EXPECT_FALSE(screen.Shown("ButtonReplay"));
  const User before = ServerUser();
  ASSERT_TRUE(Click("ButtonGet"));
  EXPECT_EQ(ServerUser().Gold, before.Gold + 80);
  EXPECT_EQ(ServerUser().Gem, before.Gem + TestGameData().service.arena.runOutGems);
  EXPECT_TRUE(screen.Shown("GetUI/Gem300"));
  ASSERT_TRUE(Click("GetUI/Close"));
  EXPECT_FALSE(screen.Shown("GetUI"));
}

TEST_F(ArenaFlowTest, ABrokenEnterReplyStoresNothing) {
  // Comes before the fault is added, because this helper enters the arena itself and needs an
  // intact reply.
  OwnArena();
  Fault fault;
  fault.kind = FaultKind::BreakJson;
  fault.parameter = P::ArenaList;
  server.faults().Add(OperationCode::ArenaEnter, fault);
  // Blanked so that anything taken from the reply would show. Only the list parameter is broken,
  // yet the player's own arena must not be stored either: the reply counts as a whole or not at
  // all.
  arena->userArenaData = Arena{};
  // Passes because the request arrived; that the screen stays closed is checked below.
  ASSERT_TRUE(Enter());
  EXPECT_EQ(arena->userArenaData.ID, 0);
  EXPECT_FALSE(Shown(shell->UI_Arena));
}

// The client's value guards by the buttons that send: each limit and the value past it.
enum class Guarded { Create, Upload, Fight, ArenaEnter, Challenge };

// One press of a guarded button with one value. The text in what becomes part of the test's name,
// so it may hold only letters, digits and underscores and must be unique.
struct GuardCase {
  const char* what;
  Guarded by;
  int value;  // gold, or refreshes for the two ways in
  bool sent;
};

// Each guard has the last value that sends and the first that does not. The limits differ in kind:
// opening works at exactly 1000 gold, while uploading needs more than 100 and fighting more than
// 20. The ways in need 5 refreshes for the arena and 3 for the challenge.
const GuardCase kGuards[] = {
    {"create_with_1000", Guarded::Create, 1000, true},
    {"create_with_999", Guarded::Create, 999, false},
    {"upload_with_101", Guarded::Upload, 101, true},
    {"upload_with_100", Guarded::Upload, 100, false},
    {"fight_with_21", Guarded::Fight, 21, true},
    {"fight_with_20", Guarded::Fight, 20, false},
    {"arena_at_5", Guarded::ArenaEnter, 5, true},
    {"arena_at_4", Guarded::ArenaEnter, 4, false},
    {"challenge_at_3", Guarded::Challenge, 3, true},
    {"challenge_at_2", Guarded::Challenge, 2, false},
};

class ArenaGuardTest : public ArenaFlowTest, public ::testing::WithParamInterface<GuardCase> {
 protected:
  // What Reach() hands to the test: the request to count, the button still to be pressed and the
  // panel that shows a refusal.
  struct Press {
    OperationCode operation;
    const char* button;
    const char* refusal;  // on the same screen as the button
  };
  // Walks to the guarded button with money to spare, then sets the case's value.
  Press Reach(const GuardCase& c) {
    // Both setters change the client's copy only. The server keeps the larger sign-in values, so
    // the client's guard decides whether a request goes out.
    auto gold = [&] { players->user->Gold = c.value; };
    auto refreshes = [&] { players->user->RefreshTimes = c.value; };
    screen.On("UI_main_menu");
    switch (c.by) {
      case Guarded::Create:
        EXPECT_TRUE(Click("ArenaCreate"));
        // Set once the panel is open and before its confirmation, which is the guarded press.
        gold();
        return {OperationCode::ArenaCreate, "OpenArenaPanel/Confirm", "OpenArenaPanel/Error"};
      case Guarded::Upload:
        EXPECT_TRUE(Enter());
        EXPECT_TRUE(Click("ButtonUpdate"));
        // Set before the rule is chosen, so the value passes two checks. With 100 the screen's own
        // check still opens the picker, and the refusal comes only at the confirmation.
        gold();
        EXPECT_TRUE(Click("SetRulesPanel/Normal"));
        EXPECT_TRUE(Click("FriendPanel/NoFriendButton"));
        return {OperationCode::ArenaUpload, "FriendPanel/NoSelectFriendPanel/Confirm",
                "UpdateError"};
      case Guarded::Fight:
        RivalArena(false);
        EXPECT_TRUE(Enter());
        // Set after Enter(), which may have to open the player's arena and needs 1000 gold for it.
        gold();
        return {OperationCode::ArenaChallenge, "FightRandom", "FightErrorPanel"};
      case Guarded::ArenaEnter:
        // Opens the arena by its buttons instead of calling Enter(), since Enter() would press the
        // very button under test.
        EXPECT_TRUE(Click("ArenaCreate"));
        EXPECT_TRUE(Click("OpenArenaPanel/Confirm"));
        refreshes();
        return {OperationCode::ArenaEnter, "ArenaEnter", "NoArenaPanel"};
      case Guarded::Challenge:
        refreshes();
        return {OperationCode::EnterChallenge, "Challenge", "NoChallengePanel"};
    }
    return {};
  }
};

TEST_P(ArenaGuardTest, TheButtonSendsAtTheLimitAndRefusesPastIt) {
  const GuardCase& c = GetParam();
  const Press press = Reach(c);
  // Reach() returns a value and so can only use EXPECT; a walk that went wrong is stopped here,
  // before the press is judged.
  ASSERT_FALSE(HasFailure());
  // Remembered because the refusal panel is looked up on this screen again after the exchange has
  // settled.
  const std::string on = screen.screen();
  const std::size_t before = ArrivalsOf(press.operation);
  // The bare screen click does not wait for a reply, so both outcomes can be watched from the
  // moment of the press.
  ASSERT_TRUE(screen.Click(press.button));
  if (c.sent) {
    ASSERT_TRUE(SettleUntil([&] { return ArrivalsOf(press.operation) == before + 1; }));
    ASSERT_TRUE(Settle());
    screen.On(on);
    EXPECT_FALSE(screen.Shown(press.refusal));
  } else {
    // A refused press must not raise the overlay: no reply would come to take it down.
    EXPECT_FALSE(Shown(shell->UI_Loading));
    Advance(0.1);
    EXPECT_EQ(ArrivalsOf(press.operation), before);
    EXPECT_TRUE(screen.Shown(press.refusal)) << "the refusal is in sight";
  }
  // The refusal text names the refreshes the player has left, which is 2 in this case.
  if (c.by == Guarded::Challenge && !c.sent) {
    EXPECT_NE(screen.Label("NoChallengePanel/Text").find('2'), std::string::npos);
  }
}

INSTANTIATE_TEST_SUITE_P(Limits, ArenaGuardTest, ::testing::ValuesIn(kGuards),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(ArenaFlowTest, AChallengeEntryIssuesThreeRobotsThatAWinPaysOnce) {
  auto& challenge = Find<UIChallengeManager>();
  // Starts at the last robot with empty slots, so that the 1 and the three filled slots below can
  // only come from the entry.
  players->challengeRobot = 3;
  for (int slot : {7, 8, 9}) players->SetSlot(slot, nullptr);
  screen.On("UI_main_menu");
  ASSERT_TRUE(Click("Challenge"));
  screen.On("UI_Challenge");
  EXPECT_TRUE(screen.Shown());
  EXPECT_EQ(players->challengeRobot, 1);
  for (int slot : {7, 8, 9}) EXPECT_TRUE(players->Slot(slot)) << slot;
  EXPECT_EQ(challenge.challenge.UserID, userId);
  EXPECT_FALSE(challenge.list.empty());
  EXPECT_TRUE(screen.Shown("Fight"));
  EXPECT_FALSE(screen.Shown("Done"));
  EXPECT_EQ(screen.Label("Times"), "已胜利0次");
  EXPECT_FALSE(screen.Shown("HintPanel"));
  ASSERT_TRUE(Click("Help"));
  EXPECT_TRUE(screen.Shown("HintPanel"));
  ASSERT_TRUE(Click("HintPanel/Close"));
  EXPECT_FALSE(screen.Shown("HintPanel"));
  // Three robots beaten in a row; the claim after the last sends the win, which the ladder
  // counts once.
  ASSERT_TRUE(Click("Fight"));
  screen.On("UI_gameover");
  // The robot number goes up with each claim, 1 to 2 to 3. No win has been sent at the start of
  // any round, the third included, so the request counted after the loop belongs to the last
  // claim.
  for (int robot = 1; robot <= 3; ++robot) {
    SCOPED_TRACE(robot);
    EXPECT_EQ(players->challengeRobot, robot);
    EXPECT_EQ(ArrivalsOf(OperationCode::ChallengeWin), 0u);
    // Ends the fight as won without playing it, which brings up the panel with the claim button.
    players->CheatGameWin();
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Click("UI_WinRequestPanel/Claim"));
  }
  EXPECT_EQ(ArrivalsOf(OperationCode::ChallengeWin), 1u);
  ChallengeStore challenges(store.database());
  EXPECT_FALSE(challenges.Win(userId)) << "the win has been counted already";
  const auto ladder = challenges.Ladder(20);
  // Looked up by user id, so the test does not depend on where the ladder places the player.
  const auto own = std::find_if(ladder.begin(), ladder.end(),
                                [&](const Challenge& c) { return c.UserID == userId; });
  ASSERT_NE(own, ladder.end());
  EXPECT_EQ(own->WinTimes, 1);
  // Today's challenge is won: the screen, entered again, shows it done. The reward popup holds
  // the one way out while it is open.
  screen.On("UI_GetReward");
  ASSERT_TRUE(Click("Leave/ButtonExitBattle"));
  screen.On("UI_main_menu");
  ASSERT_TRUE(Click("Challenge"));
  screen.On("UI_Challenge");
  EXPECT_FALSE(screen.Shown("Fight"));
  EXPECT_TRUE(screen.Shown("Done"));
  EXPECT_EQ(screen.Label("Times"), "已胜利1次");
  ASSERT_TRUE(screen.Exists("Ladder/List/UIItemChallengeList"));
  // The server holds its own guard: too few refreshes are refused, the robots still read.
  ASSERT_TRUE(Click("Exit"));
  auto user = ServerUser();
  // Written to the store only. The client still believes it has enough refreshes and sends the
  // request, so the refusal, at one below the limit of 3, is the server's.
  user.RefreshTimes = 2;
  ASSERT_TRUE(store.SaveUser(user));
  for (int slot : {7, 8, 9}) players->SetSlot(slot, nullptr);
  screen.On("UI_main_menu");
  ASSERT_TRUE(Click("Challenge"));
  EXPECT_FALSE(Shown(shell->UI_Challenge));
  // The screen stays closed, yet the slot emptied above is filled again: the client reads the
  // robots even from a refused reply.
  EXPECT_TRUE(players->Slot(7));
}

}  // namespace
}  // namespace kestrom::server
