#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"
#include "game/projectiles/FieldClock.h"

namespace kestrom {

// The homing rocket: it speeds up and turns ever faster toward its enemy, ends in its blast on
// the other side's robot tag or when its countdown runs out, and in its `explodeDie` blast on a
// wall or when shot down. It ends once.
class BulletRocket : public engine::Component {
 public:
  static constexpr float kSpeedTarget = 18.0f;
  static constexpr float kSpeedSeconds = 5.0f;
  static constexpr float kRotSpeedTarget = 10.0f;
  static constexpr float kRotSpeedSeconds = 10.0f;

  static void Describe(engine::ComponentDescriptor<BulletRocket>& d);

  void OnCreate() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter(const engine::Contact& contact) override;

  void BulletList();
  void Explode();
  void ExplodeDie();
  void TakeDamage(float value);

  float speed = 5.0f;
  float lifeTime = 10.0f;
  float damage = 0.0f;
  engine::ObjectHandle enemy;
  float hp = 1.0f;
  std::string explode;     // blast template of a normal end
  std::string explodeDie;  // blast template on a wall or when shot down
  bool die = false;
  engine::ObjectHandle radar;  // child aimed at the enemy every frame
  float rotSpeed = 0.5f;

 private:
  FieldClock countdown_;  // `lifeTime`, counted down
  bool reportedNoRadar_ = false;
};

}  // namespace kestrom
