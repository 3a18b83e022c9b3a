#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"

namespace kestrom {

// An empty condition place of the rule board; a click opens the If-card popup for it.
class UIIfSlotButton : public engine::Component {
 public:
  static void Describe(engine::ComponentDescriptor<UIIfSlotButton>& d);

  void SetID(int slotid, int placeId);
  void Click();

  int slotID = 0;
  int id = 0;  // 0 condition A, 1 condition B
  engine::ObjectHandle button;
};

}  // namespace kestrom
