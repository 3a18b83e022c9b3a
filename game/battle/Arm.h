#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"

namespace kestrom {

// The switch of one arm place, on its mount: its broadcasts reach only the weapon mounted there.
class Arm : public engine::Component {
 public:
  static void Describe(engine::ComponentDescriptor<Arm>& d);

  void ArmOn();
  void ArmOff();
  void ArmReload();

  std::string fire = "space";  // a key name; the arm never reads it
};

}  // namespace kestrom
