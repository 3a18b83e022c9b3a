#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"

namespace kestrom {

struct DataItemPlan;

// A plan of the making screen: a row of its grid, or the detail area's view of the selected
// plan (the handbook shows its plan in one too). A row's button selects the plan by its bag
// position on the making screen three parent levels up.
class UIItemMakePlan : public engine::Component {
 public:
  static void Describe(engine::ComponentDescriptor<UIItemMakePlan>& d);

  void InitPlan(const DataItemPlan& plan, bool isSelect, int value);
  void InitPlanView(const DataItemPlan& plan);
  void SelectThis();

  engine::ObjectHandle nameLabel;
  engine::ObjectHandle icon;
  engine::ObjectHandle button;
  int planID = -1;  // -1 until a plan with an icon fills the row: a blank row selects nothing
  int starNum = 0;
  engine::ObjectHandle data;
  engine::ObjectHandle star1;
  engine::ObjectHandle star2;
  engine::ObjectHandle star3;
  engine::ObjectHandle star4;

 private:
  // Name and icon; false (and nothing written) when the plan has no icon.
  bool FillNameAndIcon(const DataItemPlan& plan);
  void ShowStars(const DataItemPlan& plan);
};

}  // namespace kestrom
