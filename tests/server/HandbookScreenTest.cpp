// The handbook, clicked as a player does, on the plan list the local server names.
#include <gtest/gtest.h>

#include <string>

#include "MenusFixture.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UIInputRouter.h"
#include "game/battle/CoreSystem.h"
#include "game/common/LocalText.h"
#include "game/net/EnterHandbookRequest.h"
#include "game/records/DataBase.h"
#include "game/shell/UIHandbookManager.h"
#include "game/shell/UIItemHandbook.h"

namespace kestrom::server {
namespace {

const std::string kScreen = "UI Root/UI_Handbook/";

class HandbookScreenTest : public MenusTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(SignIn("reader"));
    ASSERT_TRUE(Send(Find<EnterHandbookRequest>()));
    ASSERT_TRUE(ui.IsActive("UI Root/UI_Handbook"));
    Advance(0.02);
    handbook = &Find<UIHandbookManager>();
    ASSERT_GE(handbook->list.size(), 2u);
  }
  engine::Object* Row(std::size_t i) {
    engine::Object* grid = ui.Find(kScreen + "Grid/Plans");
    return grid && i < grid->children().size() ? grid->children()[i] : nullptr;
  }
  bool Selectable(std::size_t i) {
    engine::Object* row = Row(i);
    return row && engine::ui::UIInputRouter::Explain(*row->FindChild("Select")).empty();
  }
  const DataItemPlan& Plan(int id) { return *Find<DataBase>().FindPlan(id); }
  std::string Material(DataItemPlan::ItemType kind, int id) {
    return LocalText(*world, Find<DataBase>().FindPart(kind, id)->name);
  }

  engine::ui::UIDriver ui{*world, [](const std::string& failure) { ADD_FAILURE() << failure; }};
  UIHandbookManager* handbook = nullptr;
};

TEST_F(HandbookScreenTest, ARowClickMarksItsRowAndFillsThePlanViewAndTheTiles) {
  // Entering shows catalogue plan 0, listed or not.
  EXPECT_EQ(handbook->plan_id, 0);
  EXPECT_EQ(ui.LabelText(kScreen + "PlanView/Name"), LocalText(*world, Plan(0).name));
  const std::size_t target = 1;
  const int id = handbook->list[target].ItemID;
  ASSERT_NE(id, 0);
  ASSERT_TRUE(Selectable(target));
  ASSERT_TRUE(engine::ui::UIInputRouter::Click(*Row(target)->FindChild("Select")));
  Advance(0.02);
  EXPECT_EQ(handbook->plan_id, id);
  EXPECT_FALSE(Selectable(target)) << "the new mark";
  for (std::size_t i = 0; i < handbook->list.size(); ++i) {
    if (i != target && handbook->list[i].ItemID != id) {
      EXPECT_TRUE(Selectable(i)) << i;
    }
  }
  const DataItemPlan& plan = Plan(id);
  EXPECT_EQ(ui.LabelText(kScreen + "PlanView/Name"), LocalText(*world, plan.name));
  EXPECT_EQ(ui.LabelText(kScreen + "Part1/Name"), Material(plan.materialType_1, plan.materialID_1));
  EXPECT_EQ(ui.LabelText(kScreen + "Part2/Name"), Material(plan.materialType_2, plan.materialID_2));
  EXPECT_EQ(ui.LabelText(kScreen + "Part3/Name"), Material(plan.materialType_3, plan.materialID_3));
}

TEST_F(HandbookScreenTest, ARowThatNamesNoCatalogPlanIsBlankAndSelectsNothing) {
  // A plan id the client's catalogue does not know (a newer server).
  handbook->list.push_back(ShopPlan{99, 4242, 100, false, 1});
  ASSERT_TRUE(engine::ui::UIInputRouter::Click(*Row(1)->FindChild("Select")));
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
  ASSERT_EQ(Plan(0).resultType, DataItemPlan::ItemType::Head);
  ASSERT_TRUE(ui.Click(kScreen + "Hint"));
  ASSERT_TRUE(ui.IsActive(kScreen + "PlanHintPanel"));
  EXPECT_EQ(ui.LabelText(kScreen + "PlanHintPanel/Name"), LocalText(*world, Plan(0).name));
  Advance(0.3);
  const auto* core = world->Find("PlayerPreview")->GetComponent<CoreSystem>();
  ASSERT_FALSE(core->headIntro.empty());
  EXPECT_EQ(ui.LabelText(kScreen + "PlanHintPanel/Des"), core->headIntro);
  ASSERT_TRUE(ui.Click(kScreen + "PlanHintPanel/Close"));
  EXPECT_FALSE(ui.IsActive(kScreen + "PlanHintPanel"));
}

}  // namespace
}  // namespace kestrom::server
