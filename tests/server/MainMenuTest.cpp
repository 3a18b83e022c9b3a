// The main menu as a player sees it after logging in: the buttons the tutorial leaves, the day's
// tutorial chapter, the skip and test panels, and a language switch before anyone has logged in.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Log.h"
#include "engine/ui/Localization.h"
#include "support/ScreenFixture.h"

namespace kestrom::testing {
namespace {

// Stands where the tutorial runner goes and notes the chapters it is asked to start.
class ChapterProbe : public engine::Component {
 public:
  static constexpr char kClassName[] = "ChapterProbe";
  // The shell cannot know this test-only type and holds just a handle to its object. The method is
  // therefore published by name, and the string has to stay the same as the one the game calls.
  static void Describe(engine::ComponentDescriptor<ChapterProbe>& d) {
    d.Operation("StepBeginByID", &ChapterProbe::StepBeginByID);
  }
  void StepBeginByID(int id) { started.push_back(id); }
  // Keeps the order and any repeats, so a chapter started twice appears twice.
  std::vector<int> started;
};
KESTROM_REGISTER_COMPONENT(ChapterProbe);

class MainMenuTest : public ScreenTest {
 protected:
  // The probe is in place before any login, because logging in is what starts a chapter.
  void SetUp() override {
    engine::Object& probe = world->CreateObject("TutorialProbe");
    chapters = probe.AddComponent<ChapterProbe>();
    shell->tutorialManager = probe.handle();
  }

  // Registers "pilot", gives the account the tutorial state and the day's enemy count, and
  // logs in through the form.
  void SignIn(bool inTutorial, int enemiesToday) {
    // The account is created through the form first, since there is no stored user to change
    // before that. The changes are saved before the login click, so that the login reads them.
    // ASSERT macros return from the function they stand in, which is why this helper is void.
    ASSERT_TRUE(RegisterByClicks("pilot", "pw"));
    const auto account = store.FindByName("pilot");
    ASSERT_TRUE(account);
    auto user = store.LoadUser(account->userId);
    ASSERT_TRUE(user);
    user->IsInTutorial = inTutorial;
    user->EnemyTodayNum = enemiesToday;
    ASSERT_TRUE(store.SaveUser(*user));
    ASSERT_TRUE(Click("Login"));
    // Makes the menu the screen that later Click and Menu paths are relative to. A test that moves
    // to another screen has to set it again.
    screen.On("UI_main_menu");
    ASSERT_TRUE(screen.Shown());
  }

  bool Menu(const std::string& path) { return screen.Shown(path); }
  // The loading overlay covers the wait for a reply, so its going away means that the wait is
  // over.
  bool Answered() {
    return SettleUntil([&] { return !Shown(shell->UI_Loading); });
  }

