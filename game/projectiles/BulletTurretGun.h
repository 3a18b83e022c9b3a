#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"

namespace kestrom {

// The turret's gun head: it keeps looking at its enemy once the turret has handed it one.
class BulletTurretGun : public engine::Component {
 public:
  static void Describe(engine::ComponentDescriptor<BulletTurretGun>& d);

  void Update() override;

  engine::ObjectHandle enemy;
};

}  // namespace kestrom
