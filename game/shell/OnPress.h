#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"

namespace kestrom {

// A scene button that goes straight to the game scene, without the loading scene's bar.
class OnPress : public engine::Component {
 public:
  static void Describe(engine::ComponentDescriptor<OnPress>& d);

  void Go();
};

}  // namespace kestrom
