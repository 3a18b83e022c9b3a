/*
 * Flies a homing acid shot that turns toward its enemy each frame while its speed is tweened to a
 * target value. A contact is classified first: some are flown through, the rest end the shot, and
 * a hit on a target also sends damage and the acid buff. A rebound exchanges the two stored
 * objects along with direction and side, so the shot homes on the other one.
 */
#include "game/projectiles/BulletAcidGun.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/motion/Rotation.h"
#include "engine/motion/TweenRunner.h"
#include "engine/physics/Contact.h"
#include "game/battle/AimPoint.h"
#include "game/common/DelayedNames.h"
#include "game/common/MessageNames.h"
#include "game/projectiles/BulletManager.h"
#include "game/projectiles/ProjectileSteps.h"

namespace kestrom {

void BulletAcidGun::Describe(engine::ComponentDescriptor<BulletAcidGun>& d) {
  d.Field("speed", &BulletAcidGun::speed)
      .Field("lifeTime", &BulletAcidGun::lifeTime)
      .Field("damage", &BulletAcidGun::damage)
      .Field("hitEffect", &BulletAcidGun::hitEffect)
      .Field("me", &BulletAcidGun::me)
      .Field("enemy", &BulletAcidGun::enemy)
      .Field("temp", &BulletAcidGun::temp)
      .Operation(delayed::BulletList, &BulletAcidGun::BulletList)
      .Operation(msg::ReboundBullet, &BulletAcidGun::ReboundBullet);
}

KESTROM_REGISTER_COMPONENT(BulletAcidGun);

void BulletAcidGun::OnCreate() {
  BulletManager::Enlist(object());
}

void BulletAcidGun::Start() {
  world().Destroy(object(), lifeTime);
  BulletList();
  // The tween writes the speed field itself, and Update reads it each frame, so a spawner's value
  // is only the starting speed.
  engine::TweenRunner::Of(world()).StartField(*this, "speed", &BulletAcidGun::speed, kSpeedTarget,
                                              kSpeedSeconds);
}

void BulletAcidGun::BulletList() {
  BulletManager::Enlist(object());
}

void BulletAcidGun::Update() {
  // Aiming comes before moving, so this frame's step already follows the new direction. With no
  // enemy, or one that is gone, the shot keeps its last heading.
  if (const engine::Object* target = enemy.get()) {
    engine::motion::LookAt(object(), AimPoint(*target));
  }
  MoveForward(object(), speed, time().delta());
}

void BulletAcidGun::OnTriggerEnter(const engine::Contact& contact) {
  if (ended_) return;
  const ShotContact what = ClassifyShotContact(object().tag(), contact);
  if (what == ShotContact::FliesOn) return;
  // Any contact that is not flown through ends the shot, but the messages need both a target hit
  // and an object that still exists.
  if (engine::Object* target = contact.otherObject.get();
      target && what == ShotContact::HitsTarget) {
    world().Send(*target, msg::TakeDamage, damage);
    world().Send(*target, msg::AddBuff, kAcidBuff);
  }
  ended_ = true;
  SpawnHitEffect(object(), hitEffect);
  world().Destroy(object(), 0.0);
}

void BulletAcidGun::ReboundBullet() {
  // With me = A and enemy = B, the swap leaves me = B and enemy = A, with temp still holding A.
  // Without it, the next Update would steer the shot back toward B and undo the turn.
  temp = me;
  me = enemy;
  enemy = temp;
  TurnBackAndSwapSide(object());
}

}  // namespace kestrom
