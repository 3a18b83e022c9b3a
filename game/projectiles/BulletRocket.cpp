/*
 * Steers a rocket toward its enemy handle and then moves it forward each frame, while two tweens
 * begun in Start drive speed and rotSpeed. An end picks one of two blast templates: Explode serves
 * an enemy-side contact and the end of the countdown, ExplodeDie a wall and lost hit points. Both
 * test the same die flag before handing over, so whichever comes first decides the blast.
 */
#include "game/projectiles/BulletRocket.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/motion/TweenRunner.h"
#include "engine/physics/Contact.h"
#include "game/common/ArenaTags.h"
#include "game/common/DelayedNames.h"
#include "game/common/MessageNames.h"
#include "game/common/SideTags.h"
#include "game/projectiles/BulletManager.h"
#include "game/projectiles/ProjectileSteps.h"

namespace kestrom {

void BulletRocket::Describe(engine::ComponentDescriptor<BulletRocket>& d) {
  d.Field("speed", &BulletRocket::speed)
      .Field("lifeTime", &BulletRocket::lifeTime)
      .Field("damage", &BulletRocket::damage)
      .Field("enemy", &BulletRocket::enemy)
      .Field("hp", &BulletRocket::hp)
      .Field("explode", &BulletRocket::explode)
      .Field("explodeDie", &BulletRocket::explodeDie)
      .Field("die", &BulletRocket::die)
      .Field("radar", &BulletRocket::radar)
      .Field("rotSpeed", &BulletRocket::rotSpeed)
      .Operation(delayed::BulletList, &BulletRocket::BulletList)
      .Operation(delayed::Explode, &BulletRocket::Explode)
      .Operation(delayed::ExplodeDie, &BulletRocket::ExplodeDie)
      .Operation(msg::TakeDamage, &BulletRocket::TakeDamage);
}

KESTROM_REGISTER_COMPONENT(BulletRocket);

void BulletRocket::OnCreate() {
  BulletManager::Enlist(object());
}

void BulletRocket::Start() {
  BulletList();
  // The tweens write the very fields that Update reads: speed goes to 18 over 5 seconds, rotSpeed
  // to 10 over 10 seconds. With the default lifeTime of 10, the turn rate reaches its target only
  // about when the countdown ends.
  auto& tweens = engine::TweenRunner::Of(world());
  tweens.StartField(*this, "speed", &BulletRocket::speed, kSpeedTarget, kSpeedSeconds);
  tweens.StartField(*this, "rotSpeed", &BulletRocket::rotSpeed, kRotSpeedTarget, kRotSpeedSeconds);
}

void BulletRocket::BulletList() {
  BulletManager::Enlist(object());
}

void BulletRocket::Update() {
  const float dt = time().delta();
  // The handle is resolved anew each frame. Once it yields null the steering is skipped and the
  // rocket just keeps moving forward. Without a radar HomeOn is still called, with a null aimer.
  if (const engine::Object* target = enemy.get()) {
    engine::Object* aimer =
        ReferenceSet(radar, *this, "radar", reportedNoRadar_) ? radar.get() : nullptr;
    HomeOn(object(), aimer, *target, rotSpeed, dt);
  }
  MoveForward(object(), speed, dt);
  if (countdown_.CountDown(lifeTime, dt) && !die) Explode();
}

void BulletRocket::OnTriggerEnter(const engine::Contact& contact) {
  if (die) return;
  if (IsEnemySide(object().tag(), contact.otherTag)) {
    Explode();
  } else if (contact.otherTag == kWallTag) {
    ExplodeDie();
  }
}

void BulletRocket::Explode() {
  if (die) return;
  HandOverToBlast(*this, die, explode, damage);
}

void BulletRocket::ExplodeDie() {
  if (die) return;
  HandOverToBlast(*this, die, explodeDie, damage);
}

void BulletRocket::TakeDamage(float value) {
  hp -= value;
  if (hp <= 0.0f && !die) ExplodeDie();
}

}  // namespace kestrom
