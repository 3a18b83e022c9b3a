// The making screen, clicked as a player does, on an inventory the local server holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Localization.h"
#include "engine/ui/UIInputRouter.h"
#include "game/common/LocalText.h"
#include "game/records/BagManager.h"
#include "game/records/InventoryItemDB.h"
#include "game/shell/UIPlanManager.h"
#include "support/ScreenFixture.h"

namespace kestrom::testing {
namespace {

constexpr int kArmMachineGunPlan = 3;  // two ArmGun and a body make an ArmMachineGun
constexpr int kArmGun = 2;
constexpr int kArmMachineGun = 7;
constexpr int kBody = 0;

class MakingScreenTest : public ScreenTest {
 protected:
  void SetUp() override { ASSERT_TRUE(SignInByClicks("maker")); }

  void Own(InventoryTypeCode kind, int catalogueId) {
    ASSERT_TRUE(server.game().inventory().AddItem(
        userId, InventoryItemDB{0, static_cast<int>(kind), catalogueId, false, {}}));
  }
  // Through the main menu's making button, as a player enters.
  void Enter() {
    ASSERT_TRUE(Open({"UI_Make", "UI_main_menu", "Make"}));
    Advance(0.02);  // the rows are laid out
  }
  engine::Object* Row(std::size_t i) {
    engine::Object* grid = screen.Find("Grid/Plans");
    return grid && i < grid->children().size() ? grid->children()[i] : nullptr;
  }
  float Alpha(const std::string& path) { return screen.Alpha(path); }
  // Why a click on it would not reach it; empty when it would.
  std::string Unclickable(const std::string& path) {
    engine::Object* o = screen.Find(path);
    return o ? engine::ui::UIInputRouter::Explain(*o) : "missing";
  }
  std::string Text(const char* key) { return LocalText(*world, key); }
  void Language(const char* name) {
    ASSERT_TRUE(world->GetService<engine::ui::Localization>()->SetLanguage(name));
  }
};

TEST_F(MakingScreenTest, TheOnlyPlanIsSelectedOnEntryAndItsRowDrawnDisabled) {
  Own(InventoryTypeCode::Plan, kArmMachineGunPlan);
  Own(InventoryTypeCode::Arm, kArmGun);
  Own(InventoryTypeCode::Arm, kArmGun);
  Own(InventoryTypeCode::Body, kBody);
  Enter();
  ASSERT_NE(Row(0), nullptr);
  EXPECT_EQ(Row(1), nullptr);
  EXPECT_NE(engine::ui::UIInputRouter::Explain(*Row(0)->FindChild("Select")), "")
      << "the selected row takes no click";
  EXPECT_FALSE(screen.Shown("Info"));
  EXPECT_EQ(screen.Label("PlanView/Name"), Text("Plan_4"));
  EXPECT_TRUE(screen.Shown("PlanView/Star1"));
  EXPECT_EQ(screen.Label("Part1/Name"), screen.Label("Part2/Name"));
  EXPECT_FALSE(screen.Label("Part3/Name").empty());
  for (const char* tile : {"Part1/Icon", "Part2/Icon", "Part3/Icon", "Part3/Bg"}) {
    EXPECT_EQ(Alpha(tile), 1.0f) << tile;
  }
  EXPECT_EQ(Unclickable("ButtonMake"), "");
  EXPECT_EQ(screen.Label("ButtonMake/Label"), Text("UI_Make_make"));
}

TEST_F(MakingScreenTest, AMissingSecondMaterialGreysItsTileAndTheButtonCannotBePressed) {
  Language("English");
  Own(InventoryTypeCode::Plan, kArmMachineGunPlan);
  Own(InventoryTypeCode::Arm, kArmGun);
  Own(InventoryTypeCode::Body, kBody);
  Enter();
  EXPECT_EQ(Alpha("Part1/Icon"), 1.0f);
  EXPECT_EQ(Alpha("Part2/Icon"), 0.5f);
  EXPECT_EQ(Alpha("Part2/Bg"), 0.5f);
  EXPECT_EQ(Alpha("Part3/Icon"), 1.0f);
  EXPECT_NE(Unclickable("ButtonMake"), "") << "greyed, it takes no click";
  EXPECT_EQ(screen.Label("ButtonMake/Label"), "Materials missing");
  Language("Chinese");
  EXPECT_EQ(screen.Label("ButtonMake/Label"), "材料不足");
  EXPECT_FALSE(screen.Shown("HintPanel"));
  // Even asked directly, nothing opens and nothing goes out.
  const std::size_t before = server.arrivals().size();
  Find<UIPlanManager>().OpenHintPanel();
  Find<UIPlanManager>().MakePlan();
  Advance(0.1);
  EXPECT_FALSE(screen.Shown("HintPanel"));
  EXPECT_EQ(server.arrivals().size(), before);
}

TEST_F(MakingScreenTest, PlansFillTheGridRowByRowAndARowClickSelectsItsPlan) {
  for (int i = 0; i < 5; ++i) Own(InventoryTypeCode::Plan, i);
  Enter();
  ASSERT_NE(Row(4), nullptr);
  EXPECT_EQ(Row(4)->localPosition(), glm::vec3(220.0f, -370.0f, 0.0f));
  // The rows share a name: the fifth is clicked by its place in the grid.
  ASSERT_EQ(engine::ui::UIInputRouter::Explain(*Row(4)->FindChild("Select")), "");
  ASSERT_TRUE(screen.ClickRow("Grid/Plans", 4, "Select"));
  Advance(0.02);
  EXPECT_EQ(screen.Label("PlanView/Name"), Text("Plan_5"));
  EXPECT_EQ(Find<UIPlanManager>().plan_id, 4);
  EXPECT_NE(engine::ui::UIInputRouter::Explain(*Row(4)->FindChild("Select")), "");
  EXPECT_EQ(engine::ui::UIInputRouter::Explain(*Row(0)->FindChild("Select")), "");
}

TEST_F(MakingScreenTest, NoPlanShowsTheInfoInsteadOfTheDetail) {
  Enter();
  EXPECT_TRUE(screen.Shown("Info"));
  for (const char* gone : {"ButtonMake", "PlanView", "Part1", "Part2", "Part3"}) {
    EXPECT_FALSE(screen.Shown(gone)) << gone;
  }
  EXPECT_EQ(Row(0), nullptr);
}

TEST_F(MakingScreenTest, TwoArmGunsAndABodyMakeAnArmMachineGunThroughTheButtons) {
  Own(InventoryTypeCode::Plan, kArmMachineGunPlan);
  Own(InventoryTypeCode::Arm, kArmGun);
  Own(InventoryTypeCode::Arm, kArmGun);
  Own(InventoryTypeCode::Body, kBody);
  Enter();
  auto count = [&](InventoryTypeCode kind, int id) {
    const auto items = store.LoadItems(userId);
    return std::count_if(items.begin(), items.end(), [&](const InventoryItemDB& i) {
      return i.InventoryType == static_cast<int>(kind) && i.InventoryID == id;
    });
  };
  const auto guns = count(InventoryTypeCode::Arm, kArmGun);
  const auto bodies = count(InventoryTypeCode::Body, kBody);
  ASSERT_TRUE(screen.Click("ButtonMake"));
  ASSERT_TRUE(screen.Shown("HintPanel"));
  const std::size_t before = server.arrivals().size();
  ASSERT_TRUE(screen.Click("HintPanel/ButtonConfirm"));
  ASSERT_TRUE(SettleUntil([&] { return server.arrivals().size() > before; }));
  ASSERT_TRUE(SettleUntil([&] { return !Shown(shell->UI_Loading); }));
  EXPECT_FALSE(screen.Shown("HintPanel"));
  ASSERT_TRUE(screen.Shown("MakeItemPanel"));
  const std::string made = screen.Label("MakeItemPanel/Part/Name");
  EXPECT_FALSE(made.empty());
  ASSERT_TRUE(screen.Click("MakeItemPanel/ButtonClose"));
  EXPECT_FALSE(screen.Shown("MakeItemPanel"));

  EXPECT_EQ(count(InventoryTypeCode::Arm, kArmMachineGun), 1);
  EXPECT_EQ(count(InventoryTypeCode::Arm, kArmGun), guns - 2);
  EXPECT_EQ(count(InventoryTypeCode::Body, kBody), bodies - 1);
  // The reloaded bag lacks the materials now.
  EXPECT_NE(Unclickable("ButtonMake"), "");
}

TEST_F(MakingScreenTest, APositionOutsideTheBagSelectsAndMakesNothing) {
  Own(InventoryTypeCode::Plan, kArmMachineGunPlan);
  Own(InventoryTypeCode::Plan, 0);
  Own(InventoryTypeCode::Arm, kArmGun);
  Own(InventoryTypeCode::Arm, kArmGun);
  Own(InventoryTypeCode::Body, kBody);
  Enter();
  auto& making = Find<UIPlanManager>();
  const std::string shown = screen.Label("PlanView/Name");
  {
    engine::LogCapture log;
    making.SelectPlan(9);
    making.SelectPlan(-1);
    EXPECT_EQ(log.Count("no plan at bag position"), 2);
  }
  EXPECT_EQ(making.plan_id, 0);
  EXPECT_EQ(screen.Label("PlanView/Name"), shown);
  // The bag shrinks under a selection (a reload elsewhere): the confirmed making sends nothing.
  ASSERT_TRUE(screen.Click("ButtonMake"));
  making.plan_id = 5;
  const std::size_t before = server.arrivals().size();
  engine::LogCapture log;
  ASSERT_TRUE(screen.Click("HintPanel/ButtonConfirm"));
  Advance(0.1);
  EXPECT_EQ(server.arrivals().size(), before);
  EXPECT_EQ(log.Count("nothing made"), 1);
}

}  // namespace
}  // namespace kestrom::testing
