// The tutorial runner in the main scene: the shipped chapters, and each kind of step over a row of
// buttons built for the test, clicked as a player clicks them.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ClientServerFixture.h"
#include "engine/assets/Resources.h"
#include "engine/ui/UIDriver.h"
#include "game/battle/CoreSystem.h"
#include "game/records/RobotConversion.h"
#include "game/shell/HelpManager.h"
#include "game/shell/TutorialManager.h"

namespace kestrom::server {
namespace {

using Type = DataStep::StepType;

// Most tests replace the runner's rows through Steps() and point them at the row of test buttons;
// the others leave the shipped rows in place. Either way the steps advance only while frames run,
// so each expectation about time follows a Wait().
class TutorialTest : public ClientServerTest {
 protected:
  using ClientServerTest::Shown;
  void SetUp() override {
    tutorial = world->FindComponent<TutorialManager>();
    ASSERT_TRUE(tutorial);
    world->Frame(0.0);
  }

  // Under "UI Root/Row": buttons "B0" and "B1", and under "B1" the buttons "S0" and "S1"; each
  // counts its own clicks.
  void BuildRow() {
    auto& resources = *world->GetService<engine::Resources>();
    shell->UI_login.get()->SetActive(false);  // the row stands where the login form would
    engine::Object& row = world->CreateObject("Row", world->FindPath("UI Root"));
    for (int i = 0; i < 2; ++i) {
      // B0 lands at x = -300 and B1 at x = -100, so the two stand apart.
      engine::Object* b = resources.Instantiate("UICloseButton", glm::vec3(-300.0f + 200 * i, 0, 0),
                                                glm::quat(1, 0, 0, 0), &row);
      b->SetName(fmt::format("B{}", i));
      // Count copies the name at once, so the button has to be renamed first; otherwise the clicks
      // of both would be added up under the template's name.
      Count(*b);
    }
    // S0 and S1 are appended behind the child that B1 brings from its template, which gives them
    // the child indices 1 and 2.
    engine::Object* holder = row.FindChild("B1");
    for (int i = 0; i < 2; ++i) {
      engine::Object* s = resources.Instantiate("UICloseButton", glm::vec3(0, 200.0f + 100 * i, 0),
                                                glm::quat(1, 0, 0, 0), holder);
      s->SetName(fmt::format("S{}", i));
      Count(*s);
    }
  }
  void Count(engine::Object& button) {
    const std::string name = button.name();
    // The name is captured by value because the local string is gone when a click comes. The
    // handler is added to the button's list, so it runs next to whatever the tutorial hooks there.
    button.GetComponent<engine::ui::UIButton>()->onClick().Add([this, name] { ++clicks[name]; });
  }

  void Steps(std::vector<DataStep> rows) { tutorial->steps = std::move(rows); }
  // Takes a position in the list, not a step's id: with rows 61, 62 and 63, Done(2) asks about row
  // 63.
  bool Done(int index) const { return tutorial->steps[static_cast<std::size_t>(index)].done; }
  bool Click(const std::string& path) { return ui.Click("UI Root/" + path); }
  // A function of this name hides the base's overload for screen handles; the using-declaration at
  // the top of the class keeps that one visible.
  bool Shown(const std::string& path) { return ui.IsActive("UI Root/" + path); }
  engine::Object* Arrow() const { return tutorial->arrowCurrent.get(); }
  void Wait(double seconds) { Advance(seconds); }

