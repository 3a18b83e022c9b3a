/*
 * Lays out the plans in `list` as a grid and shows the selected one with its three materials.
 * `plan_id` ties the parts together: `SelectPlan` sets it, `InitPlanBag` marks the matching row by
 * it, and `HintPlan` uses it to choose what the popup and the robot preview show. `list` has to be
 * filled before a plan can be selected. The popup's description follows a moment later through a
 * delayed call to `SetPlanDes`.
 */
#include "game/shell/UIHandbookManager.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/common/ComponentOn.h"
#include "game/records/DataBase.h"
#include "game/shell/ListRows.h"
#include "game/shell/PreviewRobot.h"
#include "game/shell/ShellObjects.h"
#include "game/shell/UIItemHandbook.h"
#include "game/shell/UIItemMakePart.h"
#include "game/shell/UIItemMakePlan.h"
#include "game/shell/UIShopHintPanels.h"

namespace kestrom {

void UIHandbookManager::Describe(engine::ComponentDescriptor<UIHandbookManager>& d) {
  d.Field("planListBag", &UIHandbookManager::planListBag)
      .Field("planView", &UIHandbookManager::planView)
      .Field("part1", &UIHandbookManager::part1)
      .Field("part2", &UIHandbookManager::part2)
      .Field("part3", &UIHandbookManager::part3)
      .Field("itemDatabase", &UIHandbookManager::itemDatabase)
      .Field("maxColumns", &UIHandbookManager::maxColumns)
      .Field("padding", &UIHandbookManager::padding)
      .Field("width_plan", &UIHandbookManager::width_plan)
      .Field("height_plan", &UIHandbookManager::height_plan)
      .Field("planTemplate", &UIHandbookManager::planTemplate)
      .Field("plan_id", &UIHandbookManager::plan_id)
      .Field("makeButton", &UIHandbookManager::makeButton)
      .Field("info", &UIHandbookManager::info)
      .Field("makeButtonLabel", &UIHandbookManager::makeButtonLabel)
      .Field("makeItemPanel", &UIHandbookManager::makeItemPanel)
      .Field("planHintPanel", &UIHandbookManager::planHintPanel)
      .Field("playerReview", &UIHandbookManager::playerReview)
      .Field("planHintButton", &UIHandbookManager::planHintButton)
      .Operation("InitPlanBag", &UIHandbookManager::InitPlanBag)
      .Operation("SelectPlan", &UIHandbookManager::SelectPlan)
      .Operation("AbleMakeButton", &UIHandbookManager::AbleMakeButton)
      .Operation("DisableMakeButton", &UIHandbookManager::DisableMakeButton)
      .Operation("MakePlan", &UIHandbookManager::MakePlan)
      .Operation("HintPlan", &UIHandbookManager::HintPlan)
      .Operation("SetPlanDes", &UIHandbookManager::SetPlanDes)
      .Operation("CloseHintPlanPanel", &UIHandbookManager::CloseHintPlanPanel)
      .Operation("OpenMakeItemPanel", &UIHandbookManager::OpenMakeItemPanel)
      .Operation("CloseMakeItemPanel", &UIHandbookManager::CloseMakeItemPanel)
      .Operation("InitPanel", &UIHandbookManager::InitPanel);
}

KESTROM_REGISTER_COMPONENT(UIHandbookManager);

// Looked up afresh on each call and null when the world has no catalogue, so callers check the
// result.
const DataBase* UIHandbookManager::Catalogue() const {
  if (auto* found = ComponentOn<DataBase>(itemDatabase)) return found;
  return world().FindComponent<DataBase>();
}

void UIHandbookManager::InitPlanBag() {
  // Old rows go before the catalogue check, so a missing catalogue leaves an empty grid rather
  // than stale rows.
  ClearRows(world(), planListBag);
  const DataBase* catalogue = Catalogue();
  if (!catalogue) return;
  for (int i = 0; i < static_cast<int>(list.size()); ++i) {
    const ShopPlan& entry = list[static_cast<std::size_t>(i)];
    // The cell comes from the list position, so an entry without a catalogue row still takes up
    // its place and the later ones do not move up.
    const GridCell at = GridPlace(i, maxColumns, padding, width_plan, height_plan);
    engine::Object* row = MakeRow(world(), planTemplate, planListBag, at.x, at.y);
    auto* item = row ? row->GetComponent<UIItemHandbook>() : nullptr;
    // A plan id the catalogue has no row for leaves its row blank.
    const DataItemPlan* plan = catalogue->FindPlan(entry.ItemID);
    if (item && plan) {
      item->InitPlan(*plan, entry.ItemID == plan_id, entry.ItemID);
    } else if (item) {
      // The blank row stays in the grid, but its button is made unusable so that it cannot select
      // an id without a plan.
      SetButtonUsable(item->button, false);
    }
  }
}

void UIHandbookManager::SelectPlan(int id) {
  // With nothing listed, the selection and the detail area stay untouched.
  if (list.empty()) return;
  AbleMakeButton();
  // Stored even when the catalogue has no such plan; the detail area then keeps its earlier
  // contents. It must be set before the `InitPlanBag` call at the end, which compares each row
  // with it.
  plan_id = id;
  const DataBase* catalogue = Catalogue();
  const DataItemPlan* plan = catalogue ? catalogue->FindPlan(id) : nullptr;
  if (plan) {
    tempDataPlan = *plan;
    if (auto* view = ComponentOn<UIItemMakePlan>(planView)) view->InitPlanView(*plan);
    const std::pair<DataItemPlan::ItemType, int> materials[] = {
        {plan->materialType_1, plan->materialID_1},
        {plan->materialType_2, plan->materialID_2},
        {plan->materialType_3, plan->materialID_3}};
    // Same order as `materials`: index 0 puts the first material into `part1`, index 2 the third
    // into `part3`. A tile without its component is skipped and the others are still filled.
    const engine::ObjectHandle* tiles[] = {&part1, &part2, &part3};
    for (int i = 0; i < 3; ++i) {
      if (auto* tile = ComponentOn<UIItemMakePart>(*tiles[i])) {
        // `catalogue` cannot be null here, because `plan` was found through it.
        tile->InitMaterial(*catalogue, materials[i].first, materials[i].second);
      }
    }
  }
  // Rebuilds the whole grid so the mark moves from the old row to the new one.
  InitPlanBag();
}

// Shows the detail tiles only; `makeButton` is not among them and keeps its state.
void UIHandbookManager::AbleMakeButton() {
  for (const engine::ObjectHandle* each : {&planView, &part1, &part2, &part3}) Show(*each, true);
}

void UIHandbookManager::DisableMakeButton() {
  for (const engine::ObjectHandle* each : {&makeButton, &planView, &part1, &part2, &part3}) {
    Show(*each, false);
  }
  Show(info, true);
}

// Makes nothing: it only redraws the grid from the current `list` and `plan_id`.
void UIHandbookManager::MakePlan() {
  InitPlanBag();
}

void UIHandbookManager::HintPlan() {
  const DataBase* catalogue = Catalogue();
  const DataItemPlan* plan = catalogue ? catalogue->FindPlan(plan_id) : nullptr;
  // Without a selected plan in the catalogue the popup stays as it is.
  if (!plan) return;
  if (auto* hint = ComponentOn<UIShopPlanHintPanel>(planHintPanel)) hint->SetPlanIconLabel(*plan);
  // A result without a part row skips only the preview; the popup still opens with the plan's icon
  // and label.
  if (const DataItemPartRow* result = catalogue->FindPart(plan->resultType, plan->resultID)) {
    ShowOnPreview(world(), playerReview, WireCodeOf(plan->resultType), *result);
  }
  // The description is read from the preview robot, so it waits 0.2 seconds after the part is put
  // on it. The name must match the operation in `Describe`.
  CallLater("SetPlanDes", 0.2);
  Show(planHintPanel, true);
}

void UIHandbookManager::SetPlanDes() {
  if (auto* hint = ComponentOn<UIShopPlanHintPanel>(planHintPanel)) {
    hint->ShowPreviewDescription(playerReview);
  }
}

void UIHandbookManager::CloseHintPlanPanel() {
  Show(planHintPanel, false);
}
void UIHandbookManager::OpenMakeItemPanel() {
  Show(makeItemPanel, true);
}
void UIHandbookManager::CloseMakeItemPanel() {
  Show(makeItemPanel, false);
}
void UIHandbookManager::InitPanel() {
  Show(makeItemPanel, false);
  Show(planHintPanel, false);
}

}  // namespace kestrom
