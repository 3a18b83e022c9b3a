/*
 * Heals the robot the module is mounted on, straight through that robot's CoreSystem, with no
 * projectile, target or fire point.
 */
#include "game/weapons/arm/ArmHeal.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Object.h"
#include "game/battle/CoreSystem.h"
#include "game/common/MessageNames.h"
#include "game/weapons/ModuleFields.h"

namespace kestrom {

KESTROM_REGISTER_COMPONENT(ArmHeal);

ArmHeal::ArmHeal() : WeaponModule(kPolicy) {
  attackRate = timer = 10.0f;
  // With the default `hpAdd` of 40, a magazine is worth 3 x 40 = 120 hit points for 3 x 80 = 240
  // energy.
  bulletNum = bulletNumMax = 3;
  mpCost = 80.0f;
  mass = 2.0f;
}

void ArmHeal::Describe(engine::ComponentDescriptor<ArmHeal>& d) {
  module_fields::Describe(
      d, {"isOnFire", "attackRate", "timer", "bulletNum", "bulletNumMax", "mpCost"});
  d.Field("hpAdd", &ArmHeal::hpAdd);
  module_fields::Describe(d, {"intro", "mass", "core"});
  d.Field("healEffect", &ArmHeal::healEffect);
  module_fields::Messages(d, {msg::SetCore, msg::OnFire, msg::OffFire, msg::Reload});
}

std::vector<engine::ui::FormatArg> ArmHeal::DescriptionArgs() const {
  // The count as the template sets it: the text is made before the magazine is filled.
  return {hpAdd, mass, mpCost, attackRate, bulletNum};
}

void ArmHeal::Use() {
  CoreSystem* robot = Core();
  robot->HPAdd(hpAdd);
  bulletNum -= 1;
  const engine::Object& root = robot->object();
  // No parent is passed, so the effect stays where the robot stood when healed for its 1.5
  // seconds, even if the robot moves on.
  SpawnEffect(healEffect, root.position(), root.rotation(), kEffectLife);
  SetAmmo(bulletNum);
}

}  // namespace kestrom