  ChapterProbe* chapters = nullptr;
};

// One row is one account state together with the buttons it should show.
struct MenuUser {
  const char* name;
  bool inTutorial;
  int enemiesToday;
  bool gearAndAI[2];  // the robot build and AI editor buttons
  bool others;        // shop, making, friends, test copy, test, arena, challenge, handbook
};

class MenuButtonsByUserTest : public MainMenuTest,
                              public ::testing::WithParamInterface<MenuUser> {};

// The buttons come back step by step: neither at a count of 1, the AI editor at 2, the robot build
// as well at 3. The remaining ones wait for the end of the tutorial, whatever the count.
TEST_P(MenuButtonsByUserTest, TheTutorialLeavesOnlyWhatItHasReached) {
  const MenuUser& c = GetParam();
  SignIn(c.inTutorial, c.enemiesToday);
  EXPECT_EQ(Menu("Gear"), c.gearAndAI[0]);
  EXPECT_EQ(Menu("AI"), c.gearAndAI[1]);
  for (const char* button :
       {"Shop", "Make", "Friend", "TestCopy", "Test", "ArenaEnter", "Challenge", "Handbook"}) {
    EXPECT_EQ(Menu(button), c.others) << button;
  }
  EXPECT_TRUE(Menu("GameStart"));
  // Refreshing the enemy is the opposite of the tutorial flag in every row.
  EXPECT_EQ(Menu("EnemyRefresh"), !c.inTutorial);
}

INSTANTIATE_TEST_SUITE_P(
    Users, MenuButtonsByUserTest,
    ::testing::Values(MenuUser{"FirstTutorialBattle", true, 1, {false, false}, false},
                      MenuUser{"SecondTutorialBattle", true, 2, {false, true}, false},
                      MenuUser{"ThirdTutorialBattle", true, 3, {true, true}, false},
                      MenuUser{"PastTheTutorial", false, 3, {true, true}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The expected chapter is the enemy count times ten plus one: 1 gives 11 and 10 gives 101.
struct ChapterCase {
  int enemiesToday;
  std::vector<int> started;
};

class ChapterByEnemiesTest : public MainMenuTest,
                             public ::testing::WithParamInterface<ChapterCase> {};

TEST_P(ChapterByEnemiesTest, TheLoginStartsTheDaysChapterOnlyForOneToTenEnemies) {
  SignIn(true, GetParam().enemiesToday);
  // Compares the whole list, so an extra or repeated chapter fails as well as a missing one.
  EXPECT_EQ(chapters->started, GetParam().started);
}

// The values sit on both sides of each limit: 0 and 1 at the lower end, 10 and 11 at the upper.
INSTANTIATE_TEST_SUITE_P(Enemies, ChapterByEnemiesTest,
                         ::testing::Values(ChapterCase{0, {}}, ChapterCase{1, {11}},
                                           ChapterCase{10, {101}}, ChapterCase{11, {}}),
                         [](const auto& info) { return std::to_string(info.param.enemiesToday); });

TEST_F(MainMenuTest, LeavingABattleRedrawsTheMenuAndStartsTheDaysChapterAgain) {
  SignIn(true, 2);
  ASSERT_EQ(chapters->started, std::vector<int>{21});
  ASSERT_TRUE(Click("GameStart"));
  // The battle screen is looked for only after the server's answer has ended the wait.
  ASSERT_TRUE(Answered());
  screen.On("UI_Battle");
  ASSERT_TRUE(screen.Shown());
  ASSERT_TRUE(Click("ButtonExit"));
  screen.On("UI_main_menu");
  EXPECT_TRUE(screen.Shown());
  // The count for the day is still 2, so the return to the menu starts chapter 21 again and not
  // the next one.
  EXPECT_EQ(chapters->started, (std::vector<int>{21, 21}));
  EXPECT_TRUE(Menu("AI"));
  EXPECT_FALSE(Menu("Gear"));
  EXPECT_FALSE(Menu("Shop"));
  EXPECT_FALSE(Menu("EnemyRefresh"));
}

TEST_F(MainMenuTest, NoChapterStartsPastTheTutorial) {
  // With a count of 1 the tutorial would start chapter 11, so the cleared tutorial flag alone
  // keeps the list empty.
  SignIn(false, 1);
  EXPECT_TRUE(chapters->started.empty());
}

TEST_F(MainMenuTest, SkipOpensTheSkipPanelOverItsBackdropAndClosesBoth) {
  SignIn(false, 4);
  ASSERT_TRUE(Click("Skip"));
  EXPECT_TRUE(Menu("SkipBackGround"));
  EXPECT_TRUE(Menu("SkipPanel"));
  EXPECT_FALSE(Menu("NoSkipPanel"));
  ASSERT_TRUE(Click("SkipPanel/Close"));
  EXPECT_FALSE(Menu("SkipBackGround"));
  EXPECT_FALSE(Menu("SkipPanel"));
}

TEST_F(MainMenuTest, SkipDuringTheTutorialIsRefused) {
  SignIn(true, 3);
  ASSERT_TRUE(Click("Skip"));
  EXPECT_TRUE(Menu("NoSkipPanel"));
  EXPECT_FALSE(Menu("SkipPanel"));
  ASSERT_TRUE(Click("NoSkipPanel/Close"));
  EXPECT_FALSE(Menu("NoSkipPanel"));
  // The refusal shares the backdrop with the skip panel, so closing it has to take the backdrop
  // away too.
  EXPECT_FALSE(Menu("SkipBackGround"));
}

TEST_F(MainMenuTest, SkipAfterTenEnemiesOpensTheTodayDoneDialogInstead) {
  // Eleven is the first count past ten. The dialog is a screen of its own and not part of the
  // menu, so it is checked through the shell.
  SignIn(false, 11);
  ASSERT_TRUE(Click("Skip"));
  EXPECT_TRUE(Shown(shell->UI_TodayDone));
  EXPECT_FALSE(Menu("SkipPanel"));
  EXPECT_FALSE(Menu("SkipBackGround"));
}

TEST_F(MainMenuTest, TestWithoutATestRobotSaysSoAndTestCopySaysItCopied) {
  SignIn(false, 2);
  ASSERT_TRUE(Click("Test"));
  // NoData and Copy are two messages in the same panel, so each click is checked for showing its
  // own and hiding the other.
  EXPECT_TRUE(Menu("TestPanel/NoData"));
  EXPECT_FALSE(Menu("TestPanel/Copy"));
  // Without a test robot the click must not lead into a battle.
  EXPECT_FALSE(Shown(shell->UI_battle));
  ASSERT_TRUE(Click("TestPanel/Close"));
  EXPECT_FALSE(Menu("TestPanel"));
  ASSERT_TRUE(Click("TestCopy"));
  EXPECT_TRUE(Menu("TestPanel/Copy"));
  EXPECT_FALSE(Menu("TestPanel/NoData"));
}

TEST_F(MainMenuTest, ALanguageSwitchBeforeAnyLoginLeavesTheMenuAloneAndLogsOnce) {
  // Lets the scene start up before the capture opens, so that log lines from the start are not
  // counted.
  world->Frame(0.0);
  engine::LogCapture log;
  auto& localization = *world->GetService<engine::ui::Localization>();
  ASSERT_TRUE(localization.SetLanguage("English"));
  ASSERT_TRUE(localization.SetLanguage("Chinese"));
  // Two switches are made, yet the line is expected once, so it is not repeated on each change.
  EXPECT_EQ(log.Count("no player is signed in"), 1);
  screen.On("UI_main_menu");
  EXPECT_EQ(screen.Label("EnemyRefresh/Time"), "");
}

}  // namespace
}  // namespace kestrom::testing
