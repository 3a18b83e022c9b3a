#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"

namespace kestrom {

// The head: grants the card program its condition groups by writing the robot's CoreIfGroup.
class WeaponHead : public engine::Component {
 public:
  static void Describe(engine::ComponentDescriptor<WeaponHead>& d);

  void Start() override;

  engine::ObjectHandle ifGroup;  // the robot root carrying the CoreIfGroup; found at start
  bool checkDistance = false;
  bool checkEnergy = false;
  bool checkTime = false;
  bool checkCD = false;
  std::string intro;
};

}  // namespace kestrom
