#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"
#include "game/projectiles/FieldClock.h"

namespace kestrom {

// The electric rocket: it faces its enemy outright, passes over floor and walls, and ends once
// in its electric blast on the other side's robot tag, at the end of its countdown or when shot
// down.
class BulletElectricRocket : public engine::Component {
 public:
  static constexpr float kSpeedTarget = 20.0f;
  static constexpr float kSpeedSeconds = 5.0f;

  static void Describe(engine::ComponentDescriptor<BulletElectricRocket>& d);

  void OnCreate() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter(const engine::Contact& contact) override;

  void BulletList();
  void Explode();
  void TakeDamage(float value);

  float speed = 2.0f;
  float lifeTime = 10.0f;
  float damage = 0.0f;  // the launcher's rate, which the blast drains with
  engine::ObjectHandle enemy;
  float hp = 1.0f;
  std::string explode;
  bool die = false;

 private:
  FieldClock countdown_;  // `lifeTime`, counted down
};

}  // namespace kestrom
