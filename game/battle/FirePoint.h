#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"

namespace kestrom {

// A flame volume of the side-fire module: burns the enemy robot while it stays inside and
// lights whatever it touches. Its side is the tag of the object five levels above it.
class FirePoint : public engine::Component {
 public:
  static constexpr int kSideLevels = 5;

  static void Describe(engine::ComponentDescriptor<FirePoint>& d);

  void OnTriggerStay(const engine::Contact& contact) override;

  float dps = 10.0f;
};

}  // namespace kestrom
