/*
 * Fills a plan row with name, icon and stars, and passes its plan to the handbook when it is
 * picked. InitPlan stores the id that SelectThis needs, while InitPlanView only shows a plan and
 * leaves planID and the stars alone.
 */
#include "game/shell/UIItemHandbook.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/common/ComponentOn.h"
#include "game/common/LocalText.h"
#include "game/records/DataBase.h"
#include "game/shell/ListRows.h"
#include "game/shell/ShellObjects.h"
#include "game/shell/UIHandbookManager.h"

namespace kestrom {

void UIItemHandbook::Describe(engine::ComponentDescriptor<UIItemHandbook>& d) {
  d.Field("nameLabel", &UIItemHandbook::nameLabel)
      .Field("icon", &UIItemHandbook::icon)
      .Field("button", &UIItemHandbook::button)
      .Field("planID", &UIItemHandbook::planID)
      .Field("data", &UIItemHandbook::data)
      .Field("star1", &UIItemHandbook::star1)
      .Field("star2", &UIItemHandbook::star2)
      .Field("star3", &UIItemHandbook::star3)
      .Field("star4", &UIItemHandbook::star4)
      .Field("starNum", &UIItemHandbook::starNum)
      .Operation("SelectThis", &UIItemHandbook::SelectThis);
}

KESTROM_REGISTER_COMPONENT(UIItemHandbook);

void UIItemHandbook::InitPlan(const DataItemPlan& plan, bool isSelect, int value) {
  if (!plan.iconAtlas.empty() && !plan.iconName.empty()) {
    SetLabelText(nameLabel, LocalText(world(), plan.name));
    SetSprite(icon, plan.iconAtlas, plan.iconName);
    planID = value;
    // The plan that is already selected gets an unusable button, so only the other rows can be
    // picked.
    SetButtonUsable(button, !isSelect);
  } else {
    SetButtonUsable(button, false);  // a blank row takes no click
  }
  const DataBase* catalogue = ComponentOn<DataBase>(data);
  // The row's own data handle is tried first; the world search is the fallback when it leads to no
  // DataBase.
  if (!catalogue) catalogue = world().FindComponent<DataBase>();
  if (const DataItemPartRow* result =
          catalogue ? catalogue->FindPart(plan.resultType, plan.resultID) : nullptr) {
    // The rating belongs to the part the plan makes, not to the plan itself.
    starNum = result->star;
  }
  // Stars are only shown, never hidden.
  const engine::ObjectHandle* stars[] = {&star1, &star2, &star3, &star4};
  // A count of 3 shows star1 to star3. The upper bound also keeps the loop inside the four-element
  // array.
  if (starNum >= 2 && starNum <= 4) {
    for (int i = 0; i < starNum; ++i) Show(*stars[i], true);
  }
}

void UIItemHandbook::InitPlanView(const DataItemPlan& plan) {
  if (plan.iconAtlas.empty() || plan.iconName.empty()) return;
  SetLabelText(nameLabel, LocalText(world(), plan.name));
  SetSprite(icon, plan.iconAtlas, plan.iconName);
  SetButtonUsable(button, true);
}

void UIItemHandbook::SelectThis() {
  if (planID < 0) return;  // a blank row was given no plan
  engine::Object* up = object().parent();
  // The direct parent is level 1, so two more steps reach level 3; a shorter hierarchy ends the
  // climb with null and nothing is selected.
  for (int level = 1; up && level < 3; ++level) up = up->parent();
  if (auto* handbook = up ? up->GetComponent<UIHandbookManager>() : nullptr) {
    handbook->SelectPlan(planID);
  }
}

}  // namespace kestrom
