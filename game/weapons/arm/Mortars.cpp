/*
 * Defines two arm mortars on top of MortarLauncher, which share shot settings, fields and most
 * defaults. They differ in description key, damage and the projectile component their Load fills
 * in.
 */
#include "game/weapons/arm/Mortars.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Object.h"
#include "game/common/MessageNames.h"
#include "game/projectiles/MortarShells.h"
#include "game/weapons/ModuleFields.h"

namespace kestrom {

KESTROM_REGISTER_COMPONENT(ArmMortar);
KESTROM_REGISTER_COMPONENT(ArmEleMineMortar);

namespace {

// One setting for both mortars; members of MortarShot not named here keep their defaults.
constexpr MortarShot kArmShot{.armExtras = true};

template <typename T>
void ArmMortarFields(engine::ComponentDescriptor<T>& d) {
  module_fields::Describe(
      d, {"bullet", "firePosition", "fireEffect", "isOnFire", "attackRate", "timer", "enemy",
          "bulletNum", "bulletNumMax", "damage", "mpCost", "intro", "mass", "core"});
  module_fields::Messages(d, {msg::SetCore, msg::OnFire, msg::OffFire, msg::Reload});
}

// Works on the WeaponModule base so both constructors can use it; damage is the one value that
// varies, 2 against 0.8.
void ArmMortarDefaults(WeaponModule& m, float damage) {
  m.attackRate = m.timer = 5.0f;
  m.bulletNum = m.bulletNumMax = 10;
  m.damage = damage;
  m.mpCost = 20.0f;
  m.mass = 2.0f;
}

}  // namespace

ArmMortar::ArmMortar() : MortarLauncher(ArmMortarPolicy("Arm_Des_Mortar"), kArmShot) {
  ArmMortarDefaults(*this, 2.0f);
}

void ArmMortar::Describe(engine::ComponentDescriptor<ArmMortar>& d) {
  ArmMortarFields(d);
}

void ArmMortar::Load(engine::Object& shell, float speed) {
  // The member pointer tells LoadAs where this shell type keeps its damage; speed is passed on
  // unchanged.
  LoadAs<MortarBullet>(shell, &MortarBullet::damage, speed);
}

ArmEleMineMortar::ArmEleMineMortar()
    : MortarLauncher(ArmMortarPolicy("Arm_Des_EleMineMortar"), kArmShot) {
  ArmMortarDefaults(*this, 0.8f);
}

void ArmEleMineMortar::Describe(engine::ComponentDescriptor<ArmEleMineMortar>& d) {
  ArmMortarFields(d);
}

void ArmEleMineMortar::Load(engine::Object& shell, float speed) {
  LoadAs<BulletArmMortarEleMine>(shell, &BulletArmMortarEleMine::damage, speed);
}

}  // namespace kestrom
