#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "game/projectiles/ProjectileSteps.h"

namespace kestrom {

// The straight bullet, the model of every bullet: it flies along its own forward axis, hurts the
// other side's robot-tagged colliders it touches, ends on the floor, and turns back (changing
// sides) when something rebounds it.
class Bullet : public engine::Component {
 public:
  static void Describe(engine::ComponentDescriptor<Bullet>& d);

  void OnCreate() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter(const engine::Contact& contact) override;

  void BulletList();
  void ReboundBullet();
  // Bullets cannot be shot down: a hit on one is spent without effect on it.
  void TakeDamage(float) {}

  bool ended() const { return ended_; }

  float speed = 10.0f;
  float lifeTime = 2.0f;
  float damage = 0.0f;
  std::string hitEffect;  // template name of the effect left where the bullet ends

 private:
  void EndWithHitEffect();

  // Set by the first ending, so a bullet that meets two targets in one frame hits only one.
  bool ended_ = false;
};

}  // namespace kestrom
