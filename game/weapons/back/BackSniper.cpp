/*
 * Fires a back-mounted ray weapon: Use casts the ray through Attack, plays a random sound and
 * spends one round. The timing that leads to Use comes from WeaponModule, steered by kPolicy.
 */
#include "game/weapons/back/BackSniper.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Object.h"
#include "game/common/DelayedNames.h"
#include "game/common/MessageNames.h"
#include "game/weapons/ModuleFields.h"

namespace kestrom {

KESTROM_REGISTER_COMPONENT(BackSniper);

BackSniper::BackSniper() : WeaponModule(kPolicy) {
  attackRate = 5.0f;
  bulletNum = bulletNumMax = 30;
  damage = 15.0f;
  mpCost = 20.0f;
  mass = 3.0f;
}

void BackSniper::Describe(engine::ComponentDescriptor<BackSniper>& d) {
  module_fields::Describe(
      d, {"firePosition", "isOnFire", "attackRate", "timer", "bulletNum", "bulletNumMax", "damage",
          "mpCost", "intro", "mass", "core", "sound"});
  d.Field("hitEffect", &BackSniper::hitEffect);
  module_fields::Describe(d, {"fireEffect"});
  // "Reload" as the message table lists it; no relay sends it to the back.
  module_fields::Messages(d, {msg::SetCore, msg::OnFire, msg::OffFire, msg::Reload});
  // Attack can also be run by name through this entry; run that way it casts the ray alone, with
  // no sound and no round spent.
  d.Operation(delayed::Attack, &BackSniper::Attack);
}

void BackSniper::NeededData(ModuleData& data) const {
  data.Point("firePosition", firePosition);
}

void BackSniper::Use() {
  Attack();
  PlayRandomSound();
  TakeRounds(1);
}

void BackSniper::Attack() {
  // An unset fire point gives null here, and then no ray is cast.
  if (const engine::Object* point = firePosition.get()) RayShot(*point, hitEffect, 0.0f);
}

}  // namespace kestrom
