#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"

namespace kestrom {

// A rule's AND/OR switch; shows which way the rule joins its two conditions.
class UIIfAndOrButton : public engine::Component {
 public:
  static void Describe(engine::ComponentDescriptor<UIIfAndOrButton>& d);

  void SetID(int slotid, int andor);
  void Click();

  int slotID = 0;
  engine::ObjectHandle label;
};

}  // namespace kestrom
