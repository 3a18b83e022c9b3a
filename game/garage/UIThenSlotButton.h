#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"

namespace kestrom {

// An empty action slot of the rule board; a click opens the Then-card popup for it, its add
// button adds a slot to the rule.
class UIThenSlotButton : public engine::Component {
 public:
  static void Describe(engine::ComponentDescriptor<UIThenSlotButton>& d);

  void SetID(int slotid, int slotIndex);
  void Click();
  void AddSlot();

  int slotID = 0;
  int ID = 0;  // action slot index from 0
  engine::ObjectHandle button;
};

}  // namespace kestrom
