#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"

namespace kestrom {

struct DataItemPlan;

// A plan row of the handbook; its button selects the plan by catalogue id on the handbook
// three parent levels up.
class UIItemHandbook : public engine::Component {
 public:
  static void Describe(engine::ComponentDescriptor<UIItemHandbook>& d);

  void InitPlan(const DataItemPlan& plan, bool isSelect, int value);
  void InitPlanView(const DataItemPlan& plan);
  void SelectThis();

  engine::ObjectHandle nameLabel;
  engine::ObjectHandle icon;
  engine::ObjectHandle button;
  int planID = -1;  // a catalogue id
  engine::ObjectHandle data;
  engine::ObjectHandle star1;
  engine::ObjectHandle star2;
  engine::ObjectHandle star3;
  engine::ObjectHandle star4;
  int starNum = 0;
};

}  // namespace kestrom
