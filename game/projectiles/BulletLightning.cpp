/*
 * Moves a shell straight ahead while turning a child object for show, and leaves a blast near
 * floor level when it touches the ground tag or its countdown ends. Robots do not set it off by
 * touch, since the trigger callback looks at nothing but the ground tag. Both endings go through
 * Explode, which holds the once-only check for them.
 */
#include "game/projectiles/BulletLightning.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/motion/Rotation.h"
#include "engine/physics/Contact.h"
#include "game/common/ArenaTags.h"
#include "game/common/DelayedNames.h"
#include "game/common/MessageNames.h"
#include "game/common/SideTags.h"
#include "game/projectiles/BulletManager.h"
#include "game/projectiles/ProjectileSteps.h"

namespace kestrom {

void BulletLightning::Describe(engine::ComponentDescriptor<BulletLightning>& d) {
  d.Field("speed", &BulletLightning::speed)
      .Field("rotateSpeed", &BulletLightning::rotateSpeed)
      .Field("lifeTime", &BulletLightning::lifeTime)
      .Field("damage", &BulletLightning::damage)
      .Field("explode", &BulletLightning::explode)
      .Field("bullet", &BulletLightning::bullet)
      .Operation(delayed::BulletList, &BulletLightning::BulletList)
      .Operation(delayed::Explode, &BulletLightning::Explode)
      .Operation(msg::TakeDamage, &BulletLightning::TakeDamage);
}

KESTROM_REGISTER_COMPONENT(BulletLightning);

void BulletLightning::OnCreate() {
  BulletManager::Enlist(object());
}

void BulletLightning::Start() {
  BulletList();
}

void BulletLightning::BulletList() {
  BulletManager::Enlist(object());
}

void BulletLightning::Update() {
  const float dt = time().delta();
  MoveForward(object(), speed, dt);
  // Without the child only the spin is lost; flight and countdown go on. The angle scales with
  // frame time: 720 degrees per second over a 0.02 s frame is 14.4 degrees.
  if (ReferenceSet(bullet, *this, "bullet", reportedNoBullet_)) {
    // About its own left axis: the local x axis, turned the negative way.
    engine::motion::RotateAboutOwnAxis(*bullet.get(), {-1.0f, 0.0f, 0.0f},
                                       static_cast<float>(rotateSpeed) * dt);
  }
  if (countdown_.CountDown(lifeTime, dt)) Explode();
}

void BulletLightning::OnTriggerEnter(const engine::Contact& contact) {
  if (contact.otherTag == kGroundTag) Explode();
}

void BulletLightning::Explode() {
  // Neither caller checks ended_ first, so this test is what keeps a ground contact and the
  // countdown from each making a blast.
  if (ended_) return;
  glm::vec3 at = object().position();
  // Only the height is replaced: a shell ending at (3, 4, 5) puts its blast at (3, 0.1, 5),
  // however high it was when time ran out.
  at.y = kBlastHeight;
  // Its blast removes itself; the shell schedules no removal of it.
  HandOverToBlast(*this, ended_, explode, damage, {.at = at, .removeAfterEffectLife = false});
}

}  // namespace kestrom
