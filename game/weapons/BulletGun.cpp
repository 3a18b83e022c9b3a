/*
 * Fires the bullets of one shot from the fire point, by the rules in its GunShot row. Use picks
 * the sound, then FireOne spawns each bullet and Prepare fills its fields.
 */
#include "game/weapons/BulletGun.h"

#include "engine/core/Object.h"
#include "game/projectiles/Bullet.h"

namespace kestrom {

void BulletGun::Use() {
  const engine::Object* point = firePosition.get();
  if (!point) return;
  if (shot_.sound == GunSound::Random) PlayRandomSound();
  if (shot_.sound == GunSound::Loop) PlayLoopSound();
  const int count = shot_.pellets ? bulletNumOnce : 1;
  for (int i = 0; i < count; ++i) {
    // Drawn inside the loop, so five pellets get five separate draws.
    const glm::quat rotation =
        shot_.spread > 0 ? Spread(point->rotation(), shot_.spread) : point->rotation();
    FireOne(point->position(), rotation);
  }
  // One round goes per shot, however many pellets it had.
  TakeRounds(1);
  if (shot_.fireEffect) FireEffect();
}

void BulletGun::FireOne(const glm::vec3& position, const glm::quat& rotation) {
  if (engine::Object* projectile = Spawn(bullet, position, rotation, SpawnTag::SideBullet)) {
    Prepare(*projectile);
  }
}

void BulletGun::Prepare(engine::Object& projectile) {
  auto* shotBullet = projectile.GetComponent<Bullet>();
  if (!shotBullet) return;
  shotBullet->damage = damage;
  if (shot_.setsLifeTime) shotBullet->lifeTime = bulletLifeTime;
  // A row speed of 0 leaves the bullet the speed it was spawned with.
  if (shot_.speed > 0.0f) shotBullet->speed = shot_.speed;
}

}  // namespace kestrom
