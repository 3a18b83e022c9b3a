#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"
#include "game/projectiles/FieldClock.h"

namespace kestrom {

// The cannon shell: it flies straight and bursts once, on the other side's robot tag, on the
// floor or at the end of its countdown, into a rocket blast, and shakes the camera. Shots cannot
// bring it down.
class BulletCannon : public engine::Component {
 public:
  static void Describe(engine::ComponentDescriptor<BulletCannon>& d);

  void OnCreate() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter(const engine::Contact& contact) override;

  void BulletList();
  void Explode();
  void Shake();
  void TakeDamage(float) {}

  float speed = 2.0f;
  float lifeTime = 10.0f;
  float damage = 0.0f;
  std::string explode;  // a RocketExplode
  engine::ObjectHandle mainCamera;
  bool die = false;

 private:
  FieldClock countdown_;  // `lifeTime`, counted down
};

}  // namespace kestrom
