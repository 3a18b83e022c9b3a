#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"

namespace kestrom {

// The body part: writes the robot's hit points, energy and body mass into the core at start.
class WeaponBody : public engine::Component {
 public:
  static void Describe(engine::ComponentDescriptor<WeaponBody>& d);

  void Start() override;

  float mass = 2.0f;
  float hp = 100.0f;
  float mpAdd = 1.0f;
  float mpMax = 100.0f;
  float mpStart = 0.0f;
  std::string intro;
};

}  // namespace kestrom
