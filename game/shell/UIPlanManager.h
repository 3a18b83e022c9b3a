#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"

namespace kestrom {

class BagManager;

// The making screen, as far as its requests use it: the selected plan with its three materials
// (found without taking one item twice), the make button, the made-part panel, the confirm
// panel and the plan hint with its result on the preview robot. The plan grid and the part
// tiles are not drawn yet.
class UIPlanManager : public engine::Component {
 public:
  static void Describe(engine::ComponentDescriptor<UIPlanManager>& d);

  // Selects the plan at bag position `id`; with no plans the make button goes away.
  void SelectPlan(int id);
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

  engine::ObjectHandle bagManager;
  engine::ObjectHandle makeButton;
  engine::ObjectHandle info;           // shown instead of the plan when there is none
  engine::ObjectHandle hintPanel;      // the confirm panel
  engine::ObjectHandle makeItemPanel;  // the part-made panel
  engine::ObjectHandle planHintPanel;  // carries UIShopPlanHintPanel
  engine::ObjectHandle playerReview;   // the preview robot

  int selectedPlan = 0;  // bag position of the plan shown
  // Material positions of the selected plan; -1 where the bag lacks one.
  int material1 = -1;
  int material2 = -1;
  int material3 = -1;
  bool canMake = false;

 private:
  BagManager* Bag() const;
};

}  // namespace kestrom
