/*
 * Fills a plan tile either as a selectable row or as a plain view, and passes a picked row's
 * planID to the making screen. InitPlan and InitPlanView share the helpers for name, icon and
 * stars; they differ in how they treat the button, and only InitPlan stores planID. The stars are
 * updated even when the plan has no icon.
 */
#include "game/shell/UIItemMakePlan.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/UIButton.h"
#include "game/common/ComponentOn.h"
#include "game/common/LocalText.h"
#include "game/records/DataBase.h"
#include "game/shell/ListRows.h"
#include "game/shell/ShellObjects.h"
#include "game/shell/UIPlanManager.h"

namespace kestrom {

void UIItemMakePlan::Describe(engine::ComponentDescriptor<UIItemMakePlan>& d) {
  d.Field("nameLabel", &UIItemMakePlan::nameLabel)
      .Field("icon", &UIItemMakePlan::icon)
      .Field("button", &UIItemMakePlan::button)
      .Field("planID", &UIItemMakePlan::planID)
      .Field("starNum", &UIItemMakePlan::starNum)
      .Field("data", &UIItemMakePlan::data)
      .Field("star1", &UIItemMakePlan::star1)
      .Field("star2", &UIItemMakePlan::star2)
      .Field("star3", &UIItemMakePlan::star3)
      .Field("star4", &UIItemMakePlan::star4)
      .Operation("SelectThis", &UIItemMakePlan::SelectThis);
}

KESTROM_REGISTER_COMPONENT(UIItemMakePlan);

bool UIItemMakePlan::FillNameAndIcon(const DataItemPlan& plan) {
  if (plan.iconAtlas.empty() || plan.iconName.empty()) return false;
  SetLabelText(nameLabel, LocalText(world(), plan.name));
  SetSprite(icon, plan.iconAtlas, plan.iconName);
  return true;
}

void UIItemMakePlan::ShowStars(const DataItemPlan& plan) {
  const DataBase* catalogue = ComponentOn<DataBase>(data);
  // The world is searched only when the data handle leads to no DataBase.
  if (!catalogue) catalogue = world().FindComponent<DataBase>();
  if (const DataItemPartRow* result =
          catalogue ? catalogue->FindPart(plan.resultType, plan.resultID) : nullptr) {
    // The rating is that of the part the plan makes, found by its type and id.
    starNum = result->star;
  }
  // Ratings outside 2 to 4 leave the star objects as they are.
  if (starNum < 2 || starNum > 4) return;
  const engine::ObjectHandle* stars[] = {&star1, &star2, &star3, &star4};
  // All four are set, not just the lit ones, so a reused tile loses extra stars: a rating of 2
  // shows star1 and star2 and hides star3 and star4.
  for (int i = 0; i < 4; ++i) Show(*stars[i], i < starNum);
}

void UIItemMakePlan::InitPlan(const DataItemPlan& plan, bool isSelect, int value) {
  if (FillNameAndIcon(plan)) {
    planID = value;
    // The selected plan's own button is made unusable, so it cannot be picked again.
    SetButtonUsable(button, !isSelect);
  } else {
    // A blank row takes no click.
    SetButtonUsable(button, false);
  }
  ShowStars(plan);
}

void UIItemMakePlan::InitPlanView(const DataItemPlan& plan) {
  if (FillNameAndIcon(plan)) {
    if (auto* b = ComponentOn<engine::ui::UIButton>(button)) {
      b->SetState(engine::ui::ButtonState::Normal);
    }
  }
  ShowStars(plan);
}

void UIItemMakePlan::SelectThis() {
  if (planID < 0) return;
  engine::Object* up = object().parent();
  // Counting the direct parent as level 1, this stops at level 3, or at null if the hierarchy is
  // shorter.
  for (int level = 1; up && level < 3; ++level) up = up->parent();
  if (auto* making = up ? up->GetComponent<UIPlanManager>() : nullptr) making->SelectPlan(planID);
}

}  // namespace kestrom
