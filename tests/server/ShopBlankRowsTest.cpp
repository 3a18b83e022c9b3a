// Rows of the shop whose goods the catalogue cannot show: blank, and no click lands on them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/UIInputRouter.h"
#include "game/shell/ShopManager.h"
#include "support/ScreenFixture.h"

namespace kestrom::testing {
namespace {

// Works on the client's lists alone: each case appends an entry to the open shop's list and
// rebuilds the tab from it, so nothing is bought and the server's lists stay as they were.
class ShopBlankRowsTest : public ScreenTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(SignInByClicks("browser"));
    ASSERT_TRUE(Open({"UI_shop", "UI_main_menu", "Shop"}));
  }
  // Whether a click reaches any of the row's buttons.
  static bool TakesAClick(engine::Object& row, const char* child) {
    engine::Object* button = row.FindChild(child);
    // Explain gives an empty result when nothing keeps a click from the button. A button that is
    // not there counts as taking no click.
    return button && engine::ui::UIInputRouter::Explain(*button).empty();
  }
};

TEST_F(ShopBlankRowsTest, ABlankRowOfEveryTabTakesNoClickWhileTheFilledOnesDo) {
  ShopManager& shop = Find<ShopManager>();
  ASSERT_FALSE(shop.allPart.empty());
  ASSERT_FALSE(shop.allAIPart.empty());
  struct Case {
    const char* tab;
    const char* panel;
    std::function<void()> addBlank;
    std::vector<const char*> buttons;
  };
  // The entries pair a type or id with goods the catalogue cannot show, such as item 9999 or plan
  // 4242. The second weapon case finds its tab already open from the first, so it goes through the
  // AI tab and back.
  const Case cases[] = {
      {"Tabs/ButtonWeapon",
       "PanelPart",
       [&] {
         shop.allPart.push_back({90, static_cast<int>(InventoryTypeCode::Back), 0, 10, false});
       },
       {"Buy", "Icon"}},
      {"Tabs/ButtonWeapon",
       "PanelPart",
       [&] {
         shop.allPart.push_back({91, 1, 9999, 10, false});
       },
       {"Buy", "Icon"}},
      {"Tabs/ButtonAI",
       "PanelAI",
       [&] {
         shop.allAIPart.push_back({92, 77, 0, 10, false});
       },
       {"Buy"}},
      {"Tabs/ButtonMake",
       "PanelPlan",
       [&] {
         shop.planList.push_back({93, 4242, 10, false, {}});
       },
       {"Buy", "Icon"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.panel);
    c.addBlank();
    // The open tab's button is off: another tab first, so the click rebuilds this one.
    if (!screen.Touchable(c.tab)) {
      ASSERT_TRUE(screen.Click(std::string(c.tab) == "Tabs/ButtonAI" ? "Tabs/ButtonMake"
                                                                     : "Tabs/ButtonAI"));
    }
    ASSERT_TRUE(screen.Click(c.tab));
    Advance(0.02);
    engine::Object* grid = screen.Find(std::string("Panels/") + c.panel);
    ASSERT_NE(grid, nullptr);
    ASSERT_GE(grid->children().size(), 2u);
    // Rows follow the order of the list, so the appended entry is the last child. At least two
    // children are required so that it is not also the filled row checked below.
    engine::Object& blank = *grid->children().back();
    for (const char* button : c.buttons) EXPECT_FALSE(TakesAClick(blank, button)) << button;
    EXPECT_TRUE(TakesAClick(*grid->children().front(), "Buy")) << "a filled, unsold row";
  }
}

}  // namespace
}  // namespace kestrom::testing
