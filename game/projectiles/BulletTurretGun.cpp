/*
 * Turns the gun head to the enemy's aim point each frame; while the handle is empty or its object
 * is gone, the head keeps its last rotation.
 */
#include "game/projectiles/BulletTurretGun.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Object.h"
#include "engine/motion/Rotation.h"
#include "game/battle/AimPoint.h"
#include "game/projectiles/ProjectileSteps.h"

namespace kestrom {

void BulletTurretGun::Describe(engine::ComponentDescriptor<BulletTurretGun>& d) {
  d.Field("enemy", &BulletTurretGun::enemy);
}

KESTROM_REGISTER_COMPONENT(BulletTurretGun);

void BulletTurretGun::Update() {
  if (const engine::Object* target = enemy.get()) {
    engine::motion::LookAt(object(), AimPoint(*target));
  }
}

}  // namespace kestrom
