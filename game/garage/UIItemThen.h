#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"

namespace kestrom {

struct DataItemAIThen;

// A tile of the card popup: one owned card, greyed out and marked while it is placed somewhere.
class UIItemThen : public engine::Component {
 public:
  static void Describe(engine::ComponentDescriptor<UIItemThen>& d);

  void InitThen(const DataItemAIThen& row, bool isEquipped, int bagPosition);
  void Click();
  void Hint();
  engine::ObjectHandle buttonHint;

  engine::ObjectHandle desLabel;
  engine::ObjectHandle toggle;
  engine::ObjectHandle button;
  int bagID = -1;  // the card's position in the owned list, not in the sorted display
};

}  // namespace kestrom
