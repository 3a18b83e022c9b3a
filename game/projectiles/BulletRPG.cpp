/*
 * Turns a grenade by two seeded random draws each frame and then moves it forward. Contact, the
 * countdown and lost hit points lead to Explode, which passes the template and damage to
 * HandOverToBlast and then shakes the camera that Start looked up. These paths share the die flag,
 * so the first end shuts out the later ones.
 */
#include "game/projectiles/BulletRPG.h"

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

void BulletRPG::Describe(engine::ComponentDescriptor<BulletRPG>& d) {
  d.Field("speed", &BulletRPG::speed)
      .Field("lifeTime", &BulletRPG::lifeTime)
      .Field("damage", &BulletRPG::damage)
      .Field("hp", &BulletRPG::hp)
      .Field("explode", &BulletRPG::explode)
      .Field("mainCamera", &BulletRPG::mainCamera)
      .Field("die", &BulletRPG::die)
      .Operation(delayed::BulletList, &BulletRPG::BulletList)
      .Operation(delayed::Explode, &BulletRPG::Explode)
      .Operation(delayed::Shake, &BulletRPG::Shake)
      .Operation(msg::TakeDamage, &BulletRPG::TakeDamage);
}

KESTROM_REGISTER_COMPONENT(BulletRPG);

// The outcomes are uneven: of the 200 possible draws, the 99 from -49 to 49 give 0, 50 give 1, 50
// give -1, and -100 alone gives -2. The highest draw, 99, gives 1, so a turn of 2 degrees does not
// occur.
glm::vec3 BulletRPG::Wobble(int a, int b) {
  // Integer division drops the fraction toward zero: -49 / 50 is 0, -100 / 50 is -2.
  return {static_cast<float>(a / 50), static_cast<float>(b / 50), 0.0f};
}

void BulletRPG::OnCreate() {
  BulletManager::Enlist(object());
}

void BulletRPG::Start() {
  BulletList();
  mainCamera = FindMainCamera(world());
}

void BulletRPG::BulletList() {
  BulletManager::Enlist(object());
}

void BulletRPG::Update() {
  // Drawn from the gameplay stream, a then b, so a battle replays the same for a seed. The
  // wobble is per frame, not per second.
  engine::RandomStream& draws = world().random().gameplay();
  const int a = draws.Range(-100, 100);
  const int b = draws.Range(-100, 100);
  engine::motion::RotateOwn(object(), Wobble(a, b));
  const float dt = time().delta();
  MoveForward(object(), speed, dt);
  // CountDown stays true on the steps after the count has run out, not just on the first, so die
  // has to keep later frames from ending the grenade again.
  if (countdown_.CountDown(lifeTime, dt) && !die) Explode();
}

void BulletRPG::OnTriggerEnter(const engine::Contact& contact) {
  if (die) return;
  if (IsEnemySide(object().tag(), contact.otherTag) || contact.otherTag == kGroundTag) Explode();
}

void BulletRPG::Explode() {
  if (die) return;
  HandOverToBlast(*this, die, explode, damage);
  Shake();
}

void BulletRPG::Shake() {
  kestrom::Shake(mainCamera);
}

void BulletRPG::TakeDamage(float value) {
  hp -= value;
  if (hp <= 0.0f && !die) Explode();
}

}  // namespace kestrom
