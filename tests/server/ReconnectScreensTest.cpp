// The reconnect screen's button takes a signed-in player from whatever screen was open back to
// the login form; the card deletion screen is closed with its marks kept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ClientServerFixture.h"
#include "engine/ui/UIDriver.h"
#include "game/garage/AIDeleteManager.h"

namespace kestrom::server {
namespace {

class ReconnectScreensTest : public ClientServerTest,
                             public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override { ASSERT_TRUE(RegisterAndLogin("pilot", "pw")); }

  // The screen was open when the link went; the reconnect screen came over it.
  void OnScreenWhenTheLinkWent(const std::string& screen) {
    world->FindPath("UI Root")->FindChild(screen)->SetActive(true);
    shell->UI_main_menu.get()->SetActive(screen == "UI_main_menu");
    shell->OpenReconnectUI();
    world->Frame(0.0);
  }

  bool Open(const std::string& screen) { return ui.IsActive("UI Root/" + screen); }

  engine::ui::UIDriver ui{*world, [](const std::string& failure) { ADD_FAILURE() << failure; }};
};

TEST_P(ReconnectScreensTest, TheButtonLeavesOnlyTheLoginForm) {
  OnScreenWhenTheLinkWent(GetParam());
  ASSERT_TRUE(ui.Click("UI Root/UI_Reconnect/Reconnect"));
  EXPECT_TRUE(Open("UI_login"));
  EXPECT_FALSE(Open("UI_Reconnect"));
  EXPECT_FALSE(Open(GetParam()));
  EXPECT_FALSE(Open("UI_main_menu"));
}

INSTANTIATE_TEST_SUITE_P(Screens, ReconnectScreensTest,
                         ::testing::Values("UI_main_menu", "UI_weapon", "UI_AI", "UI_AIDelete",
                                           "UI_Battle", "UI_Make", "UI_shop", "UI_Handbook",
                                           "UI_Arena", "UI_Challenge", "UI_Friend"),
                         [](const auto& info) { return std::string(info.param); });

using ReconnectKeepsMarksTest = ReconnectScreensTest;

TEST_F(ReconnectKeepsMarksTest, TheCardDeletionMarksStayUntilTheScreenIsLeft) {
  auto* deletion = world->FindComponent<AIDeleteManager>();
  ASSERT_TRUE(deletion);
  OnScreenWhenTheLinkWent("UI_AIDelete");
  deletion->AddItemInList(5);
  deletion->AddItemInList(7);
  ASSERT_TRUE(ui.Click("UI Root/UI_Reconnect/Reconnect"));
  EXPECT_FALSE(Open("UI_AIDelete"));
  EXPECT_EQ(deletion->deleteList, (std::vector<int>{5, 7}));
  shell->ExitAIDelete();
  EXPECT_TRUE(deletion->deleteList.empty());
}

}  // namespace
}  // namespace kestrom::server
