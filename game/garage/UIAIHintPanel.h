#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"

namespace kestrom {

struct DataItemAIThen;

// The card hint panel of the AI editor: an action card's picture and explanation.
class UIAIHintPanel : public engine::Component {
 public:
  static void Describe(engine::ComponentDescriptor<UIAIHintPanel>& d);

  void SetPlanIconLabel(const DataItemAIThen& row);
  void Close();

  engine::ObjectHandle AIHintPic;
  engine::ObjectHandle AIHintText;
};

}  // namespace kestrom
