#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"

namespace kestrom {

struct DataItemAIIf;

// A tile of the card popup: one owned card, greyed out and marked while it is placed somewhere.
class UIItemIf : public engine::Component {
 public:
  static void Describe(engine::ComponentDescriptor<UIItemIf>& d);

  void InitIf(const DataItemAIIf& row, bool isEquipped, int bagPosition);
  void Click();

  engine::ObjectHandle desLabel;
  engine::ObjectHandle toggle;
  engine::ObjectHandle button;
  int bagID = -1;  // the card's position in the owned list, not in the sorted display
};

}  // namespace kestrom
