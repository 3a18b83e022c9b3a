/*
 * Chases its enemy by facing it anew each frame, with no limit on the turn, while a tween raises
 * its speed. It bursts on the other side's tag, when the countdown ends, or when damage brings hp
 * to zero. These routes meet in Explode, where `die` lets only the first one through to the blast.
 */
#include "game/projectiles/BulletElectricRocket.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/motion/Rotation.h"
#include "engine/motion/TweenRunner.h"
#include "engine/physics/Contact.h"
#include "game/battle/AimPoint.h"
#include "game/common/DelayedNames.h"
#include "game/common/MessageNames.h"
#include "game/common/SideTags.h"
#include "game/projectiles/BulletManager.h"
#include "game/projectiles/ProjectileSteps.h"

namespace kestrom {

void BulletElectricRocket::Describe(engine::ComponentDescriptor<BulletElectricRocket>& d) {
  d.Field("speed", &BulletElectricRocket::speed)
      .Field("lifeTime", &BulletElectricRocket::lifeTime)
      .Field("damage", &BulletElectricRocket::damage)
      .Field("enemy", &BulletElectricRocket::enemy)
      .Field("hp", &BulletElectricRocket::hp)
      .Field("explode", &BulletElectricRocket::explode)
      .Field("die", &BulletElectricRocket::die)
      .Operation(delayed::BulletList, &BulletElectricRocket::BulletList)
      .Operation(delayed::Explode, &BulletElectricRocket::Explode)
      .Operation(msg::TakeDamage, &BulletElectricRocket::TakeDamage);
}

KESTROM_REGISTER_COMPONENT(BulletElectricRocket);

void BulletElectricRocket::OnCreate() {
  BulletManager::Enlist(object());
}

void BulletElectricRocket::Start() {
  if (const engine::Object* target = enemy.get()) {
    engine::motion::LookAt(object(), AimPoint(*target));
  }
  BulletList();
  // The tween writes the speed field itself, taking it from its template value towards 20 over 5
  // s, and Update reads the field afresh each frame.
  engine::TweenRunner::Of(world()).StartField(*this, "speed", &BulletElectricRocket::speed,
                                              kSpeedTarget, kSpeedSeconds);
}

void BulletElectricRocket::BulletList() {
  BulletManager::Enlist(object());
}

void BulletElectricRocket::Update() {
  const float dt = time().delta();
  // When the enemy no longer exists the rocket keeps its last heading and flies on until something
  // else ends it. Turning comes before moving, so the step already follows the new aim.
  if (const engine::Object* target = enemy.get()) {
    engine::motion::LookAt(object(), AimPoint(*target));
  }
  MoveForward(object(), speed, dt);
  if (countdown_.CountDown(lifeTime, dt) && !die) Explode();
}

void BulletElectricRocket::OnTriggerEnter(const engine::Contact& contact) {
  if (die) return;
  if (IsEnemySide(object().tag(), contact.otherTag)) Explode();
}

void BulletElectricRocket::Explode() {
  if (die) return;
  HandOverToBlast(*this, die, explode, damage);
}

void BulletElectricRocket::TakeDamage(float value) {
  // From the default hp of 1, a hit of 0.5 leaves 0.5 and the rocket flies on; a second one
  // reaches 0, which counts as shot down. Later hits still lower hp but start no second blast.
  hp -= value;
  if (hp <= 0.0f && !die) Explode();
}

}  // namespace kestrom
