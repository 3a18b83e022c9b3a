#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"

namespace kestrom {

// One rule's action place: fires every action card below it, in action-slot order.
class ThenSlotAI : public engine::Component {
 public:
  static void Describe(engine::ComponentDescriptor<ThenSlotAI>& d);

  void ThenSlotOK();
};

}  // namespace kestrom
