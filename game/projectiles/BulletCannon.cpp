/*
 * Flies straight ahead and bursts at the first of three events: touching the other side, touching
 * the ground tag, or running out its countdown. Both Update and the trigger callback lead to
 * Explode, which hands damage and effect over to the blast and then shakes the camera found in
 * Start. The shared flag `die` keeps it to one burst.
 */
#include "game/projectiles/BulletCannon.h"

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

void BulletCannon::Describe(engine::ComponentDescriptor<BulletCannon>& d) {
  d.Field("speed", &BulletCannon::speed)
      .Field("lifeTime", &BulletCannon::lifeTime)
      .Field("damage", &BulletCannon::damage)
      .Field("explode", &BulletCannon::explode)
      .Field("mainCamera", &BulletCannon::mainCamera)
      .Field("die", &BulletCannon::die)
      .Operation(delayed::BulletList, &BulletCannon::BulletList)
      .Operation(delayed::Explode, &BulletCannon::Explode)
      .Operation(delayed::Shake, &BulletCannon::Shake)
      .Operation(msg::TakeDamage, &BulletCannon::TakeDamage);
}

KESTROM_REGISTER_COMPONENT(BulletCannon);

void BulletCannon::OnCreate() {
  BulletManager::Enlist(object());
}

void BulletCannon::Start() {
  BulletList();
  mainCamera = FindMainCamera(world());
}

void BulletCannon::BulletList() {
  BulletManager::Enlist(object());
}

void BulletCannon::Update() {
  const float dt = time().delta();
  MoveForward(object(), speed, dt);
  // The shell moves before the countdown is checked, so a burst by time happens at this frame's
  // position.
  if (countdown_.CountDown(lifeTime, dt) && !die) Explode();
}

void BulletCannon::OnTriggerEnter(const engine::Contact& contact) {
  if (die) return;
  if (IsEnemySide(object().tag(), contact.otherTag) || contact.otherTag == kGroundTag) Explode();
}

void BulletCannon::Explode() {
  if (die) return;
  HandOverToBlast(*this, die, explode, damage);
  Shake();
}

void BulletCannon::Shake() {
  // The qualifier is needed: inside the class a plain Shake names the member, which takes no
  // argument and hides the free function.
  kestrom::Shake(mainCamera);
}

}  // namespace kestrom
