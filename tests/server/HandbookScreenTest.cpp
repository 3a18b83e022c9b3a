// The handbook, clicked as a player does, on the plan list the local server names.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/UIInputRouter.h"
#include "game/battle/CoreSystem.h"
#include "game/common/LocalText.h"
#include "game/records/DataBase.h"
#include "game/shell/UIHandbookManager.h"
#include "game/shell/UIItemHandbook.h"
#include "support/ScreenFixture.h"

namespace kestrom::testing {
namespace {

// Signs in and opens the handbook through the interface, then keeps a pointer to its manager. The
// tests compare three things: the manager's list and plan_id, the rows under Grid/Plans, and the
// labels on screen.
class HandbookScreenTest : public ScreenTest {
 protected:
  // A failed ASSERT in SetUp keeps the test body from running, so the tests can use handbook
  // without a null check. Two listed plans are required because they click row 1.
  void SetUp() override {
    ASSERT_TRUE(SignInByClicks("reader"));
    ASSERT_TRUE(Open({"UI_Handbook", "UI_main_menu", "Handbook"}));
    Advance(0.02);
    handbook = &Find<UIHandbookManager>();
    ASSERT_GE(handbook->list.size(), 2u);
  }
  // Gives null when the grid is absent or has no such row. Row i belongs to handbook->list[i].
  engine::Object* Row(std::size_t i) {
    engine::Object* grid = screen.Find("Grid/Plans");
    return grid && i < grid->children().size() ? grid->children()[i] : nullptr;
  }
  // Explain returns the reason a click would be refused, so empty text means the button can be
  // clicked. A row that does not exist counts as not selectable.
  bool Selectable(std::size_t i) {
    engine::Object* row = Row(i);
    return row && engine::ui::UIInputRouter::Explain(*row->FindChild("Select")).empty();
  }
  const DataItemPlan& Plan(int id) { return *Find<DataBase>().FindPlan(id); }
  std::string Material(DataItemPlan::ItemType kind, int id) {
    return LocalText(*world, Find<DataBase>().FindPart(kind, id)->name);
  }
  UIHandbookManager* handbook = nullptr;
};

TEST_F(HandbookScreenTest, ARowClickMarksItsRowAndFillsThePlanViewAndTheTiles) {
  // Entering shows catalogue plan 0, listed or not.
  EXPECT_EQ(handbook->plan_id, 0);
  EXPECT_EQ(screen.Label("PlanView/Name"), LocalText(*world, Plan(0).name));
  const std::size_t target = 1;
  const int id = handbook->list[target].ItemID;
  // Plan 0 is already shown on entry, so a row with that id would not prove that the click changed
  // anything.
  ASSERT_NE(id, 0);
  ASSERT_TRUE(Selectable(target));
  ASSERT_TRUE(screen.ClickRow("Grid/Plans", target, "Select"));
  Advance(0.02);
  EXPECT_EQ(handbook->plan_id, id);
  EXPECT_FALSE(Selectable(target)) << "the new mark";
  for (std::size_t i = 0; i < handbook->list.size(); ++i) {
    // Other rows naming the same plan are left out, since the mark may apply to them too.
    if (i != target && handbook->list[i].ItemID != id) {
      EXPECT_TRUE(Selectable(i)) << i;
    }
  }
  const DataItemPlan& plan = Plan(id);
  EXPECT_EQ(screen.Label("PlanView/Name"), LocalText(*world, plan.name));
  EXPECT_EQ(screen.Label("Part1/Name"), Material(plan.materialType_1, plan.materialID_1));
  EXPECT_EQ(screen.Label("Part2/Name"), Material(plan.materialType_2, plan.materialID_2));
  EXPECT_EQ(screen.Label("Part3/Name"), Material(plan.materialType_3, plan.materialID_3));
}

TEST_F(HandbookScreenTest, ARowThatNamesNoCatalogPlanIsBlankAndSelectsNothing) {
  // A plan id the client's catalogue does not know (a newer server).
  handbook->list.push_back(ShopPlan{99, 4242, 100, false, 1});
  // Clicking a valid row first settles which plan is shown, the one that must survive the attempt
  // on the blank row.
  ASSERT_TRUE(screen.ClickRow("Grid/Plans", 1, "Select"));
  Advance(0.02);
  const int shown = handbook->plan_id;
  engine::Object* blank = Row(handbook->list.size() - 1);
  ASSERT_NE(blank, nullptr);
  EXPECT_NE(engine::ui::UIInputRouter::Explain(*blank->FindChild("Select")), "")
      << "a blank row takes no click";
  EXPECT_EQ(blank->GetComponent<UIItemHandbook>()->planID, -1);
  // Whatever reaches its button anyway selects nothing.
  world->Send(*blank, "SelectThis");
  Advance(0.02);
  EXPECT_EQ(handbook->plan_id, shown);
}

TEST_F(HandbookScreenTest, ThePlanHintShowsTheResultsDescriptionAFifthOfASecondLater) {
  // The description is compared with headIntro below, which fits only while plan 0 results in a
  // Head.
  ASSERT_EQ(Plan(0).resultType, DataItemPlan::ItemType::Head);
  ASSERT_TRUE(screen.Click("Hint"));
  ASSERT_TRUE(screen.Shown("PlanHintPanel"));
  EXPECT_EQ(screen.Label("PlanHintPanel/Name"), LocalText(*world, Plan(0).name));
  // Steps past the 0.2 seconds the description takes; the name was already there before any time
  // passed.
  Advance(0.3);
  const auto* core = world->Find("PlayerPreview")->GetComponent<CoreSystem>();
  // An empty intro would equal an empty label and prove nothing.
  ASSERT_FALSE(core->headIntro.empty());
  EXPECT_EQ(screen.Label("PlanHintPanel/Des"), core->headIntro);
  ASSERT_TRUE(screen.Click("PlanHintPanel/Close"));
  EXPECT_FALSE(screen.Shown("PlanHintPanel"));
}

}  // namespace
}  // namespace kestrom::testing
