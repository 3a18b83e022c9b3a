#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"

namespace kestrom {

// The turret's shot: it flies straight, past floor and walls, and ends in its blast on the
// first contact with the other side's robot tag; a rebound turns it against its own side.
class BulletTurretBullet : public engine::Component {
 public:
  static void Describe(engine::ComponentDescriptor<BulletTurretBullet>& d);

  void OnCreate() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter(const engine::Contact& contact) override;

  void BulletList();
  void Explode();
  void ReboundBullet();
  void TakeDamage(float) {}

  float speed = 20.0f;
  float lifeTime = 5.0f;
  float damage = 0.0f;
  std::string explode;  // a TurretBulletExplode
  bool die = false;
};

}  // namespace kestrom
