// Every button a player can press on every screen, pressed once on a screen opened afresh for a
// throwaway account against the local server: none may write an error line.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIInputRouter.h"
#include "support/ScreenFixture.h"

namespace kestrom::testing {
namespace {

struct ScreenCase {
  const char* root;
  bool signedIn;
  ScreenEntry entry;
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
};

// One scene, server and account per press, so no press sees what an earlier one left. Names
// stay short: the form takes at most seven characters.
class FreshScreen : public ScreenTest {
 public:
  bool Reach(const ScreenCase& c, int account) {
    if (c.signedIn && !SignInByClicks("p" + std::to_string(account))) return false;
    if (!c.signedIn && !SettleUntil([&] { return Connected(); })) return false;
    if (*c.entry.from || *c.entry.operation) return Open(c.entry);
    screen.On(c.root);
    return screen.Shown();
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
  void TestBody() override {}
};

class ScreenButtons : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(ScreenButtons, EachPressableButtonWritesNoErrorLine) {
  const ScreenCase& c = GetParam();
  std::vector<std::string> buttons;
  {
    FreshScreen survey;
    ASSERT_TRUE(survey.Reach(c, 0)) << "cannot open " << c.root;
    buttons = survey.PressableButtons();
  }
  int account = 1;
  for (const std::string& button : buttons) {
    SCOPED_TRACE(std::string(c.root) + "/" + button);
    auto fresh = std::make_unique<FreshScreen>();
    ASSERT_TRUE(fresh->Reach(c, account++));
    const std::string binding = fresh->Binding(button);
    EXPECT_EQ(fresh->PressOnce(button), "");
    // Quitting is the device's business: the press is seen there and nothing else stops.
    EXPECT_EQ(fresh->QuitSeen(), binding == "QuitGame");
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenButtons, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.root); });

}  // namespace
}  // namespace kestrom::testing
