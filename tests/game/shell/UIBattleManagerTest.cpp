/*
 * Starts battles from the menu and checks what the battle screen shows: the label of the
 * opponent's rule, the count before the clock runs, the speed button and the environment text.
 * Settings such as the rule or a leftover speed are put in place before StartFromMenu, because the
 * start is what must read or override them. RunToBegin then carries the flow past the count.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/UILabel.h"
#include "game/shell/UIBattleManager.h"
#include "support/BattleFlowFixture.h"

namespace kestrom::testing {
namespace {

class UIBattleManagerTest : public BattleFlowTest {
 protected:
  UIBattleManager& Screen() { return *world().Find("UI_Battle")->GetComponent<UIBattleManager>(); }
  std::string Envir() {
    return world().Find("LabelEnvir")->GetComponent<engine::ui::UILabel>()->text();
  }
  // Which of the three rule labels show, as "012" digits.
  std::string RuleLabels() {
    // Hidden labels add nothing, so a result of "1" proves both that label 1 shows and that 0 and
    // 2 do not.
    std::string shown;
    for (char n : {'0', '1', '2'}) {
      engine::Object* label = world().Find(std::string("Rules") + n);
      if (label->activeSelf()) shown += n;
    }
    return shown;
  }
};

struct PanelCase {
  int rule;
  const char* shown;
};

class RulesPanelTest : public UIBattleManagerTest,
                       public ::testing::WithParamInterface<PanelCase> {};

TEST_P(RulesPanelTest, TheOpponentsRulePicksOneLabel) {
  const PanelCase c = GetParam();
  SetRule(1, c.rule);
  ASSERT_TRUE(StartFromMenu("GameStart"));
  screen.On("UI_Battle");
  EXPECT_TRUE(screen.Shown("RulesPanel"));
  EXPECT_EQ(RuleLabels(), c.shown);
}

// A code outside 0 to 2 reads as rule 0, the rule the robots then fight under.
INSTANTIATE_TEST_SUITE_P(Rules, RulesPanelTest,
                         ::testing::Values(PanelCase{0, "0"}, PanelCase{1, "1"}, PanelCase{2, "2"},
                                           PanelCase{8, "0"}));

TEST_F(UIBattleManagerTest, ATestBattleShowsRuleZeroWhateverTheTestSlotHolds) {
  SetRule(PlayerManager::kTestSlot, 2);
  ASSERT_TRUE(StartFromMenu("Test"));
  EXPECT_EQ(RuleLabels(), "0");
}

TEST_F(UIBattleManagerTest, TheCountRunsThreeTwoOneStartThenTheClock) {
  ASSERT_TRUE(StartFromMenu("GameStart"));
  EXPECT_FALSE(Clock().isBegin);
  ASSERT_TRUE(RunToBegin());
  screen.On("UI_Battle");
  EXPECT_FALSE(screen.Shown("RulesPanel"));
  EXPECT_FALSE(screen.Shown("StartCountDown"));
  // The count must not use up battle time, so the clock is still full here and drops with the next
  // frame.
  EXPECT_EQ(Clock().CountDownTime, 60.0f);
  Frames(1);
  EXPECT_LT(Clock().CountDownTime, 60.0f);
}

TEST_F(UIBattleManagerTest, EveryBattleStartsAtSpeedOneAndTheButtonToggles) {
  // A speed left over from before, which the start has to bring back to 1.
  Shell().SetTimeScale(3);
  ASSERT_TRUE(StartFromMenu("GameStart"));
  EXPECT_EQ(world().time().timeScale(), 1.0f);
  screen.On("UI_Battle");
  EXPECT_TRUE(screen.Shown("TimeScale"));
  screen.On("UI_Battle");
  EXPECT_TRUE(screen.Click("TimeScale"));
  EXPECT_EQ(world().time().timeScale(), 3.0f);
  EXPECT_TRUE(screen.Click("TimeScale"));
  EXPECT_EQ(world().time().timeScale(), 1.0f);
  // This third click sets speed 3 again, so the 1 after the win comes from the game over and not
  // from the button.
  EXPECT_TRUE(screen.Click("TimeScale"));
  ASSERT_TRUE(RunToBegin());
  Win();
  EXPECT_EQ(world().time().timeScale(), 1.0f) << "every game over returns to speed 1";
}

TEST_F(UIBattleManagerTest, EnvironmentLabelKnowsZeroToFiveOnly) {
  Screen().SetLabelEnvir(0);
  const std::string plain = Envir();
  EXPECT_FALSE(plain.empty());
  EXPECT_NE(plain, "UI_Battle_Environment_0") << "the key has a text";
  // These ids lie just outside 0 to 5 and must read like id 0.
  for (int id : {6, -1}) {
    Screen().SetLabelEnvir(id);
    EXPECT_EQ(Envir(), plain);
  }
  Screen().SetLabelEnvir(5);
  EXPECT_NE(Envir(), plain);
}

}  // namespace
}  // namespace kestrom::testing
