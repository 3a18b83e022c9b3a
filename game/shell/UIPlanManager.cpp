#include "game/shell/UIPlanManager.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/UIButton.h"
#include "game/common/ComponentOn.h"
#include "game/records/BagManager.h"
#include "game/records/DataBase.h"
#include "game/shell/PreviewRobot.h"
#include "game/shell/ShellObjects.h"
#include "game/shell/UIShopHintPanels.h"

namespace kestrom {

void UIPlanManager::Describe(engine::ComponentDescriptor<UIPlanManager>& d) {
  d.Field("bagManager", &UIPlanManager::bagManager)
      .Field("makeButton", &UIPlanManager::makeButton)
      .Field("info", &UIPlanManager::info)
      .Field("hintPanel", &UIPlanManager::hintPanel)
      .Field("makeItemPanel", &UIPlanManager::makeItemPanel)
      .Field("planHintPanel", &UIPlanManager::planHintPanel)
      .Field("playerReview", &UIPlanManager::playerReview)
      .Operation("SelectPlan", &UIPlanManager::SelectPlan)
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

BagManager* UIPlanManager::Bag() const {
  if (auto* found = ComponentOn<BagManager>(bagManager)) return found;
  return world().FindComponent<BagManager>();
}

void UIPlanManager::SelectPlan(int id) {
  material1 = material2 = material3 = -1;
  canMake = false;
  BagManager* bag = Bag();
  if (!bag || bag->BagPlan.empty()) {
    DisableMakeButton();
    return;
  }
  AbleMakeButton();
  if (id < 0 || static_cast<std::size_t>(id) >= bag->BagPlan.size()) {
    engine::LogWarning("UIPlanManager: there is no plan at position {}; plan 0 is shown", id);
    id = 0;
  }
  selectedPlan = id;
  const DataBase* catalogue = world().FindComponent<DataBase>();
  const DataItemPlan* plan =
      catalogue ? catalogue->FindPlan(bag->BagPlan[static_cast<std::size_t>(id)].id) : nullptr;
  if (!plan) {
    engine::LogError("UIPlanManager: the plan's catalogue id names no plan");
    DisableMakeButton();
    return;
  }
  const auto found = bag->FindMaterials(*plan);
  material1 = found[0];
  material2 = found[1];
  material3 = found[2];
  canMake = material1 >= 0 && material2 >= 0 && material3 >= 0;
  if (auto* button = ComponentOn<engine::ui::UIButton>(makeButton)) {
    button->SetState(canMake ? engine::ui::ButtonState::Normal : engine::ui::ButtonState::Disabled);
  }
}

void UIPlanManager::AbleMakeButton() {
  Show(makeButton, true);
  Show(info, false);
}

void UIPlanManager::DisableMakeButton() {
  Show(makeButton, false);
  Show(info, true);
}

void UIPlanManager::OpenHintPanel() {
  Show(hintPanel, true);
}

void UIPlanManager::CloseHintPanel() {
  Show(hintPanel, false);
}

void UIPlanManager::MakePlan() {
  CloseHintPanel();
  if (!canMake) {
    engine::LogWarning("UIPlanManager: the selected plan lacks a material; nothing made");
    return;
  }
  if (BagManager* bag = Bag()) bag->MakePLan(material1, material2, material3, selectedPlan);
}

void UIPlanManager::OpenMakeItemPanel() {
  Show(makeItemPanel, true);
}

void UIPlanManager::CloseMakeItemPanel() {
  Show(makeItemPanel, false);
}

void UIPlanManager::HintPlan() {
  const BagManager* bag = Bag();
  const DataBase* catalogue = world().FindComponent<DataBase>();
  if (!bag || !catalogue || selectedPlan < 0 ||
      static_cast<std::size_t>(selectedPlan) >= bag->BagPlan.size()) {
    return;
  }
  const DataItemPlan* plan =
      catalogue->FindPlan(bag->BagPlan[static_cast<std::size_t>(selectedPlan)].id);
  if (!plan) return;
  if (auto* hint = ComponentOn<UIShopPlanHintPanel>(planHintPanel)) {
    hint->SetPlanIconLabel(*plan);
    hint->SetPlanDes("");
  }
  if (const DataItemPartRow* result = catalogue->FindPart(plan->resultType, plan->resultID)) {
    ShowOnPreview(world(), playerReview, WireCodeOf(plan->resultType), *result);
  }
  CallLater("SetPlanDes", 0.2);
  Show(planHintPanel, true);
}

void UIPlanManager::SetPlanDes() {
  if (auto* hint = ComponentOn<UIShopPlanHintPanel>(planHintPanel)) {
    hint->SetPlanDes(PreviewDescription(playerReview));
  }
}

void UIPlanManager::CloseHintPlanPanel() {
  Show(planHintPanel, false);
}

void UIPlanManager::InitPanel() {
  CloseMakeItemPanel();
  CloseHintPanel();
}

}  // namespace kestrom
