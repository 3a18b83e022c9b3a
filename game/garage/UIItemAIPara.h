#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"

namespace kestrom {

// A value button of the parameter picker.
class UIItemAIPara : public engine::Component {
 public:
  static void Describe(engine::ComponentDescriptor<UIItemAIPara>& d);

  void InitPara(int value);
  void Click();

  engine::ObjectHandle desLabel;
  int para = 0;
};

}  // namespace kestrom
