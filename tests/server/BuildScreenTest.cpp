// The robot build screen, clicked by a signed-in player against the local server: the tiles of
// each tab, the preview's statistics, the gear builds and leaving with the bag update.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "MenusFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UIScrollView.h"
#include "game/battle/CoreSystem.h"
#include "game/garage/UIBagManager.h"
#include "game/records/BagManager.h"
#include "game/records/DataBase.h"
#include "server/GameServer.h"
#include "server/InventoryStore.h"

namespace kestrom::server {
namespace {

constexpr const char* kScreen = "UI Root/UI_weapon/";
constexpr const char* kList = "UI Root/UI_weapon/Bag/List/";

// The starter robot of a fresh account: body 0, arms 0 (left) and 1 (right) of two planks,
// leg 0, head 0, no back module.
class BuildScreenTest : public MenusTest {
 protected:
  void SetUp() override {
    // A player past the tutorial, whose menu shows the garage button from the login on.
    ASSERT_TRUE(SettleUntil([&] { return Connected(); }));
    Type(registerPanel->usernameIF, "pilot");
    Type(registerPanel->passwordIF, "pw");
    Type(registerPanel->passwordCheck, "pw");
    registerPanel->OnRegisterButton();
    ASSERT_TRUE(Answered());
    const auto account = store.FindByName("pilot");
    ASSERT_TRUE(account);
    userId = account->userId;
    auto user = store.LoadUser(userId);
    ASSERT_TRUE(user);
    user->IsInTutorial = false;
    ASSERT_TRUE(store.SaveUser(*user));
    ASSERT_TRUE(ui.Click("UI Root/UI_login/Login"));
    ASSERT_TRUE(Answered());
    ASSERT_TRUE(shell->isPeerHasUser);
  }

  // Items the account owns beyond the starter kit, given before the garage asks for the bag.
  void Give(InventoryTypeCode kind, int catalogueId, int count = 1) {
    for (int i = 0; i < count; ++i) {
      ASSERT_TRUE(server.game().inventory().AddItem(
          userId, InventoryItemDB{0, static_cast<int>(kind), catalogueId, false, {}}));
    }
  }

  void OpenGarage() {
    ASSERT_TRUE(ui.Click("UI Root/UI_main_menu/Gear"));
    ASSERT_TRUE(Answered());
    ASSERT_TRUE(ui.IsActive("UI Root/UI_weapon"));
    Advance(0.6);  // the parts have started and the first statistics are shown
  }

  // A click, then one frame: a redrawn tab's old tiles go at the end of the frame.
  bool Click(const std::string& path) {
    const bool clicked = ui.Click(kScreen + path);
    world->Frame(0.0);
    server.Service();
    return clicked;
  }
  bool ClickTile(int i) { return Click("Bag/List/Item" + std::to_string(i)); }
  std::string Tile(int i) const { return kList + std::string("Item") + std::to_string(i); }

  bool Answered() {
    return SettleUntil([&] { return !Shown(shell->UI_Loading); });
  }

  BagManager& Bag() { return Find<BagManager>(); }
  DataBase& Catalogue() { return Find<DataBase>(); }
  UIBagManager& Screen() { return Find<UIBagManager>(); }
  CoreSystem& PreviewCore() {
    auto* core = ui.Find("PlayerPreview")->GetComponent<CoreSystem>();
    EXPECT_TRUE(core);
    return *core;
  }
  DataPlayer& Robot() { return *players->Slot(0); }
  std::string Text(std::string_view key) {
    return world->GetService<engine::ui::Localization>()->Get(key);
  }
  std::string HintText() { return ui.LabelText(std::string(kScreen) + "GearBuildHint/Label"); }

