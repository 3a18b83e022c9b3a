// Every button a player can press on every screen, pressed once on a screen opened afresh for a
// throwaway account against the local server: none may write an error line. So is every button
// that a press on the screen brings up (a panel, a popup, another tab's rows), pressed after it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIInputRouter.h"
#include "game/shell/UICountDownTime.h"
#include "support/ScreenFixture.h"

namespace kestrom::testing {
namespace {

// How the game-over panel is reached: a story battle from the menu, ended by the player's win
// or loss.
enum class Ending { None, Won, Lost };

struct ScreenCase {
  const char* name;
  bool signedIn;
  ScreenEntry entry;
  Ending ending = Ending::None;
};

const ScreenCase kScreens[] = {
    {"UI_login", false, {"UI_login", "", "", ""}},
    {"UI_register", false, {"UI_register", "UI_login", "Register"}},
    {"UI_main_menu", true, {"UI_main_menu", "", "", ""}},
    {"UI_shop", true, {"UI_shop", "UI_main_menu", "Shop"}},
    {"UI_Handbook", true, {"UI_Handbook", "UI_main_menu", "Handbook"}},
    {"UI_Challenge", true, {"UI_Challenge", "UI_main_menu", "Challenge"}},
    {"UI_Friend", true, {"UI_Friend", "UI_main_menu", "Friend"}},
    {"UI_Battle", true, {"UI_Battle", "UI_main_menu", "GameStart"}},
    {"UI_Arena", true, {"UI_Arena", "", "", "EnterUIArena"}},
    {"UI_weapon", true, {"UI_weapon", "", "", "EnterUIWeaponRequest"}},
    {"UI_AI", true, {"UI_AI", "", "", "EnterUIAIRequest"}},
    {"UI_AIDelete", true, {"UI_AIDelete", "", "", "EnterUIAIDeleteRequest"}},
    {"UI_Make", true, {"UI_Make", "", "", "EnterUIMakeRequest"}},
    {"UI_GetReward", true, {"UI_GetReward", "", "", "OpenGetUI"}},
    {"UI_Lose", true, {"UI_Lose", "", "", "OpenLoseUI"}},
    {"UI_TodayDone", true, {"UI_TodayDone", "", "", "OpenTodayDoneUI"}},
    {"UI_Reconnect", true, {"UI_Reconnect", "", "", "OpenReconnectUI"}},
    {"UI_NeedUpdate", true, {"UI_NeedUpdate", "", "", "OpenNeedUpdateUI"}},
    {"UI_gameover_Won", true, {"UI_gameover"}, Ending::Won},
    {"UI_gameover_Lost", true, {"UI_gameover"}, Ending::Lost},
};

// One scene, server and account per press, so no press sees what an earlier one left. Names
// stay short: the form takes at most seven characters.
class FreshScreen : public ScreenTest {
 public:
  bool Reach(const ScreenCase& c, int account) {
    if (c.signedIn && !SignInByClicks("p" + std::to_string(account))) return false;
    if (!c.signedIn && !SettleUntil([&] { return Connected(); })) return false;
    if (c.ending != Ending::None) return EndABattle(c.ending);
    if (*c.entry.from || *c.entry.operation) return Open(c.entry);
    screen.On(c.entry.root);
    return screen.Shown();
  }
  // A story battle started by the menu's button, run into the fight and ended there.
  bool EndABattle(Ending ending) {
    if (!Open({"UI_Battle", "UI_main_menu", "GameStart"})) return false;
    for (int frame = 0; frame < 1000 && !Fighting(); ++frame) Advance(0.02);
    if (!Fighting()) return false;
    if (ending == Ending::Won) {
      players->CheatGameWin();
    } else {
      players->GameOver("Player1");
    }
    Settle();
    screen.On("UI_gameover");
    return screen.Shown();
  }
  bool Fighting() {
    engine::Object* clock = players->CountDownTimer.get();
    return clock && clock->activeInHierarchy() && clock->GetComponent<UICountDownTime>()->isBegin;
  }
  // The screen's buttons that a player can press now, by paths relative to its root.
  std::vector<std::string> PressableButtons() {
    std::vector<engine::ui::UIButton*> buttons;
    screen.Find("")->GetComponentsInChildren(buttons);
    std::vector<std::string> paths;
    const std::string prefix = screen.Full("") + "/";
    for (const engine::ui::UIButton* button : buttons) {
      const engine::Object& o = button->object();
      if (!button->isEnabled() || !engine::ui::UIInputRouter::Explain(o).empty()) continue;
      // Rows of a list share their names: a path reaches the first row, once.
      const std::string path = o.Path().substr(prefix.size());
      if (screen.Find(path) != &o) continue;
      paths.push_back(path);
    }
    return paths;
  }
  std::string Binding(const std::string& path) {
    const auto* button = screen.Find(path)->GetComponent<engine::ui::UIButton>();
    return button->info().Field("clickMessage")->write(*button).get<std::string>();
  }
  // Presses the button once and lets the answer come; the error lines it caused.
  std::string PressOnce(const std::string& path) {
    log.Clear();
    EXPECT_TRUE(screen.Click(path));
    Settle();
    Advance(0.1);
    return Errors();
  }
  bool QuitSeen() const { return device->quitRequested(); }
  bool StillShown() const { return screen.Shown(); }
  void TestBody() override {}
};

class ScreenButtons : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(ScreenButtons, EachPressableButtonWritesNoErrorLine) {
  const ScreenCase& c = GetParam();
  std::vector<std::string> buttons;
  {
    FreshScreen survey;
    ASSERT_TRUE(survey.Reach(c, 0)) << "cannot open " << c.name;
    buttons = survey.PressableButtons();
  }
  // Each press that brings up buttons of the screen, with the buttons it brought up.
  std::vector<std::pair<std::string, std::vector<std::string>>> openers;
  int account = 1;
  for (const std::string& button : buttons) {
    SCOPED_TRACE(std::string(c.entry.root) + "/" + button);
    auto fresh = std::make_unique<FreshScreen>();
    ASSERT_TRUE(fresh->Reach(c, account++));
    const std::string binding = fresh->Binding(button);
    EXPECT_EQ(fresh->PressOnce(button), "");
    // Quitting is the device's business: the press is seen there and nothing else stops.
    EXPECT_EQ(fresh->QuitSeen(), binding == "QuitGame");
    std::vector<std::string> brought;
    if (fresh->StillShown()) {
      for (const std::string& now : fresh->PressableButtons()) {
        if (std::find(buttons.begin(), buttons.end(), now) == buttons.end()) brought.push_back(now);
      }
    }
    if (!brought.empty()) openers.emplace_back(button, std::move(brought));
  }
  for (const auto& [opener, brought] : openers) {
    for (const std::string& button : brought) {
      SCOPED_TRACE(std::string(c.entry.root) + "/" + opener + " then " + button);
      auto fresh = std::make_unique<FreshScreen>();
      ASSERT_TRUE(fresh->Reach(c, account++));
      ASSERT_EQ(fresh->PressOnce(opener), "");
      const std::string binding = fresh->Binding(button);
      EXPECT_EQ(fresh->PressOnce(button), "");
      EXPECT_EQ(fresh->QuitSeen(), binding == "QuitGame");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenButtons, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kestrom::testing
