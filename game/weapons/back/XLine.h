#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"

namespace kestrom {

// The laser's beam: every physics step while shown it casts along its forward, stretches its
// visible line to the first collider met (or 500 without one), shows the hit effect there and
// burns that collider by `dps` a second when it carries the other robot's side tag. Its side is
// its own tag, which the laser gives it. The beam has no collider of its own.
class XLine : public engine::Component {
 public:
  static constexpr float kMissLength = 500.0f;
  static constexpr float kLineWidth = 0.5f;

  static void Describe(engine::ComponentDescriptor<XLine>& d);

  void FixedUpdate() override;

  engine::ObjectHandle Line;  // stretched along its local y axis
  engine::ObjectHandle FXef;  // the hit effect, moved to the hit point
  float dps = 0.0f;
};

}  // namespace kestrom
