/*
 * Drives the making screen from two sources: the bag, which says what the player owns, and the
 * catalogue, which says what each plan is. SelectPlan turns a bag position into a catalogue plan,
 * fills the detail area, looks for the three materials and redraws the grid. It leaves its result
 * in plan_id, the three part ids and canMake, which the confirm panel, MakePlan and HintPlan read
 * later, so a selection has to come first. The selection is held as a position in BagPlan, not as
 * a catalogue id, and each use checks its range again.
 */
#include "game/shell/UIPlanManager.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/UILocalize.h"
#include "game/common/ComponentOn.h"
#include "game/records/BagManager.h"
#include "game/records/DataBase.h"
#include "game/shell/ListRows.h"
#include "game/shell/PreviewRobot.h"
#include "game/shell/ShellObjects.h"
#include "game/shell/UIItemMakePart.h"
#include "game/shell/UIItemMakePlan.h"
#include "game/shell/UIShopHintPanels.h"

namespace kestrom {

// "SetPlanDes" is also the string HintPlan hands to CallLater, so a rename has to touch both
// places.
void UIPlanManager::Describe(engine::ComponentDescriptor<UIPlanManager>& d) {
  d.Field("planListBag", &UIPlanManager::planListBag)
      .Field("planView", &UIPlanManager::planView)
      .Field("part1", &UIPlanManager::part1)
      .Field("part2", &UIPlanManager::part2)
      .Field("part3", &UIPlanManager::part3)
      .Field("bagManager", &UIPlanManager::bagManager)
      .Field("itemDatabase", &UIPlanManager::itemDatabase)
      .Field("maxColumns", &UIPlanManager::maxColumns)
      .Field("padding", &UIPlanManager::padding)
      .Field("width_plan", &UIPlanManager::width_plan)
      .Field("height_plan", &UIPlanManager::height_plan)
      .Field("planTemplate", &UIPlanManager::planTemplate)
      .Field("plan_id", &UIPlanManager::plan_id)
      .Field("part1_id", &UIPlanManager::part1_id)
      .Field("part2_id", &UIPlanManager::part2_id)
      .Field("part3_id", &UIPlanManager::part3_id)
      .Field("makeButton", &UIPlanManager::makeButton)
      .Field("makeButtonLabel", &UIPlanManager::makeButtonLabel)
      .Field("info", &UIPlanManager::info)
      .Field("makeItemPanel", &UIPlanManager::makeItemPanel)
      .Field("planHintPanel", &UIPlanManager::planHintPanel)
      .Field("playerReview", &UIPlanManager::playerReview)
      .Field("planHintButton", &UIPlanManager::planHintButton)
      .Field("panelMakePlanHint", &UIPlanManager::panelMakePlanHint)
      .Operation("SelectPlan", &UIPlanManager::SelectPlan)
      .Operation("InitPlanBag", &UIPlanManager::InitPlanBag)
      .Operation("AbleMakeButton", &UIPlanManager::AbleMakeButton)
      .Operation("DisableMakeButton", &UIPlanManager::DisableMakeButton)
      .Operation("OpenHintPanel", &UIPlanManager::OpenHintPanel)
      .Operation("CloseHintPanel", &UIPlanManager::CloseHintPanel)
      .Operation("MakePlan", &UIPlanManager::MakePlan)
      .Operation("OpenMakeItemPanel", &UIPlanManager::OpenMakeItemPanel)
      .Operation("CloseMakeItemPanel", &UIPlanManager::CloseMakeItemPanel)
      .Operation("InitPanel", &UIPlanManager::InitPanel)
      .Operation("HintPlan", &UIPlanManager::HintPlan)
      .Operation("SetPlanDes", &UIPlanManager::SetPlanDes)
      .Operation("CloseHintPlanPanel", &UIPlanManager::CloseHintPlanPanel);
}

KESTROM_REGISTER_COMPONENT(UIPlanManager);

// The wired reference comes first, then a search of the world. The lookup is repeated on every
// call, and null means that neither has a bag, so callers test for it.
BagManager* UIPlanManager::Bag() const {
  if (auto* found = ComponentOn<BagManager>(bagManager)) return found;
  return world().FindComponent<BagManager>();
}

// Same lookup order as Bag(). The pointer is const because this screen only reads the catalogue.
const DataBase* UIPlanManager::Catalogue() const {
  if (auto* found = ComponentOn<DataBase>(itemDatabase)) return found;
  return world().FindComponent<DataBase>();
}

// An absent or empty bag clears canMake and swaps the detail area for the info text. A bad
// position or an unknown plan only logs and keeps the earlier selection whole, since no field is
// written before those checks pass. With four plans, 0 to 3 are accepted, while -1 and 4 are
// turned away.
void UIPlanManager::SelectPlan(int id) {
  BagManager* bag = Bag();
  if (!bag || bag->BagPlan.empty()) {
    canMake = false;
    DisableMakeButton();
    return;
  }
  if (id < 0 || static_cast<std::size_t>(id) >= bag->BagPlan.size()) {
    engine::LogWarning("UIPlanManager: there is no plan at bag position {}; nothing selected", id);
    return;
  }
  const DataBase* catalogue = Catalogue();
  const DataItemPlan* plan =
      catalogue ? catalogue->FindPlan(bag->BagPlan[static_cast<std::size_t>(id)].id) : nullptr;
  // Covers a missing catalogue too, because plan is null in that case; past this point both
  // pointers can be dereferenced.
  if (!plan) {
    engine::LogError("UIPlanManager: the plan at bag position {} names no catalogue plan", id);
    return;
  }
  // Brings the detail area back in case an earlier call with no plans had hidden it.
  AbleMakeButton();
  plan_id = id;
  tempDataPlan = *plan;
  FillDetail(*plan, *catalogue);
  // The three results stand in the order of the plan's materials, which is also the order of the
  // tiles, so index i means the same material throughout.
  const auto found = bag->FindMaterials(*plan);
  part1_id = found[0];
  part2_id = found[1];
  part3_id = found[2];
  const int* ids[] = {&part1_id, &part2_id, &part3_id};
  const engine::ObjectHandle* tiles[] = {&part1, &part2, &part3};
  for (int i = 0; i < 3; ++i) {
    if (auto* tile = ComponentOn<UIItemMakePart>(*tiles[i])) {
      // Position 0 is a valid find, so the test is for negative values. Results of 4, -1 and 7
      // mark the second tile as lacking and leave canMake false, though the other two are there.
      if (*ids[i] < 0) {
        tile->SetCantMake();
      } else {
        tile->SetCanMake();
      }
    }
  }
  canMake = part1_id >= 0 && part2_id >= 0 && part3_id >= 0;
  ShowMakeButton(canMake);
  // Comes last because InitPlanBag marks the row whose position equals plan_id; run earlier, it
  // would mark the old selection.
  InitPlanBag();
}

// Fills the plan view and the tiles from catalogue data alone. Whether the bag holds the materials
// is marked afterwards by SelectPlan.
void UIPlanManager::FillDetail(const DataItemPlan& plan, const DataBase& catalogue) {
  if (auto* view = ComponentOn<UIItemMakePlan>(planView)) view->InitPlanView(plan);
  const std::pair<DataItemPlan::ItemType, int> materials[] = {
      {plan.materialType_1, plan.materialID_1},
      {plan.materialType_2, plan.materialID_2},
      {plan.materialType_3, plan.materialID_3}};
  const engine::ObjectHandle* tiles[] = {&part1, &part2, &part3};
  for (int i = 0; i < 3; ++i) {
    if (auto* tile = ComponentOn<UIItemMakePart>(*tiles[i])) {
      tile->InitMaterial(catalogue, materials[i].first, materials[i].second);
    }
  }
}

// Button and caption change together, so a disabled button also says that materials are lacking.
// OnLocalize follows SetKey so that it works with the new key.
void UIPlanManager::ShowMakeButton(bool usable) {
  SetButtonUsable(makeButton, usable);
  if (auto* label = ComponentOn<engine::ui::UILocalize>(makeButtonLabel)) {
    label->SetKey(usable ? "UI_Make_make" : "UI_Make_LackMaterials");
    label->OnLocalize();
  }
}

void UIPlanManager::InitPlanBag() {
  // Old rows go before the null check, so a missing bag or catalogue leaves an empty grid and not
  // an outdated one.
  ClearRows(world(), planListBag);
  const BagManager* bag = Bag();
  const DataBase* catalogue = Catalogue();
  if (!bag || !catalogue) return;
  for (int i = 0; i < static_cast<int>(bag->BagPlan.size()); ++i) {
    // The cell comes from the bag position, and a plan the catalogue lacks still takes its cell.
    // If position 1 of three is unknown, position 2 keeps the third cell and its row still selects
    // position 2.
    const GridCell at = GridPlace(i, maxColumns, padding, width_plan, height_plan);
    engine::Object* row = MakeRow(world(), planTemplate, planListBag, at.x, at.y);
    auto* item = row ? row->GetComponent<UIItemMakePlan>() : nullptr;
    const DataItemPlan* plan = catalogue->FindPlan(bag->BagPlan[static_cast<std::size_t>(i)].id);
    if (item && plan) {
      item->InitPlan(*plan, i == plan_id, i);
    } else if (item) {
      SetButtonUsable(item->button, false);  // a plan the catalogue lacks: blank, takes no click
    }
  }
}

// Shows the detail area and hides info, so exactly one of them is asked for. It does not make the
// button clickable; ShowMakeButton decides that.
void UIPlanManager::AbleMakeButton() {
  for (const engine::ObjectHandle* each : {&makeButton, &planView, &part1, &part2, &part3}) {
    Show(*each, true);
  }
  Show(info, false);
}

// Used when there is no plan to show; SelectPlan undoes it once a plan resolves.
void UIPlanManager::DisableMakeButton() {
  for (const engine::ObjectHandle* each : {&makeButton, &planView, &part1, &part2, &part3}) {
    Show(*each, false);
  }
  Show(info, true);
}

// Checks canMake itself, so the confirm panel stays shut even if the call does not come from a
// usable button.
void UIPlanManager::OpenHintPanel() {
  if (!canMake) {
    engine::LogWarning("UIPlanManager: the selected plan lacks a material; no confirm panel");
    return;
  }
  Show(panelMakePlanHint, true);
}

void UIPlanManager::CloseHintPanel() {
  Show(panelMakePlanHint, false);
}

// Tests the selection again and does not rely on the confirm panel having been opened, as this is
// an operation in its own right. The part positions go to the bag in the plan's material order,
// with the plan's position last.
void UIPlanManager::MakePlan() {
  BagManager* bag = Bag();
  if (!canMake || !bag) {
    engine::LogWarning("UIPlanManager: the selected plan lacks a material; nothing made");
  } else if (plan_id < 0 || static_cast<std::size_t>(plan_id) >= bag->BagPlan.size()) {
    engine::LogWarning("UIPlanManager: no plan at bag position {}; nothing made", plan_id);
  } else {
    bag->MakePLan(part1_id, part2_id, part3_id, plan_id);
  }
  // Runs after a refusal as well, so the confirm panel closes and the grid is redrawn whether or
  // not anything was made.
  InitPlanBag();
  CloseHintPanel();
}

void UIPlanManager::OpenMakeItemPanel() {
  Show(makeItemPanel, true);
}

void UIPlanManager::CloseMakeItemPanel() {
  Show(makeItemPanel, false);
}

// Looks the plan up anew from plan_id and returns without opening the panel if the bag, the
// position or the catalogue entry is missing.
void UIPlanManager::HintPlan() {
  const BagManager* bag = Bag();
  const DataBase* catalogue = Catalogue();
  if (!bag || !catalogue || plan_id < 0 ||
      static_cast<std::size_t>(plan_id) >= bag->BagPlan.size()) {
    return;
  }
  const DataItemPlan* plan =
      catalogue->FindPlan(bag->BagPlan[static_cast<std::size_t>(plan_id)].id);
  if (!plan) return;
  if (auto* hint = ComponentOn<UIShopPlanHintPanel>(planHintPanel)) {
    hint->ShowPlan(*plan, *catalogue, playerReview);
  }
  // The description is filled in by a later call, after ShowPlan has worked on the preview robot
  // it is read from. The panel itself opens without waiting for it.
  CallLater("SetPlanDes", 0.2);
  Show(planHintPanel, true);
}

// Finds the hint panel again at the time of the call, so it does nothing if the panel's component
// is gone by then.
void UIPlanManager::SetPlanDes() {
  if (auto* hint = ComponentOn<UIShopPlanHintPanel>(planHintPanel)) {
    hint->ShowPreviewDescription(playerReview);
  }
}

void UIPlanManager::CloseHintPlanPanel() {
  Show(planHintPanel, false);
}

// UIManager::Reconnect calls this, so that neither panel is still open when the player next enters
// the making screen.
void UIPlanManager::InitPanel() {
  CloseMakeItemPanel();
  CloseHintPanel();
}

}  // namespace kestrom