  TutorialManager* tutorial = nullptr;
  std::map<std::string, int> clicks;
  engine::ui::UIDriver ui{*world, [](const std::string& failure) { ADD_FAILURE() << failure; }};
};

// An Arrow row names its button by the full path in info. For Buttons, num is the child index
// below the object at info, and for SubButtons numSub is a further index below that child. A
// chained row starts the one after it when it ends.
DataStep Row(int id, Type type, std::string info, int num = 0, int numSub = 0,
             bool chained = false) {
  DataStep step;
  step.id = id;
  step.type = type;
  step.info = std::move(info);
  step.num = num;
  step.numSub = numSub;
  step.isContinue = chained;
  return step;
}

// The arrow does not always hang under the button it points at: an Arrow step puts it under the
// button itself, the two indexed kinds under the object that info names.
struct PointCase {
  const char* name;
  DataStep step;
  const char* pointed;  // path under "UI Root" of the button the arrow points at
  const char* arrowUnder;
};

class PointedStepTest : public TutorialTest, public ::testing::WithParamInterface<PointCase> {};

TEST_P(PointedStepTest, TheButtonDoesItsWorkEndsTheStepOnceAndLeavesNoHook) {
  BuildRow();
  const PointCase& c = GetParam();
  // The second row only serves the end of the test, where some other step has to be current.
  Steps({c.step, Row(99, Type::Arrow, "UI Root/Row/B0")});
  tutorial->StepBeginByID(c.step.id);
  // 0.4 s falls short of the half second and the further 0.2 s passes it, so the pair of checks
  // pins the delay between 0.4 and 0.6 s.
  Wait(0.4);
  EXPECT_EQ(Arrow(), nullptr) << "the arrow comes half a second after the start";
  Wait(0.2);
  ASSERT_NE(Arrow(), nullptr);
  EXPECT_EQ(Arrow()->parent(), world->FindPath(std::string("UI Root/") + c.arrowUnder));
  // Cuts the path down to the key used in clicks: "Row/B1/S1" gives "S1".
  const std::string name = std::string(c.pointed).substr(std::string(c.pointed).rfind('/') + 1);
  ASSERT_TRUE(Click(c.pointed));
  EXPECT_EQ(clicks[name], 1) << "the pointed button still does its own work";
  EXPECT_TRUE(Done(0));
  // The step is done within the click, but the arrow is only required to be gone after the next
  // frame.
  world->Frame(0.0);
  EXPECT_EQ(Arrow(), nullptr);
  // Arrow() tests the runner's own reference; the search by name shows that the object has left
  // the world too.
  EXPECT_EQ(world->Find("TutorialArrow"), nullptr);
  // A later step is current; the old button's click must not end it.
  tutorial->StepBegin(1);
  // StepBegin takes an index, so row 99, which waits for B0, is current now. The pointed button is
  // B1 or S1 in each case, and a hook left on it would wrongly end that row.
  ASSERT_TRUE(Click(c.pointed));
  EXPECT_FALSE(Done(1));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PointedStepTest,
    ::testing::Values(
        PointCase{"Arrow", Row(41, Type::Arrow, "UI Root/Row/B1"), "Row/B1", "Row/B1"},
        PointCase{"Buttons", Row(41, Type::Buttons, "UI Root/Row", 1), "Row/B1", "Row"},
        // B1's first child is its own label.
        PointCase{"SubButtons", Row(41, Type::SubButtons, "UI Root/Row", 1, 2), "Row/B1/S1",
                  "Row"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TutorialTest, ACommentTypesAtOnceOffersContinueAfterTwoSecondsAndChains) {
  BuildRow();
  Steps({Row(51, Type::Comment, "UI_Tutorial_Welcome", 0, 0, true),
         Row(52, Type::Arrow, "UI Root/Row/B0")});
  tutorial->StepBeginByID(51);
  // One short frame is enough for the text, unlike an arrow, which has its delay.
  world->Frame(0.02);
  EXPECT_TRUE(Shown("UI_Tutorial/Comment"));
  EXPECT_FALSE(Shown("UI_Tutorial/Comment/Continue"));
  // With the first frame this makes 2.02 s, just past the moment Continue is offered.
  Wait(2.0);
  ASSERT_TRUE(Click("UI_Tutorial/Comment/Continue"));
  EXPECT_FALSE(Shown("UI_Tutorial/Comment"));
  EXPECT_TRUE(Done(0));
  // The chained step counts its own half second from the press on Continue, so the wait starts
  // anew here.
  Wait(0.6);
  ASSERT_NE(Arrow(), nullptr) << "the chained arrow step started";
  EXPECT_EQ(Arrow()->parent(), world->FindPath("UI Root/Row/B0"));
}

TEST_F(TutorialTest, AMissingTargetWaitsADoneStepOnlyTakesTheArrowAndNoIdStartsNothing) {
  BuildRow();
  // Row 61 names a path that does not exist, and row 62 asks for child 5 of a row that has only B0
  // and B1. Neither may show an arrow or stop a later step from starting.
  Steps({Row(61, Type::Arrow, "UI Root/Row/Nowhere"), Row(62, Type::Buttons, "UI Root/Row", 5),
         Row(63, Type::Arrow, "UI Root/Row/B0", 0, 0, true)});
  tutorial->StepBeginByID(31);  // no such row
  tutorial->StepBeginByID(61);
  Wait(0.6);
  EXPECT_EQ(Arrow(), nullptr);
  EXPECT_FALSE(Done(0));
  tutorial->StepBeginByID(62);
  Wait(0.6);
  EXPECT_EQ(Arrow(), nullptr);
  tutorial->StepBeginByID(63);
  Wait(0.6);
  ASSERT_TRUE(Click("Row/B0"));  // the chained last row ends the chain quietly
  EXPECT_TRUE(Done(2));
  tutorial->StepBegin(0);
  tutorial->steps[0].done = true;
  // Row 63 was ended by the click above, so beginning it again must not bring back an arrow.
  tutorial->StepBeginByID(63);
  Wait(0.6);
  EXPECT_EQ(Arrow(), nullptr);
}

TEST_F(TutorialTest, TheShippedTargetsResolveAndTheirTextsExistInBothLanguages) {
  // Without this check an empty list would pass, as the loop below would test nothing.
  ASSERT_FALSE(tutorial->steps.empty());
  const auto& table = world->GetService<engine::ui::Localization>()->table();
  for (const DataStep& step : tutorial->steps) {
    EXPECT_FALSE(step.done) << step.id;
    if (step.type == Type::Comment) {
      EXPECT_TRUE(table.Find(step.info, "Chinese")) << step.info;
      EXPECT_TRUE(table.Find(step.info, "English")) << step.info;
    } else {
      // For the indexed kinds this proves only that the parent object exists; the child indices
      // are not followed.
      EXPECT_NE(ui.Find(step.info), nullptr) << step.info;
    }
  }
}

TEST_F(TutorialTest, TheHelpPagesAreHeldWithTextsInBothLanguages) {
  const auto* help = world->FindComponent<HelpManager>();
  ASSERT_TRUE(help);
  // As with the steps, an empty list would make the loop pass without testing a page.
  ASSERT_FALSE(help->helps.empty());
  const auto& table = world->GetService<engine::ui::Localization>()->table();
  for (const DataHelp& page : help->helps) {
    for (const std::string& key : {page.title, page.content}) {
      EXPECT_TRUE(table.Find(key, "Chinese") && table.Find(key, "English")) << key;
    }
  }
}

TEST_F(TutorialTest, ANewAccountsFirstChapterPointsAtTheBattleButton) {
  ASSERT_TRUE(RegisterAndLogin("pilot", "pw"));
  world->Frame(0.02);
  EXPECT_TRUE(Shown("UI_Tutorial/Comment"));
  // rfind with start position 0 can match only at the very beginning, so a result of 0 means the
  // text starts with these characters.
  EXPECT_EQ(ui.LabelText("UI Root/UI_Tutorial/Comment/Text").rfind("欢迎", 0), 0u);
  Wait(2.0);
  ASSERT_TRUE(Click("UI_Tutorial/Comment/Continue"));
  Wait(0.6);
  ASSERT_NE(Arrow(), nullptr);
  EXPECT_EQ(Arrow()->parent(), world->FindPath("UI Root/UI_main_menu/GameStart"));
  // One press does two things: it ends the arrow step and starts the battle, so both results are
  // checked once the loading screen has gone.
  ASSERT_TRUE(Click("UI_main_menu/GameStart"));
  EXPECT_TRUE(SettleUntil([&] { return !ClientServerTest::Shown(shell->UI_Loading); }));
  EXPECT_EQ(Arrow(), nullptr);
  EXPECT_TRUE(Shown("UI_Battle")) << "the battle button started the battle";
}

// A new account fights the tutorial's battles with the starter robot as registration gave it,
// through the real flow and the local server: each enemy is beaten, each claim brings the next
// chapter, and the reply to the last one leaves the tutorial for the day's story enemies.
TEST_F(TutorialTest, TheStarterRobotWinsEveryTutorialBattleAndTheLastWinEndsTheTutorial) {
  const GameData& data = TestGameData();
  // The loop relies on each battle having a chapter to open it; with a different number of
  // battles, the wait for the chapter's comment would fail in a later round.
  ASSERT_EQ(data.TutorialBattles(), 3) << "one battle per chapter of the step table";
  ASSERT_TRUE(RegisterAndLogin("pilot", "pw"));
  // Kept so that the end of the test can read the stored account itself, apart from the client's
  // copy in players->user.
  const int userId = store.FindByName("pilot")->userId;
  for (int battle = 1; battle <= data.TutorialBattles(); ++battle) {
    SCOPED_TRACE(battle);
    ASSERT_TRUE(players->user);
    EXPECT_TRUE(players->user->IsInTutorial);
    // The count starts at 1 while the list of enemies starts at 0, so battle 1 is fought against
    // tutorialEnemies[0].
    EXPECT_EQ(players->user->EnemyTodayNum, battle);
    ASSERT_TRUE(players->Slot(1));
    const auto enemy = DataToRobot(*players->Slot(1));
    ASSERT_TRUE(enemy);
    const Robot& design = data.tutorialEnemies[static_cast<std::size_t>(battle - 1)];
    EXPECT_EQ(enemy->program, design.program);
    EXPECT_EQ(enemy->LeftArm, design.LeftArm);
    world->Frame(0.02);
    ASSERT_TRUE(Shown("UI_Tutorial/Comment")) << "the chapter of this battle";
    Wait(2.0);
    ASSERT_TRUE(Click("UI_Tutorial/Comment/Continue"));
    ASSERT_TRUE(Click("UI_main_menu/GameStart"));
    ASSERT_TRUE(SettleUntil([&] { return !ClientServerTest::Shown(shell->UI_Loading); }));
    // 120 * 50 frames of 0.02 s allow the fight 120 seconds of game time; the loop ends early when
    // the game-over screen appears, and the assertion below tells a finished fight from one that
    // ran out of time.
    for (int frame = 0; frame < 120 * 50 && !ClientServerTest::Shown(shell->UI_gameover); ++frame) {
      world->Frame(0.02);
    }
    ASSERT_TRUE(ClientServerTest::Shown(shell->UI_gameover));
    // The player's robot fights as side 2 and the enemy from slot 1 as side 1, so "Player2" means
    // the player has won.
    ASSERT_EQ(players->winner, "Player2") << "the starter robot beats tutorial enemy " << battle;
    ASSERT_TRUE(Click("UI_gameover/UI_WinRequestPanel/Claim"));
    ASSERT_TRUE(SettleUntil([&] { return !ClientServerTest::Shown(shell->UI_Loading); }));
    EXPECT_TRUE(Shown("UI_GetReward"));
    ASSERT_TRUE(Click("UI_GetReward/Leave/ButtonExitBattle"));
    EXPECT_TRUE(Shown("UI_main_menu"));
    // Left from the reward popup the arena is cleared as from the battle's own exit, so the next
    // battle starts at the start positions with programs of their own.
    EXPECT_FALSE(players->RobotObject(1)->activeSelf());
    EXPECT_FALSE(players->RobotObject(2)->activeSelf());
  }
  // Stored account and client copy are checked separately: the first shows that the server ended
  // the tutorial, the second that its reply reached the client.
  EXPECT_FALSE(store.LoadUser(userId)->IsInTutorial);
  ASSERT_TRUE(players->user);
  EXPECT_FALSE(players->user->IsInTutorial);
  // After three battles the count stands at 4, and the enemy for that count is expected in slot 1
  // already.
  EXPECT_EQ(players->user->EnemyTodayNum, data.TutorialBattles() + 1);
  const auto next = DataToRobot(*players->Slot(1));
  ASSERT_TRUE(next);
  EXPECT_EQ(next->program, data.StageEnemy(data.TutorialBattles() + 1)->program)
      << "the story enemy of the next count";
  world->Frame(0.02);
  EXPECT_FALSE(Shown("UI_Tutorial/Comment")) << "no chapter after the tutorial";
  EXPECT_TRUE(Shown("UI_main_menu/Shop")) << "the menu's buttons are back";
}

}  // namespace
}  // namespace kestrom::server
