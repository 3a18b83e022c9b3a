#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"

namespace kestrom {

// The shield wall: a side-tagged wall that soaks up the other side's shots until its hit points
// or its time run out, then goes without an effect.
class BulletShieldField : public engine::Component {
 public:
  static void Describe(engine::ComponentDescriptor<BulletShieldField>& d);

  void OnCreate() override;
  void Start() override;

  void BulletList();
  void Explode();
  void TakeDamage(float value);

  float lifeTime = 10.0f;
  float hp = 50.0f;
};

}  // namespace kestrom
