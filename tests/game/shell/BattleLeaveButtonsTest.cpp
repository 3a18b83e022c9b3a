// The ways out of a battle and its popups, clicked as a player clicks them.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/BattleFlowFixture.h"

namespace kestrom::testing {
namespace {

// Adds panel-by-panel helpers to the battle flow fixture. Each helper names its panel to the
// screen before asking or clicking, so no test depends on the panel used last.
class BattleLeaveButtonsTest : public BattleFlowTest {
 protected:
  // With the path left empty the question is about the panel itself.
  bool Visible(const char* root, const std::string& path = {}) {
    screen.On(root);
    return screen.Shown(path);
  }
  bool Click(const char* root, const std::string& path) {
    screen.On(root);
    return screen.Click(path);
  }

  // The robots stand in the arena while a battle is on.
  bool RobotsShown() { return Shown("Player1") || Shown("Player2"); }
};

// One way of starting a battle, with the exit it must offer. A mode has either a menu button or a
// start function, and StartBattle uses the function only when the button name is empty.
struct Mode {
  const char* name;
  const char* menuButton;  // the main menu's button that starts it; "" where none does
  // Must be set when menuButton is empty, because calling an empty std::function throws.
  std::function<void(PlayerManager&)> start;
  // Chooses both the exit button that is shown and the screen reached by it: the arena when true,
  // the main menu when false.
  bool toArena;
};

class LeaveByModeTest : public BattleLeaveButtonsTest, public ::testing::WithParamInterface<Mode> {
 protected:
  // Starts the mode's battle and lets the count run into the fight.
  void StartBattle() {
    // An empty name begins with its terminator, so this is false for the modes that no menu button
    // starts.
    if (*GetParam().menuButton) {
      ASSERT_TRUE(StartFromMenu(GetParam().menuButton));
    } else {
      GetParam().start(players());
    }
    ASSERT_TRUE(RunToBegin());
  }
  const char* WayOut() const {
    return GetParam().toArena ? "Leave/ButtonExitArenaBattle" : "Leave/ButtonExitBattle";
  }
  // The exit of the other kind of battle, which has to stay hidden.
  const char* OtherWay() const {
    return GetParam().toArena ? "Leave/ButtonExitBattle" : "Leave/ButtonExitArenaBattle";
  }
  // Leaving must close all four battle panels, whichever one was clicked, and open exactly one of
  // the arena and the main menu.
  void ExpectLeft() {
    for (const char* gone : {"UI_Battle", "UI_gameover", "UI_Lose", "UI_GetReward"}) {
      EXPECT_FALSE(Visible(gone)) << gone;
    }
    EXPECT_EQ(Visible("UI_Arena"), GetParam().toArena);
    EXPECT_EQ(Visible("UI_main_menu"), !GetParam().toArena);
  }
};

TEST_P(LeaveByModeTest, TheLosePopupShowsTheModesWayOutAndTakesIt) {
  StartBattle();
  // Ending the battle with Player1 is a defeat for the player and brings up the lose popup, with
  // the game-over panel shown as well.
  players().GameOver("Player1");
  ASSERT_TRUE(Visible("UI_Lose"));
  EXPECT_TRUE(Visible("UI_Lose", WayOut()));
  EXPECT_FALSE(Visible("UI_Lose", OtherWay()));
  EXPECT_TRUE(Visible("UI_gameover", WayOut()));
  ASSERT_TRUE(Click("UI_Lose", WayOut()));
  ExpectLeft();
}

TEST_P(LeaveByModeTest, TheGameOverPanelLeavesTheSameWayAfterAWin) {
  StartBattle();
  Win();
  ASSERT_TRUE(Visible("UI_gameover"));
  // The game-over panel holds both exits, so the wrong one has to be hidden after a win too.
  EXPECT_FALSE(Visible("UI_gameover", OtherWay()));
  ASSERT_TRUE(Click("UI_gameover", WayOut()));
  ExpectLeft();
}

TEST_P(LeaveByModeTest, TheBattlesExitButtonClearsTheBattleThenLeaves) {
  StartBattle();
  // Without this check, robots that never appeared would satisfy the expectation after the click.
  ASSERT_TRUE(RobotsShown());
  ASSERT_TRUE(Click("UI_Battle", "ButtonExit"));
  EXPECT_FALSE(RobotsShown()) << "PlayerManager.Exit ran first";
  EXPECT_FALSE(Visible("UI_Battle", "timer/CountDownTime"));
  ExpectLeft();
}

// The last argument names each run after its mode. GoogleTest needs those names to be unique and
// made of letters, digits or underscores. Modes started from the menu leave the start function
// empty.
INSTANTIATE_TEST_SUITE_P(
    Modes, LeaveByModeTest,
    // The friend, challenge and arena battles start from their servers' replies.
    ::testing::Values(Mode{"Normal", "GameStart", {}, false},
                      Mode{"Friendly", "", [](PlayerManager& p) { p.GameFriendStart(); }, false},
                      Mode{"Test", "Test", {}, false},
                      Mode{"Challenge", "", [](PlayerManager& p) { p.ChallengeStart(); }, false},
                      Mode{"Arena", "", [](PlayerManager& p) { p.ArenaStart(); }, true},
                      Mode{"ArenaReplay", "", [](PlayerManager& p) { p.ArenaReplayStart(); },
                           true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BattleLeaveButtonsTest, ThePopupsCloseButtonsCloseOnlyTheirPopup) {
  ASSERT_TRUE(StartFromMenu("Test"));
  ASSERT_TRUE(RunToBegin());
  players().GameOver("Player1");
  // Closing the lose popup does not leave the battle; the player still goes out through the
  // game-over panel beneath.
  ASSERT_TRUE(Click("UI_Lose", "ButtonClose"));
  EXPECT_FALSE(Visible("UI_Lose"));
  EXPECT_TRUE(Visible("UI_gameover")) << "the way out stays on the game-over panel";

  // A won test battle claims its reward from the after-win panel: the reward popup opens.
  ASSERT_TRUE(Click("UI_gameover", "Leave/ButtonExitBattle"));
  // The first battle ended in a defeat, so a second one is started from the menu to reach the
  // panel shown after a win.
  ASSERT_TRUE(Click("UI_main_menu", "Test"));
  ASSERT_TRUE(RunToBegin());
  Win();
  ASSERT_TRUE(Click("UI_gameover", "UI_WinRequestPanel/Claim"));
  ASSERT_TRUE(Visible("UI_GetReward"));
  EXPECT_TRUE(Visible("UI_GetReward", "Leave/ButtonExitBattle"));
  // The game-over panel's exit is checked after a frame has run with the reward popup open, and
  // again below after a frame with it closed.
  world().Frame(0.02);
  EXPECT_FALSE(Visible("UI_gameover", "Leave/ButtonExitBattle")) << "one way out at a time";
  ASSERT_TRUE(Click("UI_GetReward", "ButtonClose"));
  EXPECT_FALSE(Visible("UI_GetReward"));
  EXPECT_TRUE(Visible("UI_gameover"));
  world().Frame(0.02);
  EXPECT_TRUE(Visible("UI_gameover", "Leave/ButtonExitBattle")) << "back with the popup closed";
}

TEST_F(BattleLeaveButtonsTest, TheTodayDoneDialogClosesByItsButton) {
  // Set before the click, because pressing GameStart is what opens the dialog at this count.
  players().user->EnemyTodayNum = 11;
  ASSERT_TRUE(StartFromMenu("GameStart"));
  ASSERT_TRUE(Visible("UI_TodayDone"));
  ASSERT_TRUE(Click("UI_TodayDone", "ButtonClose"));
  EXPECT_FALSE(Visible("UI_TodayDone"));
  // The dialog lies over the main menu, and closing it must leave the menu in place.
  EXPECT_TRUE(Visible("UI_main_menu"));
}

TEST_F(BattleLeaveButtonsTest, TheMadePartPanelClosesByItsButton) {
  engine::Object* making = world().FindPath("UI Root/UI_Make");
  ASSERT_EQ(making, nullptr) << "the making screen is closed until its reply opens it";
  screen.On("UI_Make");
  engine::Object* root = screen.Find("");
  ASSERT_NE(root, nullptr);
  // The test opens the screen by hand in place of the reply, then sends the message that shows the
  // inner panel.
  root->SetActive(true);
  world().Send(*root, "OpenMakeItemPanel");
  ASSERT_TRUE(Visible("UI_Make", "MakeItemPanel"));
  ASSERT_TRUE(Click("UI_Make", "MakeItemPanel/ButtonClose"));
  EXPECT_FALSE(Visible("UI_Make", "MakeItemPanel"));
  // The button closes the inner panel alone, and the making screen around it stays open.
  EXPECT_TRUE(Visible("UI_Make"));
}

}  // namespace
}  // namespace kestrom::testing
