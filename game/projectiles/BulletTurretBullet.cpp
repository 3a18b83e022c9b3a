/*
 * Moves a turret shot forward each frame and checks each trigger contact against the side in its
 * current tag. A hit hands template and damage to HandOverToBlast under the die flag, while a
 * rebound changes the tag and heading and lets the same shot fly on.
 */
#include "game/projectiles/BulletTurretBullet.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/Contact.h"
#include "game/common/ArenaTags.h"
#include "game/common/DelayedNames.h"
#include "game/common/MessageNames.h"
#include "game/common/SideTags.h"
#include "game/projectiles/BulletManager.h"
#include "game/projectiles/ProjectileSteps.h"

namespace kestrom {

void BulletTurretBullet::Describe(engine::ComponentDescriptor<BulletTurretBullet>& d) {
  d.Field("speed", &BulletTurretBullet::speed)
      .Field("lifeTime", &BulletTurretBullet::lifeTime)
      .Field("damage", &BulletTurretBullet::damage)
      .Field("explode", &BulletTurretBullet::explode)
      .Field("die", &BulletTurretBullet::die)
      .Operation(delayed::BulletList, &BulletTurretBullet::BulletList)
      .Operation(delayed::Explode, &BulletTurretBullet::Explode)
      .Operation(msg::ReboundBullet, &BulletTurretBullet::ReboundBullet)
      .Operation(msg::TakeDamage, &BulletTurretBullet::TakeDamage);
}

KESTROM_REGISTER_COMPONENT(BulletTurretBullet);

void BulletTurretBullet::OnCreate() {
  BulletManager::Enlist(object());
}

void BulletTurretBullet::Start() {
  // Running out of time removes the shot without calling Explode, so a miss leaves no blast. By
  // default it has 5 seconds at speed 20, about 100 units of flight.
  world().Destroy(object(), lifeTime);
  BulletList();
}

void BulletTurretBullet::BulletList() {
  BulletManager::Enlist(object());
}

void BulletTurretBullet::Update() {
  MoveForward(object(), speed, time().delta());
}

void BulletTurretBullet::OnTriggerEnter(const engine::Contact& contact) {
  if (die) return;
  if (HitsRobotTag(object().tag(), contact.otherTag)) {
    Explode();
    world().Destroy(object(), 0.0);
  }
}

void BulletTurretBullet::Explode() {
  if (die) return;
  HandOverToBlast(*this, die, explode, damage);
}

// No side is stored in the component: OnTriggerEnter reads the tag at each contact, so swapping it
// is enough to change whom the shot hits. The removal time set in Start is not extended.
void BulletTurretBullet::ReboundBullet() {
  TurnBackAndSwapSide(object());
}

}  // namespace kestrom
