/*
 * Flies straight at first, then steers towards its enemy, while two tweens raise its speed and its
 * turn rate. Start sets up the removal, the delayed tracking switch and the tweens; Update steers
 * before it moves. A contact that counts ends the shot once, and a rebound exchanges shooter and
 * enemy so that the same homing code chases the other robot.
 */
#include "game/projectiles/BulletMagic.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/motion/TweenRunner.h"
#include "engine/physics/Contact.h"
#include "game/common/DelayedNames.h"
#include "game/common/MessageNames.h"
#include "game/projectiles/BulletManager.h"
#include "game/projectiles/ProjectileSteps.h"

namespace kestrom {

void BulletMagic::Describe(engine::ComponentDescriptor<BulletMagic>& d) {
  d.Field("speed", &BulletMagic::speed)
      .Field("lifeTime", &BulletMagic::lifeTime)
      .Field("damage", &BulletMagic::damage)
      .Field("hitEffect", &BulletMagic::hitEffect)
      .Field("me", &BulletMagic::me)
      .Field("enemy", &BulletMagic::enemy)
      .Field("temp", &BulletMagic::temp)
      .Field("isTracking", &BulletMagic::isTracking)
      .Field("radar", &BulletMagic::radar)
      .Field("rotSpeed", &BulletMagic::rotSpeed)
      .Operation(delayed::BulletList, &BulletMagic::BulletList)
      .Operation(delayed::SetTracking, &BulletMagic::SetTracking)
      .Operation(msg::ReboundBullet, &BulletMagic::ReboundBullet);
}

KESTROM_REGISTER_COMPONENT(BulletMagic);

void BulletMagic::OnCreate() {
  BulletManager::Enlist(object());
}

void BulletMagic::Start() {
  // Running out of time removes the shot without a hit effect. A rebound does not restart this
  // time.
  world().Destroy(object(), lifeTime);
  BulletList();
  CallLater(delayed::SetTracking, kTrackingDelay);
  auto& tweens = engine::TweenRunner::Of(world());
  tweens.StartField(*this, "speed", &BulletMagic::speed, kSpeedTarget, kSpeedSeconds);
  // The tweens last 5 s and 10 s, so at the default lifeTime of 2 s the shot is gone before either
  // reaches its target value.
  tweens.StartField(*this, "rotSpeed", &BulletMagic::rotSpeed, kRotSpeedTarget, kRotSpeedSeconds);
}

void BulletMagic::BulletList() {
  BulletManager::Enlist(object());
}

void BulletMagic::Update() {
  const float dt = time().delta();
  if (const engine::Object* target = enemy.get(); target && isTracking) {
    // A missing radar does not stop the homing: HomeOn is then called with a null aimer.
    engine::Object* aimer =
        ReferenceSet(radar, *this, "radar", reportedNoRadar_) ? radar.get() : nullptr;
    HomeOn(object(), aimer, *target, rotSpeed, dt);
  }
  MoveForward(object(), speed, dt);
}

void BulletMagic::OnTriggerEnter(const engine::Contact& contact) {
  if (ended_) return;
  const ShotContact what = ClassifyShotContact(object().tag(), contact);
  if (what == ShotContact::FliesOn) return;
  if (engine::Object* target = contact.otherObject.get();
      target && what == ShotContact::HitsTarget) {
    world().Send(*target, msg::TakeDamage, damage);
  }
  // Set before the removal, which takes effect only at the frame's flush; until then more contacts
  // may come in.
  ended_ = true;
  SpawnHitEffect(object(), hitEffect);
  world().Destroy(object(), 0.0);
}

void BulletMagic::ReboundBullet() {
  // With me = A and enemy = B, the result is me = B and enemy = A. isTracking is left alone, so a
  // shot already homing turns on A at once, and one rebounded earlier waits for its delay.
  temp = me;
  me = enemy;
  enemy = temp;
  TurnBackAndSwapSide(object());
}

}  // namespace kestrom
