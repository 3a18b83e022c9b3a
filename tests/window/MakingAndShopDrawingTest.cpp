// The making screen with a plan selected, and the shop's part tab with a hint open, drawn into a
// hidden window (under Xvfb when there is no display).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Localization.h"
#include "engine/ui/UIInputRouter.h"
#include "engine/ui/UILabel.h"
#include "game/records/BagManager.h"
#include "game/shell/ShopManager.h"
#include "game/shell/UIPlanManager.h"
#include "game/shell/UIShopManager.h"
#include "tests/window/ScreenShots.h"

namespace kestrom::testing {
namespace {

// Draws the making screen and the shop's part tab with chosen records and checks that their labels
// both hold text and leave marks in the frame. Records go into the managers before the screen is
// opened, then the world is stepped so the labels can be read. Label finds a label by its path
// under the UI root, and Glyphs builds on it by drawing the frame twice.
class MakingAndShopDrawing : public ScreenShots {
 protected:
  engine::ui::UILabel& Label(const std::string& path) {
    engine::Object* o = UIRoot()->FindChild(path);
    EXPECT_NE(o, nullptr) << path;
    return *o->GetComponent<engine::ui::UILabel>();
  }
  // Pixels the label's glyphs change in its own rectangle.
  int Glyphs(const std::string& path) {
    engine::ui::UILabel& label = Label(path);
    const std::vector<std::uint8_t> shown = Draw();
    // Only the label is switched off, so whatever lies behind it is the same in both frames and
    // cancels out. A result of 0 means the text left no visible mark. The label is switched on
    // again so that later draws still show it.
    label.SetEnabled(false);
    const std::vector<std::uint8_t> bare = Draw();
    label.SetEnabled(true);
    return ChangedPixels(shown, bare, screen.RectOf(label));
  }
};

TEST_F(MakingAndShopDrawing,
       TheMakingScreenShowsTheSelectedPlanItsTilesAndTheButtonInBothLanguages) {
  auto* bag = world().FindComponent<BagManager>();
  ASSERT_NE(bag, nullptr);
  bag->BagPlan = {BagItem{3, false, 1, 0}};  // two ArmGun and a body; none owned
  ASSERT_TRUE(Open("UI_Make"));
  world().FindComponent<UIPlanManager>()->SelectPlan(0);
  world().Frame(0.02);
  for (const char* label : {"UI_Make/PlanView/Name", "UI_Make/Part1/Name", "UI_Make/Part2/Name",
                            "UI_Make/Part3/Name", "UI_Make/ButtonMake/Label"}) {
    EXPECT_FALSE(Label(label).shownText().empty()) << label;
    EXPECT_GT(Glyphs(label), 0) << label;
  }
  auto* localization = world().GetService<engine::ui::Localization>();
  ASSERT_TRUE(localization->SetLanguage("Chinese"));
  world().Frame(0.02);
  // The text is copied, so it outlives the switch to English and can be compared afterwards.
  const std::string chinese = Label("UI_Make/ButtonMake/Label").shownText();
  const std::vector<std::uint8_t> before = Draw();
  ASSERT_TRUE(localization->SetLanguage("English"));
  world().Frame(0.02);
  EXPECT_EQ(Label("UI_Make/ButtonMake/Label").shownText(), "Materials missing");
  EXPECT_NE(chinese, "Materials missing");
  // The earlier frame was taken in Chinese, so a change inside the button label's rectangle shows
  // that the new text reached the screen and not just the label.
  EXPECT_GT(ChangedPixels(before, Draw(), screen.RectOf(Label("UI_Make/ButtonMake/Label"))), 0);
  EXPECT_GT(Glyphs("UI_Make/ButtonMake/Label"), 0);
}

TEST_F(MakingAndShopDrawing, TheShopsPartTabDrawsWithAHintOpen) {
  auto* shop = world().FindComponent<ShopManager>();
  ASSERT_NE(shop, nullptr);
  shop->allPart = {{1, 0, 0, 100, false}, {2, 1, 2, 150, false}, {3, 2, 0, 120, false}};
  ASSERT_TRUE(Open("UI_shop"));
  world().FindComponent<UIShopManager>()->InitPartPanel();
  world().Frame(0.02);
  engine::Object* grid = UIRoot()->FindChild("UI_shop/Panels/PanelPart");
  ASSERT_NE(grid, nullptr);
  ASSERT_EQ(grid->children().size(), 3u);
  engine::Object* icon = grid->children()[1]->FindChild("Icon");
  // This is asked before the click because a failed comparison prints the returned text, which
  // says more than a bare false from Click.
  ASSERT_EQ(engine::ui::UIInputRouter::Explain(*icon), "");
  ASSERT_TRUE(engine::ui::UIInputRouter::Click(*icon));
  world().Frame(0.3);
  ASSERT_TRUE(UIRoot()->FindChild("UI_shop/PartHintPanel")->activeInHierarchy());
  EXPECT_GT(Glyphs("UI_shop/PartHintPanel/Name"), 0)
      << Label("UI_shop/PartHintPanel/Name").shownText();
  EXPECT_FALSE(Label("UI_shop/PartHintPanel/Des").shownText().empty());
  EXPECT_GT(Glyphs("UI_shop/PartHintPanel/Des"), 0);
}

}  // namespace
}  // namespace kestrom::testing
