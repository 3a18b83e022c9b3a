#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"
#include "game/records/DataItemPlan.h"
#include "game/records/ShopRecords.h"

namespace kestrom {

class DataBase;

// The handbook: every plan the server names as a grid, the selected one in the detail area and
// a preview of its result. Read-only: nothing is made or bought here.
class UIHandbookManager : public engine::Component {
 public:
  static void Describe(engine::ComponentDescriptor<UIHandbookManager>& d);

  void InitPlanBag();
  // Shows the plan with catalogue id `id` (not a list position).
  void SelectPlan(int id);
  void AbleMakeButton();
  void DisableMakeButton();
  void MakePlan();
  void HintPlan();
  void SetPlanDes();
  void CloseHintPlanPanel();
  void OpenMakeItemPanel();
  void CloseMakeItemPanel();
  void InitPanel();

  std::vector<ShopPlan> list;
  engine::ObjectHandle planListBag;
  engine::ObjectHandle planView;
  engine::ObjectHandle part1;
  engine::ObjectHandle part2;
  engine::ObjectHandle part3;
  engine::ObjectHandle itemDatabase;
  int maxColumns = 3;
  int padding = 10;
  int width_plan = 140;
  int height_plan = 240;
  std::string planTemplate = "UIItemHandbook";
  std::optional<DataItemPlan> tempDataPlan;
  int plan_id = 0;
  int part1_id = -1;
  int part2_id = -1;
  int part3_id = -1;
  engine::ObjectHandle makeButton;
  engine::ObjectHandle info;
  engine::ObjectHandle makeButtonLabel;
  engine::ObjectHandle makeItemPanel;
  engine::ObjectHandle planHintPanel;
  engine::ObjectHandle playerReview;
  engine::ObjectHandle planHintButton;

 private:
  const DataBase* Catalogue() const;
};

}  // namespace kestrom
