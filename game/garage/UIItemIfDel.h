#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"

namespace kestrom {

struct DataItemAIIf;

// A tile of the card deletion screen; a click marks or unmarks its card for deletion.
class UIItemIfDel : public engine::Component {
 public:
  static void Describe(engine::ComponentDescriptor<UIItemIfDel>& d);

  void InitIf(const DataItemAIIf& row, int rowId, bool marked = false);
  void Click();

  engine::ObjectHandle desLabel;
  engine::ObjectHandle toggle;
  engine::ObjectHandle button;
  int ID = 0;  // the card's inventory row id
  bool isDel = false;
};

}  // namespace kestrom
