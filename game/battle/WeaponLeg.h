#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"

namespace kestrom {

class CoreSystem;

// The leg unit: writes the robot's load limit and kinetic energy, pays its energy cost out of
// the body's regeneration, and turns its own model along the travel heading.
class WeaponLeg : public engine::Component {
 public:
  static void Describe(engine::ComponentDescriptor<WeaponLeg>& d);

  void Start() override;
  void Update() override;

  float overload = 1.0f;
  float Ek = 10.0f;
  float energyCost = 1.0f;
  std::string intro;

 private:
  engine::ComponentRef<CoreSystem> core_;
};

}  // namespace kestrom
