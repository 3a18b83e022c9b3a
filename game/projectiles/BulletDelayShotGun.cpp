/*
 * Flies forward, damages at most one target by touch, and on a timer spawns a fan of pellets
 * around its current heading. Start books Explode by its registered name, while Update and the
 * trigger callback work independently of that timer. The pellets take their side and damage from
 * the shell at the moment of the burst, so whatever changed the shell before then carries over to
 * them.
 */
#include "game/projectiles/BulletDelayShotGun.h"

#include "engine/assets/Resources.h"
#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/motion/Rotation.h"
#include "engine/physics/Contact.h"
#include "game/common/DelayedNames.h"
#include "game/common/MessageNames.h"
#include "game/projectiles/Bullet.h"
#include "game/projectiles/BulletManager.h"
#include "game/projectiles/ProjectileSteps.h"

namespace kestrom {

void BulletDelayShotGun::Describe(engine::ComponentDescriptor<BulletDelayShotGun>& d) {
  d.Field("speed", &BulletDelayShotGun::speed)
      .Field("lifeTime", &BulletDelayShotGun::lifeTime)
      .Field("damage", &BulletDelayShotGun::damage)
      .Field("hitEffect", &BulletDelayShotGun::hitEffect)
      .Field("bullet", &BulletDelayShotGun::bullet)
      .Field("bulletNumOnce", &BulletDelayShotGun::bulletNumOnce)
      .Field("sound", &BulletDelayShotGun::sound)
      .Operation(delayed::BulletList, &BulletDelayShotGun::BulletList)
      .Operation(delayed::Explode, &BulletDelayShotGun::Explode)
      .Operation(delayed::PlayRandomSound, &BulletDelayShotGun::PlayRandomSound)
      .Operation(msg::ReboundBullet, &BulletDelayShotGun::ReboundBullet)
      .Operation(msg::TakeDamage, &BulletDelayShotGun::TakeDamage);
}

KESTROM_REGISTER_COMPONENT(BulletDelayShotGun);

void BulletDelayShotGun::OnCreate() {
  BulletManager::Enlist(object());
}

void BulletDelayShotGun::Start() {
  // The delay is read once, here: a later change of lifeTime does not move the burst. The name
  // must stay registered in Describe for the call to find the method.
  CallLater(delayed::Explode, lifeTime);
  BulletList();
}

void BulletDelayShotGun::BulletList() {
  BulletManager::Enlist(object());
}

void BulletDelayShotGun::PlayRandomSound() {
  kestrom::PlayRandomSound(world(), sound);
}

void BulletDelayShotGun::Update() {
  MoveForward(object(), speed, time().delta());
}

void BulletDelayShotGun::OnTriggerEnter(const engine::Contact& contact) {
  if (ended_) return;
  const ShotContact what = ClassifyShotContact(object().tag(), contact);
  // Contacts that the shell flies past must leave before ended_ is set, or they would use up its
  // single hit.
  if (what == ShotContact::FliesOn) return;
  if (engine::Object* target = contact.otherObject.get();
      target && what == ShotContact::HitsTarget) {
    world().Send(*target, msg::TakeDamage, damage);
  }
  // Destruction waits for the frame's flush, so further contacts can still arrive in this step;
  // the flag turns them away. The hit effect is made for contacts that deal no damage too.
  ended_ = true;
  SpawnHitEffect(object(), hitEffect);
  world().Destroy(object(), 0.0);
}

void BulletDelayShotGun::ReboundBullet() {
  // The burst timer keeps running through a rebound, and the pellets copy the shell's tag when
  // they are made, so they fight for the side the shell has by then.
  TurnBackAndSwapSide(object());
}

void BulletDelayShotGun::Explode() {
  PlayRandomSound();
  auto* resources = world().GetService<engine::Resources>();
  engine::Object& shell = object();
  // The count is read again before each pellet, as the burst has always done.
  for (int i = 0; i < bulletNumOnce; ++i) {
    const glm::vec3 position = shell.position();
    const glm::vec3 angles = shell.eulerAngles();
    // Gameplay draws, rx then ry, so a battle replays the same for a seed.
    engine::RandomStream& draws = world().random().gameplay();
    // The upper bound is exclusive, so each draw is a whole number from -20 to 19. With a shell
    // yaw of 90, ry = -20 gives 70 and ry = 19 gives 109; roll is kept as it is.
    const int rx = draws.Range(kSpreadLow, kSpreadHigh);
    const int ry = draws.Range(kSpreadLow, kSpreadHigh);
    const glm::quat rotation = engine::motion::FromEulerDegrees(
        {angles.x + static_cast<float>(rx), angles.y + static_cast<float>(ry), angles.z});
    engine::Object* pellet = nullptr;
    // Both draws are made before this check, so a missing template still advances the gameplay
    // stream by two draws for each pellet.
    if (bullet.empty() || !resources) {
      engine::LogError("BulletDelayShotGun on \"{}\": no pellet template; no pellet made",
                       shell.Path());
    } else {
      pellet = resources->Instantiate(bullet, position, rotation);
    }
    if (pellet) {
      pellet->SetTag(shell.tag());
      // The template's own damage and lifetime are overwritten; a pellet without a Bullet stays in
      // the scene with its tag set, and only the error tells of it.
      if (auto* shot = pellet->GetComponent<Bullet>()) {
        shot->damage = damage;
        shot->lifeTime = kPelletLifeTime;
      } else {
        engine::LogError("BulletDelayShotGun: pellet template \"{}\" carries no Bullet", bullet);
      }
    }
    world().Destroy(shell, kShellLifeAfterBurst);
  }
}

}  // namespace kestrom
