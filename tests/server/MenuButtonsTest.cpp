// The main menu's ways into the garage, the AI editor and the making screen, and its quit button,
// clicked by a signed-in player against the local server.
#include <gtest/gtest.h>

#include <string>

#include "ClientServerFixture.h"
#include "engine/ui/UIDriver.h"

namespace kestrom::server {
namespace {

class MenuButtonsTest : public ClientServerTest {
 protected:
  void SetUp() override {
    // A player past the tutorial, whose menu shows every button from the login on.
    ASSERT_TRUE(SettleUntil([&] { return Connected(); }));
    Type(registerPanel->usernameIF, "pilot");
    Type(registerPanel->passwordIF, "pw");
    Type(registerPanel->passwordCheck, "pw");
    registerPanel->OnRegisterButton();
    ASSERT_TRUE(SettleUntil([&] { return !Shown(shell->UI_Loading); }));
    const auto account = store.FindByName("pilot");
    ASSERT_TRUE(account);
    auto user = store.LoadUser(account->userId);
    ASSERT_TRUE(user);
    user->IsInTutorial = false;
    ASSERT_TRUE(store.SaveUser(*user));
    // The registration has filled in the login form.
    ASSERT_TRUE(Click("UI_login/Login"));
    ASSERT_TRUE(Answered());
    ASSERT_TRUE(shell->isPeerHasUser);
    ASSERT_TRUE(ui.IsActive("UI Root/UI_main_menu"));
  }

  bool Click(const std::string& path) { return ui.Click("UI Root/" + path); }
  bool Answered() {
    return SettleUntil([&] { return !Shown(shell->UI_Loading); });
  }

  engine::ui::UIDriver ui{*world, [](const std::string& failure) { ADD_FAILURE() << failure; }};
};

struct MenuButton {
  const char* button;
  const char* opens;
  OperationCode sends;
};

class MenuButtonOpensTest : public MenuButtonsTest,
                            public ::testing::WithParamInterface<MenuButton> {};

TEST_P(MenuButtonOpensTest, TheButtonsRequestOpensItsScreen) {
  const MenuButton& c = GetParam();
  const std::size_t before = ArrivalsOf(c.sends);
  ASSERT_TRUE(Click(std::string("UI_main_menu/") + c.button));
  ASSERT_TRUE(Answered());
  EXPECT_EQ(ArrivalsOf(c.sends), before + 1);
  EXPECT_TRUE(ui.IsActive(std::string("UI Root/") + c.opens));
  EXPECT_FALSE(ui.IsActive("UI Root/UI_main_menu"));
}

INSTANTIATE_TEST_SUITE_P(Menu, MenuButtonOpensTest,
                         ::testing::Values(MenuButton{"Gear", "UI_weapon", OperationCode::GetBag},
                                           MenuButton{"AI", "UI_AI", OperationCode::GetBag},
                                           MenuButton{"Make", "UI_Make", OperationCode::EnterMake}),
                         [](const auto& info) { return std::string(info.param.button); });

TEST_F(MenuButtonsTest, QuitAsksTheDeviceToEndTheGame) {
  ASSERT_FALSE(device->quitRequested());
  ASSERT_TRUE(Click("UI_main_menu/Quit"));
  EXPECT_TRUE(device->quitRequested());
}

}  // namespace
}  // namespace kestrom::server
