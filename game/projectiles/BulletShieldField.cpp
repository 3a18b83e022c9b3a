/*
 * Gives the wall two ways to end, a delayed Explode scheduled in Start and damage that uses up its
 * hit points.
 */
#include "game/projectiles/BulletShieldField.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/common/DelayedNames.h"
#include "game/common/MessageNames.h"
#include "game/projectiles/BulletManager.h"

namespace kestrom {

void BulletShieldField::Describe(engine::ComponentDescriptor<BulletShieldField>& d) {
  d.Field("lifeTime", &BulletShieldField::lifeTime)
      .Field("hp", &BulletShieldField::hp)
      .Operation(delayed::BulletList, &BulletShieldField::BulletList)
      .Operation(delayed::Explode, &BulletShieldField::Explode)
      .Operation(msg::TakeDamage, &BulletShieldField::TakeDamage);
}

KESTROM_REGISTER_COMPONENT(BulletShieldField);

void BulletShieldField::OnCreate() {
  BulletManager::Enlist(object());
}

void BulletShieldField::Start() {
  // The timer reaches Explode through the name bound in Describe. lifeTime is read here, so
  // changing it later does not move the end.
  CallLater(delayed::Explode, lifeTime);
  BulletList();
}

void BulletShieldField::BulletList() {
  BulletManager::Enlist(object());
}

// With the default 50 hit points, three hits of 20 leave 30, 10 and -10, and the third ends the
// wall.
void BulletShieldField::TakeDamage(float value) {
  hp -= value;
  if (hp <= 0.0f) Explode();
}

void BulletShieldField::Explode() {
  // Repeated destruction is harmless: the flush removes the wall once.
  world().Destroy(object(), 0.0);
}

}  // namespace kestrom
