/*
 * Fires a volley of rockets, one from each fire point that resolves, and hands each rocket the
 * module's current enemy and damage. The cycle in WeaponModule decides when Use() runs; this class
 * only says what one use does.
 */
#include "game/weapons/back/BackMissile.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Object.h"
#include "game/common/MessageNames.h"
#include "game/projectiles/BulletRocket.h"
#include "game/weapons/ModuleFields.h"

namespace kestrom {

KESTROM_REGISTER_COMPONENT(BackMissile);

BackMissile::BackMissile() : WeaponModule(kPolicy) {
  attackRate = 5.0f;
  bulletNum = bulletNumMax = 10;
  damage = 15.0f;
  mpCost = 20.0f;
  mass = 4.0f;
}

void BackMissile::Describe(engine::ComponentDescriptor<BackMissile>& d) {
  module_fields::Describe(d, {"bullet"});
  // The whole list is registered under the singular name, in place of the shared single
  // `firePosition`.
  d.Field("firePosition", &BackMissile::firePositions);
  module_fields::Describe(d, {"fireEffect", "isOnFire", "attackRate", "timer", "enemy", "core",
                              "bulletNum", "bulletNumMax", "damage", "mpCost", "mass", "intro"});
  // "Reload" as the message table lists it; no relay sends it to the back.
  module_fields::Messages(d, {msg::SetCore, msg::OnFire, msg::OffFire, msg::Reload});
}

void BackMissile::NeededData(ModuleData& data) const {
  data.Template("bullet", bullet);
}

void BackMissile::Use() {
  for (const engine::ObjectHandle& handle : firePositions) {
    const engine::Object* point = handle.get();
    if (!point) continue;
    if (engine::Object* shot = SpawnAt(bullet, *point, SpawnTag::Side)) {
      if (auto* rocket = shot->GetComponent<BulletRocket>()) {
        rocket->enemy = enemy;
        // Damage is not split across the volley: with four fire points, 4 rockets of 15 carry 60.
        rocket->damage = damage;
      }
    }
    FireEffectAt(*point);
  }
  // This stands outside the loop, so a volley takes one round however many rockets it launched.
  TakeRounds(1);
}

}  // namespace kestrom