  engine::ui::UIDriver ui{*world, [](const std::string& failure) { ADD_FAILURE() << failure; }};
};

TEST_F(BuildScreenTest, SevenLegsFillThreeRowsOfThree) {
  Give(InventoryTypeCode::Leg, 1, 6);
  OpenGarage();
  ASSERT_TRUE(Click("Tabs/ButtonLeg"));
  const float expected[7][2] = {{84, -97},   {222, -97},  {360, -97}, {84, -261},
                                {222, -261}, {360, -261}, {84, -425}};
  for (int i = 0; i < 7; ++i) {
    const engine::Object* tile = ui.Find(Tile(i));
    ASSERT_TRUE(tile) << i;
    EXPECT_FLOAT_EQ(tile->localPosition().x, expected[i][0]) << i;
    EXPECT_FLOAT_EQ(tile->localPosition().y, expected[i][1]) << i;
  }
  EXPECT_FALSE(ui.Find(Tile(7)));
  // The tab's own button is the one that cannot be pressed.
  EXPECT_FALSE(ui.ColliderEnabled(std::string(kScreen) + "Tabs/ButtonLeg"));
  EXPECT_TRUE(ui.ColliderEnabled(std::string(kScreen) + "Tabs/ButtonBody"));
}

TEST_F(BuildScreenTest, AnotherTabScrollsBackAndARedrawOfTheSameTabKeepsTheScroll) {
  Give(InventoryTypeCode::Arm, 2, 5);
  OpenGarage();
  auto* scroll = ui.Find(std::string(kList).substr(0, std::string(kList).size() - 1))
                     ->GetComponent<engine::ui::UIScrollView>();
  ASSERT_TRUE(scroll);
  scroll->Scroll({0.0f, 120.0f});
  ASSERT_TRUE(Click("Tabs/ButtonLeft"));
  EXPECT_FLOAT_EQ(scroll->offset().y, 0.0f);
  scroll->Scroll({0.0f, 120.0f});
  const glm::vec2 scrolled = scroll->offset();
  ASSERT_TRUE(ClickTile(3));  // equips an arm gun on the left: the same tab is drawn again
  EXPECT_EQ(Bag().dataPlayerBag.left_bag_id, 3);
  EXPECT_EQ(scroll->offset(), scrolled);
}

TEST_F(BuildScreenTest, AnArmOnTheRightIsMarkedAndCannotBePickedOnTheLeft) {
  OpenGarage();
  ASSERT_TRUE(Click("Tabs/ButtonLeft"));
  for (int i : {0, 1}) {  // the left arm's own tile and the right arm's
    EXPECT_TRUE(ui.IsActive(Tile(i) + "/Equipped")) << i;
    EXPECT_FALSE(ui.ColliderEnabled(Tile(i))) << i;
    EXPECT_EQ(ui.ButtonStateOf(Tile(i)), engine::ui::ButtonState::Disabled) << i;
  }
}

TEST_F(BuildScreenTest, TheEquippedBackTileTakesTheBackOffAndTheMassLeavesIt) {
  Give(InventoryTypeCode::Back, 7);  // a mortar of mass 2
  OpenGarage();
  const float without = PreviewCore().mass;
  ASSERT_TRUE(Click("Tabs/ButtonBack"));
  EXPECT_FALSE(ui.IsActive(std::string(kScreen) + "Intros/IntroBack"));
  ASSERT_TRUE(ClickTile(0));
  Advance(0.6);
  EXPECT_EQ(Bag().dataPlayerBag.back_bag_id, 0);
  ASSERT_TRUE(Robot().back_slot_id);
  EXPECT_FLOAT_EQ(PreviewCore().mass, without + 2.0f);
  EXPECT_TRUE(ui.IsActive(std::string(kScreen) + "Intros/IntroBack"));
  EXPECT_TRUE(ui.IsActive(Tile(0) + "/Equipped"));
  EXPECT_FALSE(ui.LabelText(std::string(kScreen) + "Intros/IntroBack/Label").empty());

  ASSERT_TRUE(ClickTile(0));  // still clickable while equipped: it empties the slot
  Advance(0.6);
  EXPECT_EQ(Bag().dataPlayerBag.back_bag_id, -1);
  EXPECT_FALSE(Robot().back_slot_id);
  EXPECT_FALSE(Bag().BagBack[0].isEquipped);
  EXPECT_EQ(Screen().ScoreBack, 0);
  EXPECT_FLOAT_EQ(PreviewCore().mass, without);
  EXPECT_FALSE(ui.IsActive(Tile(0) + "/Equipped"));
}

struct StatisticsCase {
  const char* name;
  float body, left, right, back;  // part masses
  float overload, Ek;
  bool warning;
  const char* speed;
};

class BuildScreenStatisticsTest : public BuildScreenTest,
                                  public ::testing::WithParamInterface<StatisticsCase> {};

TEST_P(BuildScreenStatisticsTest, TheLabelAndTheWarningFollowThePreviewsCore) {
  const StatisticsCase& c = GetParam();
  Give(InventoryTypeCode::Leg, 1);
  OpenGarage();
  ASSERT_TRUE(Click("Tabs/ButtonLeg"));
  // A change; its fresh parts have written their masses by the end of the click's frame, and
  // the fixture's masses replace them before the statistics follow 0.5 s later.
  ASSERT_TRUE(ClickTile(1));
  CoreSystem& core = PreviewCore();
  core.massBody = c.body;
  core.massLeft = c.left;
  core.massRight = c.right;
  core.massBack = c.back;
  core.overload = c.overload;
  core.Ek = c.Ek;
  Advance(0.6);
  EXPECT_EQ(ui.IsActive(std::string(kScreen) + "Overload"), c.warning);
  const float mass = c.body + c.left + c.right + c.back;
  EXPECT_EQ(ui.LabelText(std::string(kScreen) + "Statistics"),
            world->GetService<engine::ui::Localization>()->Format(
                "UI_WEAPON_INFO", {mass, c.overload, core.mpAdd, c.speed, core.hp}));
}

INSTANTIATE_TEST_SUITE_P(
    Masses, BuildScreenStatisticsTest,
    ::testing::Values(StatisticsCase{"Below", 4, 2, 2, 1, 10, 44.4132f, false, "3.1"},
                      StatisticsCase{"AtTheLimit", 4, 2, 2, 2, 10, 49.348f, false, "3.1"},
                      StatisticsCase{"Above", 4, 2, 2, 2.5f, 10, 21, true, "2.0"},
                      StatisticsCase{"Massless", 0, 0, 0, 0, 10, 50, false, "0.0"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kestrom::server
