/*
 * Runs a turret that picks its enemy by its own side tag, hands that enemy to the gun head after a
 * short delay and spends a limited number of rounds on a timer. Aiming and firing are separate:
 * the gun turns itself, while Fire takes the pose of firePosition and does not look at the enemy.
 * Damage leads to Explode, which leaves the wreck effect and requests destruction.
 */
#include "game/projectiles/BulletTurret.h"

#include "engine/assets/Resources.h"
#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/common/DelayedNames.h"
#include "game/common/MessageNames.h"
#include "game/common/SideTags.h"
#include "game/projectiles/BulletManager.h"
#include "game/projectiles/BulletTurretGun.h"
#include "game/projectiles/ProjectileSteps.h"

namespace kestrom {

void BulletTurret::Describe(engine::ComponentDescriptor<BulletTurret>& d) {
  d.Field("bullet", &BulletTurret::bullet)
      .Field("gun", &BulletTurret::gun)
      .Field("firePosition", &BulletTurret::firePosition)
      .Field("attackRate", &BulletTurret::attackRate)
      .Field("timer", &BulletTurret::timer)
      .Field("enemy", &BulletTurret::enemy)
      .Field("bulletNum", &BulletTurret::bulletNum)
      .Field("bulletNumMax", &BulletTurret::bulletNumMax)
      .Field("damage", &BulletTurret::damage)
      .Field("hp", &BulletTurret::hp)
      .Field("explode", &BulletTurret::explode)
      .Operation(delayed::BulletList, &BulletTurret::BulletList)
      .Operation(delayed::SetEnemy, &BulletTurret::SetEnemy)
      .Operation(delayed::Explode, &BulletTurret::Explode)
      .Operation(msg::TakeDamage, &BulletTurret::TakeDamage)
      .Operation(msg::OnFire, &BulletTurret::OnFire)
      .Operation(msg::OffFire, &BulletTurret::OffFire)
      .Operation(msg::Reload, &BulletTurret::Reload);
}

KESTROM_REGISTER_COMPONENT(BulletTurret);

void BulletTurret::OnCreate() {
  BulletManager::Enlist(object());
}

// If the other side's robot is not found, enemy is emptied, even if a spawner had set it, and
// SetEnemy then leaves the gun without a target. A turret with neither side tag keeps the enemy it
// was given.
void BulletTurret::Start() {
  // The side decides the target, whatever the spawner handed over.
  if (object().tag() == kPlayer1Tag) {
    engine::Object* found = world().Find(kPlayer2Tag);
    enemy = found ? found->handle() : engine::ObjectHandle{};
  }
  if (object().tag() == kPlayer2Tag) {
    engine::Object* found = world().Find(kPlayer1Tag);
    enemy = found ? found->handle() : engine::ObjectHandle{};
  }
  bulletNum = bulletNumMax;
  CallLater(delayed::SetEnemy, kSetEnemyDelay);
  BulletList();
}

void BulletTurret::BulletList() {
  BulletManager::Enlist(object());
}

void BulletTurret::SetEnemy() {
  if (!enemy.valid()) return;
  if (!ReferenceSet(gun.object(), *this, "gun", reportedNoGun_)) return;
  // The gun gets its own copy of the handle, once; a later change to the turret's enemy does not
  // reach it.
  gun->enemy = enemy;
}

void BulletTurret::Update() {
  // An empty turret does not advance its timer. The last shot left it at 0, so after a Reload one
  // full interval passes before the next shot.
  if (bulletNum <= 0) return;
  // With the defaults the timer climbs from -10 to 1, so the first shot comes after 11 seconds and
  // later ones at least 1 second apart. In steps of 0.3 seconds a count from 0 is reached on the
  // fourth, making the gap 1.2 seconds.
  if (clock_.CountUp(timer, attackRate, time().delta())) {
    timer = 0.0f;  // the excess is dropped: shots are never under one interval apart
    Fire();
  }
}

void BulletTurret::Fire() {
  engine::Object* at = ReferenceSet(firePosition, *this, "firePosition", reportedNoFirePosition_)
                           ? firePosition.get()
                           : nullptr;
  auto* resources = world().GetService<engine::Resources>();
  engine::Object* shot = at && resources && !bullet.empty()
                             ? resources->Instantiate(bullet, at->position(), at->rotation())
                             : nullptr;
  // A round is spent even when no shot could be made, so the turret still runs dry.
  --bulletNum;
  if (!shot) {
    if (at && bullet.empty()) {
      engine::LogError("BulletTurret on \"{}\": no bullet template", object().Path());
    }
    return;
  }
  // The shot tells friend from enemy by its own tag, so it must take the turret's side here.
  shot->SetTag(object().tag() + "Bullet");
  SetDamageField(*shot, damage, "BulletTurret");
}

void BulletTurret::TakeDamage(float value) {
  hp -= value;
  if (hp <= 0.0f) Explode();
}

void BulletTurret::Explode() {
  // Destruction waits for the flush, so another hit can still arrive; without the flag it would
  // spawn a second wreck effect.
  if (ended_) return;
  ended_ = true;
  SpawnHitEffect(object(), explode);
  world().Destroy(object(), 0.0);
}

}  // namespace kestrom
