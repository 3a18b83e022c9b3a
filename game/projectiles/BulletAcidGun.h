#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"

namespace kestrom {

// The acid shot: it faces its enemy outright every frame, hits the other side's robot tag as a
// bullet does, once, and leaves the acid buff on what it hit.
class BulletAcidGun : public engine::Component {
 public:
  static constexpr int kAcidBuff = 8;
  static constexpr float kSpeedTarget = 20.0f;
  static constexpr float kSpeedSeconds = 5.0f;

  static void Describe(engine::ComponentDescriptor<BulletAcidGun>& d);

  void OnCreate() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter(const engine::Contact& contact) override;

  void BulletList();
  void ReboundBullet();

  bool ended() const { return ended_; }

  float speed = 8.0f;
  float lifeTime = 2.0f;
  float damage = 0.0f;
  std::string hitEffect;
  engine::ObjectHandle me;
  engine::ObjectHandle enemy;
  engine::ObjectHandle temp;

 private:
  bool ended_ = false;  // a shot that meets two targets in one step hits only the first
};

}  // namespace kestrom
