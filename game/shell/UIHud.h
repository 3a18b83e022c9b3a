#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"

namespace kestrom {

// A health bar that follows a robot's core every frame.
class UIHud : public engine::Component {
 public:
  static void Describe(engine::ComponentDescriptor<UIHud>& d);

  void Update() override;
  // Takes the full-health value from the robot's core.
  void InitHud();

  engine::ObjectHandle player;  // the robot root whose CoreSystem is read
  engine::ObjectHandle HP;      // slider bars; only HP is driven
  engine::ObjectHandle MP;
  float hp = 0.0f;
  float hpMax = 0.0f;
};

}  // namespace kestrom
