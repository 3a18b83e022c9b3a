#include "game/weapons/back/BackTurret.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Object.h"
#include "game/common/MessageNames.h"
#include "game/projectiles/BulletTurret.h"
#include "game/weapons/ModuleFields.h"

namespace kestrom {

KESTROM_REGISTER_COMPONENT(BackTurret);

BackTurret::BackTurret() : WeaponModule(kPolicy) {
  attackRate = 10.0f;
  bulletNum = bulletNumMax = 8;
  damage = 5.0f;
  mpCost = 30.0f;
  mass = 3.0f;
}

void BackTurret::Describe(engine::ComponentDescriptor<BackTurret>& d) {
  // The turret template is the shared `bullet`, under the name "turret".
  module_fields::Shared(d, "turret", &WeaponModule::bullet);
  module_fields::Describe(
      d, {"firePosition", "isOnFire", "attackRate", "timer", "enemy", "bulletNum", "bulletNumMax",
          "damage", "mpCost", "intro", "mass", "core"});
  // "Reload" as the message table lists it; no relay sends it to the back.
  module_fields::Messages(d, {msg::SetCore, msg::OnFire, msg::OffFire, msg::Reload});
}

void BackTurret::NeededData(ModuleData& data) const {
  data.Template("turret", bullet);
  data.Point("firePosition", firePosition);
}

void BackTurret::Use() {
  const engine::Object* point = firePosition.get();
  if (!point) return;
  if (engine::Object* placed = SpawnAt(bullet, *point, SpawnTag::Side)) {
    if (auto* turret = placed->GetComponent<BulletTurret>()) {
      turret->damage = damage;
      turret->enemy = enemy;
    }
  }
  bulletNum -= 1;
}

}  // namespace kestrom
