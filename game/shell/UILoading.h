#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"

namespace kestrom {

// The loading overlay's spinner: a filled sprite that fills once every 3 seconds of game time
// and starts over empty.
class UILoading : public engine::Component {
 public:
  static void Describe(engine::ComponentDescriptor<UILoading>& d);

  void Update() override;

  engine::ObjectHandle sprite;
};

}  // namespace kestrom
