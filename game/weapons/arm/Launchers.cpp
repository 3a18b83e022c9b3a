/*
 * Fires one projectile per Use for four arm launchers. Each Use resolves the fire point, spawns
 * the template there, finds the projectile's component through Launched, copies its settings in
 * and takes a round; nothing here keeps hold of the shot afterwards. The policies in the header
 * and the constructor defaults hold the rest of the differences between them.
 */
#include "game/weapons/arm/Launchers.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Object.h"
#include "game/common/MessageNames.h"
#include "game/projectiles/BulletAcidGun.h"
#include "game/projectiles/BulletElectricRocket.h"
#include "game/projectiles/BulletRPG.h"
#include "game/projectiles/BulletRocket.h"
#include "game/weapons/ModuleFields.h"

namespace kestrom {

namespace fields = module_fields;

KESTROM_REGISTER_COMPONENT(ArmAcidGun);
KESTROM_REGISTER_COMPONENT(ArmRPG);
KESTROM_REGISTER_COMPONENT(ArmRocket);
KESTROM_REGISTER_COMPONENT(ArmLightningGun);

namespace {

template <typename T>
void ArmMessages(engine::ComponentDescriptor<T>& d) {
  // Reload belongs here because these arms count rounds in a magazine.
  fields::Messages(d, {msg::SetCore, msg::OnFire, msg::OffFire, msg::Reload});
}

// The launched object's component of type T, or null when its template carries none.
template <typename T>
T* Launched(engine::Object* shot) {
  // Null passes through, so a failed spawn needs no test in the callers.
  return shot ? shot->GetComponent<T>() : nullptr;
}

}  // namespace

// ArmAcidGun

ArmAcidGun::ArmAcidGun() : WeaponModule(kPolicy) {
  attackRate = 5.0f;
  bulletNum = bulletNumMax = 12;
  mpCost = 20.0f;
  mass = 2.0f;
}

void ArmAcidGun::Describe(engine::ComponentDescriptor<ArmAcidGun>& d) {
  // Of the four launchers this one alone describes sound and me, as its Use plays a sound and
  // hands me to the shot.
  fields::Describe(
      d, {"bullet", "firePosition", "fireEffect", "sound", "isOnFire", "attackRate", "timer",
          "enemy", "me", "core", "bulletNum", "bulletNumMax", "damage", "mpCost", "mass", "intro"});
  d.Field("bulletLifeTime", &ArmAcidGun::bulletLifeTime);
  ArmMessages(d);
}

void ArmAcidGun::Use() {
  const engine::Object* point = firePosition.get();
  // Without a fire point nothing is played, spawned or spent.
  if (!point) return;
  PlayRandomSound();
  FireEffect();
  if (auto* shot = Launched<BulletAcidGun>(SpawnAt(bullet, *point, SpawnTag::SideBullet))) {
    // These are written after SpawnAt returns, so the projectile must not rely on them while it is
    // being created.
    shot->damage = damage;
    shot->lifeTime = bulletLifeTime;
    shot->enemy = enemy;
    shot->me = me;
  }
  // Outside the test above: a shot without BulletAcidGun still costs its round.
  TakeRounds(1);
}

// ArmRPG

ArmRPG::ArmRPG() : WeaponModule(kPolicy) {
  attackRate = 5.0f;
  bulletNum = bulletNumMax = 10;
  damage = 30.0f;
  mpCost = 20.0f;
  mass = 4.0f;
}

void ArmRPG::Describe(engine::ComponentDescriptor<ArmRPG>& d) {
  fields::Describe(
      d, {"bullet", "firePosition", "fireEffect", "isOnFire", "attackRate", "timer", "enemy",
          "core", "bulletNum", "bulletNumMax", "damage", "mpCost", "mass", "intro"});
  ArmMessages(d);
}

void ArmRPG::Use() {
  const engine::Object* point = firePosition.get();
  if (!point) return;
  // No enemy goes along, which matches a policy that lets this arm fire without one.
  if (auto* shot = Launched<BulletRPG>(SpawnAt(bullet, *point, SpawnTag::Side))) {
    shot->damage = damage;
  }
  FireEffect();
  TakeRounds(1);
}

// ArmRocket

ArmRocket::ArmRocket() : WeaponModule(kPolicy) {
  attackRate = 5.0f;
  bulletNum = bulletNumMax = 10;
  damage = 15.0f;
  mpCost = 20.0f;
  mass = 4.0f;
}

void ArmRocket::Describe(engine::ComponentDescriptor<ArmRocket>& d) {
  // isAddBuff is listed here and for ArmLightningGun, the two launchers whose policy sets a firing
  // buff.
  fields::Describe(
      d, {"bullet", "firePosition", "fireEffect", "isOnFire", "isAddBuff", "attackRate", "timer",
          "enemy", "core", "bulletNum", "bulletNumMax", "damage", "mpCost", "mass", "intro"});
  ArmMessages(d);
}

void ArmRocket::Use() {
  const engine::Object* point = firePosition.get();
  if (!point) return;
  if (auto* shot = Launched<BulletRocket>(SpawnAt(bullet, *point, SpawnTag::Side))) {
    shot->enemy = enemy;
    shot->damage = damage;
  }
  FireEffect();
  TakeRounds(1);
}

// ArmLightningGun

ArmLightningGun::ArmLightningGun() : WeaponModule(kPolicy) {
  attackRate = 10.0f;
  bulletNum = bulletNumMax = 5;
  damage = 0.5f;
  mpCost = 50.0f;
  mass = 3.0f;
}

void ArmLightningGun::Describe(engine::ComponentDescriptor<ArmLightningGun>& d) {
  // No fireEffect in the list, and Use accordingly calls no FireEffect.
  fields::Describe(d, {"bullet", "firePosition", "isOnFire", "isAddBuff", "attackRate", "timer",
                       "enemy", "core", "bulletNum", "bulletNumMax"});
  // Its damage is a rate, and carries that name.
  fields::Shared(d, "damageRate", &WeaponModule::damage);
  fields::Describe(d, {"mpCost", "mass", "intro"});
  ArmMessages(d);
}

void ArmLightningGun::Use() {
  const engine::Object* point = firePosition.get();
  if (!point) return;
  if (auto* shot = Launched<BulletElectricRocket>(SpawnAt(bullet, *point, SpawnTag::Side))) {
    shot->enemy = enemy;
    // Carries the value described as damageRate, 0.5 by default.
    shot->damage = damage;
  }
  TakeRounds(1);
}

}  // namespace kestrom
