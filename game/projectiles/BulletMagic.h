#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"

namespace kestrom {

// The magic shot: straight for half a second, then homing on its enemy like a rocket; it hits
// the other side's robot tag as a bullet does, once, and a rebound sends it at its shooter.
class BulletMagic : public engine::Component {
 public:
  static constexpr double kTrackingDelay = 0.5;
  static constexpr float kSpeedTarget = 20.0f;
  static constexpr float kSpeedSeconds = 5.0f;
  static constexpr float kRotSpeedTarget = 10.0f;
  static constexpr float kRotSpeedSeconds = 10.0f;

  static void Describe(engine::ComponentDescriptor<BulletMagic>& d);

  void OnCreate() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter(const engine::Contact& contact) override;

  void BulletList();
  void SetTracking() { isTracking = true; }
  void ReboundBullet();

  bool ended() const { return ended_; }

  float speed = 10.0f;
  float lifeTime = 2.0f;
  float damage = 0.0f;
  std::string hitEffect;
  engine::ObjectHandle me;     // the shooter's robot
  engine::ObjectHandle enemy;  // the robot it homes on
  engine::ObjectHandle temp;   // spare reference for the swap on a rebound
  bool isTracking = false;
  engine::ObjectHandle radar;
  float rotSpeed = 0.1f;

 private:
  bool ended_ = false;  // a shot that meets two targets in one step hits only the first
  bool reportedNoRadar_ = false;
};

}  // namespace kestrom
