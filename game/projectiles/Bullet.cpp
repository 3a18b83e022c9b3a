/*
 * Moves a bullet along its forward axis until it hits an opposing robot, touches the ground or
 * outlives lifeTime. A robot hit sends damage first, and both kinds of hit end through
 * EndWithHitEffect, which blocks further contacts. Rebounding changes direction and tag together,
 * so later contacts are judged for the new side.
 */
#include "game/projectiles/Bullet.h"

#include <glm/vec3.hpp>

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

void Bullet::Describe(engine::ComponentDescriptor<Bullet>& d) {
  d.Field("speed", &Bullet::speed)
      .Field("lifeTime", &Bullet::lifeTime)
      .Field("damage", &Bullet::damage)
      .Field("hitEffect", &Bullet::hitEffect)
      .Operation(delayed::BulletList, &Bullet::BulletList)
      .Operation(msg::ReboundBullet, &Bullet::ReboundBullet)
      .Operation(msg::TakeDamage, &Bullet::TakeDamage);
}

KESTROM_REGISTER_COMPONENT(Bullet);

void Bullet::OnCreate() {
  BulletManager::Enlist(object());
}

void Bullet::Start() {
  // The spawner has set the fields by now, so the lifetime is the one it chose.
  world().Destroy(object(), lifeTime);
  BulletList();
}

void Bullet::BulletList() {
  BulletManager::Enlist(object());
}

void Bullet::Update() {
  engine::Object& self = object();
  // Scaling by the frame time keeps the speed independent of frame rate: speed 10 over a 0.02 s
  // frame moves 0.2 units.
  self.SetPosition(self.position() + self.forward() * (speed * time().delta()));
}

void Bullet::OnTriggerEnter(const engine::Contact& contact) {
  if (ended_) return;
  const std::string& own = object().tag();
  if (HitsRobotTag(own, contact.otherTag)) {
    // The bullet ends even if the touched object no longer exists; only the damage message is
    // skipped.
    if (engine::Object* target = contact.otherObject.get()) {
      world().Send(*target, msg::TakeDamage, damage);
    }
    EndWithHitEffect();
    return;
  }
  if (contact.otherTag == kGroundTag) EndWithHitEffect();
}

void Bullet::ReboundBullet() {
  engine::Object& self = object();
  // A yaw of 30 becomes 210, so a level shot flies back the way it came at unchanged speed.
  self.SetEulerAngles(self.eulerAngles() + glm::vec3(0.0f, 180.0f, 0.0f));
  self.SetTag(SwappedBulletTag(self.tag()));
}

void Bullet::EndWithHitEffect() {
  // Set before the effect and the removal, so any contact still delivered to this bullet is
  // ignored.
  ended_ = true;
  SpawnHitEffect(object(), hitEffect);
  world().Destroy(object(), 0.0);
}

}  // namespace kestrom
