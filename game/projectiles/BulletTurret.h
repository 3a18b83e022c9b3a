#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"
#include "game/projectiles/FieldClock.h"

namespace kestrom {

class BulletTurretGun;

// The auto-turret a back module deploys: after its start delay it fires its rounds one interval
// apart from its fire position, while its gun head aims at the enemy robot; one hit of its hit
// points wrecks it, once.
class BulletTurret : public engine::Component {
 public:
  static constexpr double kSetEnemyDelay = 0.2;

  static void Describe(engine::ComponentDescriptor<BulletTurret>& d);

  void OnCreate() override;
  void Start() override;
  void Update() override;

  void BulletList();
  void SetEnemy();
  void Explode();
  void TakeDamage(float value);
  // A relay's switches do not reach a free turret; should one arrive, "Reload" refills it and
  // the other two change nothing.
  void OnFire() {}
  void OffFire() {}
  void Reload() { bulletNum = bulletNumMax; }

  bool ended() const { return ended_; }

  std::string bullet;                         // the shot, a BulletTurretBullet
  engine::ComponentRef<BulletTurretGun> gun;  // the gun head
  engine::ObjectHandle firePosition;          // pose of every shot
  float attackRate = 1.0f;
  float timer = -10.0f;  // counts toward the next shot; the start value is the start delay
  engine::ObjectHandle enemy;
  int bulletNum = 10;
  int bulletNumMax = 10;
  float damage = 1.0f;
  float hp = 1.0f;
  std::string explode;  // the wreck effect

 private:
  void Fire();

  FieldClock clock_;    // `timer`, counted up toward `attackRate`
  bool ended_ = false;  // two hits in one step leave one wreck
  bool reportedNoGun_ = false;
  bool reportedNoFirePosition_ = false;
};

}  // namespace kestrom
