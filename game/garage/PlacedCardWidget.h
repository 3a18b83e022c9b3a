#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"

namespace kestrom {

class AIBagManager;
struct DataItemCardRow;

// What the two placed-card widgets of the rule board share: a live card object under them, its
// description and the parameter buttons. They differ only in the records they write.
class PlacedCardWidget : public engine::Component {
 public:
  void ChangePara();
  void CloseHintSet();

  engine::ObjectHandle desLabel;
  engine::ObjectHandle delButton;
  engine::ObjectHandle button;
  int slotID = 0;
  int id = 0;
  float para = 0.0f;
  engine::ObjectHandle attach;
  bool hasPara = false;
  engine::ObjectHandle hint;
  int paraMin = 0;
  int paraMax = 0;
  int paraVar = 0;
  engine::ObjectHandle buttonSet;

 protected:
  template <typename W>
  static void DescribeShared(engine::ComponentDescriptor<W>& d);
  // A null row (a position or id that names no card) draws the widget blank and unclickable.
  void Init(const DataItemCardRow* row, int slot, int place, float parameter);
  AIBagManager* Editor();
};

}  // namespace kestrom
