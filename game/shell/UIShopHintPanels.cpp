/*
 * Fills the shop's hint panels for parts and plans from catalogue records. Name and icon are
 * written at once, while the description comes in a separate call, because for a plan it is read
 * back from the preview robot after that robot has been given the resulting part. Names in the
 * records are localization keys and are translated as they are written.
 */
#include "game/shell/UIShopHintPanels.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/World.h"
#include "game/common/LocalText.h"
#include "game/records/DataBase.h"
#include "game/records/DataItemPart.h"
#include "game/records/DataItemPlan.h"
#include "game/shell/ListRows.h"
#include "game/shell/PreviewRobot.h"
#include "game/shell/ShellObjects.h"

namespace kestrom {

void UIShopPartHintPanel::Describe(engine::ComponentDescriptor<UIShopPartHintPanel>& d) {
  d.Field("planIcon", &UIShopPartHintPanel::planIcon)
      .Field("planName", &UIShopPartHintPanel::planName)
      .Field("planDes", &UIShopPartHintPanel::planDes)
      .Operation("SetDes", &UIShopPartHintPanel::SetDes);
}

KESTROM_REGISTER_COMPONENT(UIShopPartHintPanel);

// The five public setters for body, arm, leg, head and back all forward here, so the kind of part
// makes no difference to what is shown.
void UIShopPartHintPanel::SetIconLabel(const DataItemPartRow& row) {
  SetLabelText(planName, LocalText(world(), row.name));
  SetSprite(planIcon, row.iconAtlas, row.iconName);
}

void UIShopPartHintPanel::SetDes(std::string des) {
  SetLabelText(planDes, des);
}

void UIShopPlanHintPanel::Describe(engine::ComponentDescriptor<UIShopPlanHintPanel>& d) {
  d.Field("planIcon", &UIShopPlanHintPanel::planIcon)
      .Field("planName", &UIShopPlanHintPanel::planName)
      .Field("planDes", &UIShopPlanHintPanel::planDes)
      .Operation("SetPlanDes", &UIShopPlanHintPanel::SetPlanDes);
}

KESTROM_REGISTER_COMPONENT(UIShopPlanHintPanel);

void UIShopPlanHintPanel::SetPlanIconLabel(const DataItemPlan& plan) {
  SetLabelText(planName, LocalText(world(), plan.name));
  SetSprite(planIcon, plan.iconAtlas, plan.iconName);
}

void UIShopPlanHintPanel::SetPlanDes(std::string des) {
  SetLabelText(planDes, des);
}

// The description is reset first so that the previous plan's text does not stand beside the new
// name while the preview is being prepared.
void UIShopPlanHintPanel::ShowPlan(const DataItemPlan& plan, const DataBase& catalogue,
                                   const engine::ObjectHandle& preview) {
  SetPlanIconLabel(plan);
  SetPlanDes("");
  // A plan whose result is not in the catalogue still gets its name and icon, but the preview
  // robot is left as it was.
  if (const DataItemPartRow* result = catalogue.FindPart(plan.resultType, plan.resultID)) {
    ShowOnPreview(world(), preview, WireCodeOf(plan.resultType), *result);
  }
}

// Reads whatever the preview holds at that moment, so it has to run some time after ShowPlan; the
// shop screen waits 0.2 seconds.
void UIShopPlanHintPanel::ShowPreviewDescription(const engine::ObjectHandle& preview) {
  SetPlanDes(PreviewDescription(preview));
}

}  // namespace kestrom
