/*
 * Splits one use of a ray weapon across two moments. Use shows the charge effect, schedules Attack
 * by name one second later and takes the round at once; Attack then plays the sound and casts the
 * ray from the fire point's pose at that moment. No aim is carried from one to the other, so both
 * look up the fire point afresh.
 */
#include "game/weapons/arm/ArmFlintlock.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Object.h"
#include "game/common/DelayedNames.h"
#include "game/common/MessageNames.h"
#include "game/weapons/ModuleFields.h"

namespace kestrom {

KESTROM_REGISTER_COMPONENT(ArmFlintlock);

ArmFlintlock::ArmFlintlock() : WeaponModule(kPolicy) {
  attackRate = 10.0f;
  bulletNum = bulletNumMax = 10;
  damage = 30.0f;
  mpCost = 40.0f;
  mass = 2.0f;
}

void ArmFlintlock::Describe(engine::ComponentDescriptor<ArmFlintlock>& d) {
  module_fields::Describe(d, {"firePosition", "isOnFire", "attackRate", "timer", "enemy",
                              "bulletNum", "bulletNumMax", "damage"});
  d.Field("forcePara", &ArmFlintlock::forcePara);
  module_fields::Describe(d, {"mpCost", "intro", "mass", "core", "sound"});
  d.Field("hitEffect", &ArmFlintlock::hitEffect);
  module_fields::Describe(d, {"fireEffect"});
  d.Field("chargeEffect", &ArmFlintlock::chargeEffect);
  module_fields::Messages(d, {msg::SetCore, msg::OnFire, msg::OffFire, msg::Reload});
  d.Operation(delayed::Attack, &ArmFlintlock::Attack);
}

void ArmFlintlock::NeededData(ModuleData& data) const {
  data.Point("firePosition", firePosition);
}

std::vector<engine::ui::FormatArg> ArmFlintlock::DescriptionArgs() const {
  return {damage, mass, mpCost, attackRate, bulletNumMax};
}

void ArmFlintlock::Use() {
  ChargeEffect();
  // The shot follows the charge even if the gun is switched off meanwhile.
  CallLater(delayed::Attack, kChargeSeconds);
  // The round goes at payment time, so a count of 10 drops to 9 a second before the ray is cast.
  TakeRounds(1);
}

void ArmFlintlock::ChargeEffect() {
  engine::Object* point = firePosition.get();
  if (!point) return;
  // Parented to the fire point, the effect follows the gun as it turns and ends when the ray is
  // due.
  SpawnEffect(chargeEffect, point->position(), point->rotation(), kChargeSeconds, point);
}

void ArmFlintlock::Attack() {
  PlayRandomSound();
  if (const engine::Object* point = firePosition.get()) RayShot(*point, hitEffect, forcePara);
}

}  // namespace kestrom
