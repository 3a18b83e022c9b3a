#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"

namespace kestrom {

// The sword model: it only plays its swing; it deals no damage and writes nothing into a core.
class Weapon_Sword : public engine::Component {
 public:
  static void Describe(engine::ComponentDescriptor<Weapon_Sword>& d);

  void OnFire();
  void OffFire() { isOnFire = false; }

  engine::ObjectHandle swordAnimator;  // the object carrying the Animator
  bool isOnFire = false;
};

}  // namespace kestrom
