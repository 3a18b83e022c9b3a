#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"
#include "game/records/DataItemPlan.h"

namespace kestrom {

class BagManager;
class DataBase;

// The making screen: the owned plans as a grid, the selected one with its three material tiles
// (greyed where the bag lacks one, each found without taking one item twice), the make button
// usable only when all three are there, the confirm panel, the made-part panel and the plan
// hint with its result on the preview robot.
class UIPlanManager : public engine::Component {
 public:
  static void Describe(engine::ComponentDescriptor<UIPlanManager>& d);

  // Selects the plan at bag position `id`; with no plans the detail area gives way to `info`.
  void SelectPlan(int id);
  void InitPlanBag();
  void AbleMakeButton();
  void DisableMakeButton();
  void OpenHintPanel();
  void CloseHintPanel();
  // Hands the selected plan and its materials to the inventory store, which sends the making.
  void MakePlan();
  void OpenMakeItemPanel();
  void CloseMakeItemPanel();
  void InitPanel();
  // The selected plan's result on the preview robot, its description 0.2 s later.
  void HintPlan();
  void SetPlanDes();
  void CloseHintPlanPanel();

  engine::ObjectHandle planListBag;
  engine::ObjectHandle planView;  // carries UIItemMakePlan
  engine::ObjectHandle part1;     // the material tiles, UIItemMakePart
  engine::ObjectHandle part2;
  engine::ObjectHandle part3;
  engine::ObjectHandle bagManager;
  engine::ObjectHandle itemDatabase;
  int maxColumns = 3;
  int padding = 10;
  int width_plan = 140;
  int height_plan = 240;
  std::string planTemplate = "UIItemMakePlan";
  std::optional<DataItemPlan> tempDataPlan;
  int plan_id = 0;  // bag position of the plan shown
  // Material positions of the selected plan; -1 where the bag lacks one.
  int part1_id = -1;
  int part2_id = -1;
  int part3_id = -1;
  engine::ObjectHandle makeButton;
  engine::ObjectHandle makeButtonLabel;  // carries the UILocalize of the button's text
  engine::ObjectHandle info;             // shown instead of the plan when there is none
  engine::ObjectHandle makeItemPanel;    // the part-made panel
  engine::ObjectHandle planHintPanel;    // carries UIShopPlanHintPanel
  engine::ObjectHandle playerReview;     // the preview robot
  engine::ObjectHandle planHintButton;
  engine::ObjectHandle panelMakePlanHint;  // the confirm panel
  bool canMake = false;                    // all three materials found for plan_id

 private:
  BagManager* Bag() const;
  const DataBase* Catalogue() const;
  void FillDetail(const DataItemPlan& plan, const DataBase& catalogue);
  void ShowMakeButton(bool usable);
};

}  // namespace kestrom
