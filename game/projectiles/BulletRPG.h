#pragma once

#include <glm/vec3.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"
#include "game/projectiles/FieldClock.h"

namespace kestrom {

// The RPG grenade: it wobbles a little every frame, bursts on the other side's robot tag, on
// the floor, at the end of its countdown or when shot down, into a blast that hurts both
// robots, and shakes the camera. It ends once.
class BulletRPG : public engine::Component {
 public:
  static void Describe(engine::ComponentDescriptor<BulletRPG>& d);

  // The wobble of one frame for the draws a and b (each from -100 to 99): each divided by 50,
  // the fraction dropped toward zero, as (pitch, yaw, 0) degrees.
  static glm::vec3 Wobble(int a, int b);

  void OnCreate() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter(const engine::Contact& contact) override;

  void BulletList();
  void Explode();
  void Shake();
  void TakeDamage(float value);

  float speed = 2.0f;
  float lifeTime = 10.0f;
  float damage = 0.0f;
  float hp = 1.0f;
  std::string explode;  // an ExplodeDamageAll
  engine::ObjectHandle mainCamera;
  bool die = false;

 private:
  FieldClock countdown_;  // `lifeTime`, counted down
};

}  // namespace kestrom
