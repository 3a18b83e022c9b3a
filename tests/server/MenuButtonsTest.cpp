// The main menu's ways into the garage, the AI editor and the making screen, and its quit button,
// clicked by a signed-in player against the local server.
#include <gtest/gtest.h>

#include <string>

#include "support/ScreenFixture.h"

namespace kestrom::testing {
namespace {

class MenuButtonsTest : public ScreenTest {
 protected:
  // A player past the tutorial, whose menu shows every button from the login on.
  void SetUp() override { ASSERT_TRUE(SignInByClicks("pilot")); }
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
  ASSERT_TRUE(Click(c.button));
  EXPECT_EQ(ArrivalsOf(c.sends), before + 1);
  EXPECT_FALSE(screen.Shown());
  screen.On(c.opens);
  EXPECT_TRUE(screen.Shown());
}

INSTANTIATE_TEST_SUITE_P(Menu, MenuButtonOpensTest,
                         ::testing::Values(MenuButton{"Gear", "UI_weapon", OperationCode::GetBag},
                                           MenuButton{"AI", "UI_AI", OperationCode::GetBag},
                                           MenuButton{"Make", "UI_Make", OperationCode::EnterMake}),
                         [](const auto& info) { return std::string(info.param.button); });

TEST_F(MenuButtonsTest, QuitAsksTheDeviceToEndTheGame) {
  ASSERT_FALSE(device->quitRequested());
  ASSERT_TRUE(Click("Quit"));
  EXPECT_TRUE(device->quitRequested());
}

}  // namespace
}  // namespace kestrom::testing
