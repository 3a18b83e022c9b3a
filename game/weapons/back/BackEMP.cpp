/*
 * Each Use sets off one pulse at the fire point, gives it this module's damage and takes one from
 * the count.
 */
#include "game/weapons/back/BackEMP.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Object.h"
#include "game/common/MessageNames.h"
#include "game/projectiles/Blasts.h"
#include "game/weapons/ModuleFields.h"

namespace kestrom {

KESTROM_REGISTER_COMPONENT(BackEMP);

BackEMP::BackEMP() : WeaponModule(kPolicy) {
  attackRate = 5.0f;
  bulletNum = 20;
  damage = 10.0f;
  mpCost = 20.0f;
  mass = 3.0f;
}

void BackEMP::Describe(engine::ComponentDescriptor<BackEMP>& d) {
  module_fields::Describe(d, {"bullet", "firePosition", "isOnFire", "attackRate", "timer", "enemy",
                              "core", "bulletNum", "damage", "mpCost", "mass", "intro"});
  module_fields::Messages(d, {msg::SetCore, msg::OnFire, msg::OffFire});
}

void BackEMP::Use() {
  const engine::Object* point = firePosition.get();
  // Without a fire point there is no pulse, and the count stays as it is.
  if (!point) return;
  if (engine::Object* pulse = SpawnAt(bullet, *point, SpawnTag::Side)) {
    // A pulse without a BulletEMP keeps its own damage.
    if (auto* emp = pulse->GetComponent<BulletEMP>()) emp->damage = damage;
  }
  // Counted even when the spawn gave nothing.
  bulletNum -= 1;
}

}  // namespace kestrom
