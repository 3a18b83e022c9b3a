#include "game/weapons/back/BackEleMine.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Object.h"
#include "game/common/MessageNames.h"
#include "game/projectiles/Mines.h"
#include "game/weapons/ModuleFields.h"

namespace kestrom {

KESTROM_REGISTER_COMPONENT(BackEleMine);

BackEleMine::BackEleMine() : WeaponModule(kPolicy) {
  attackRate = 5.0f;
  bulletNum = bulletNumMax = 12;
  damage = 0.8f;
  mpCost = 20.0f;
  mass = 3.0f;
}

void BackEleMine::Describe(engine::ComponentDescriptor<BackEleMine>& d) {
  module_fields::Describe(
      d, {"bullet", "firePosition", "isOnFire", "attackRate", "timer", "bulletNum", "bulletNumMax",
          "damage", "mpCost", "intro", "mass", "core"});
  // "Reload" as the message table lists it; no relay sends it to the back.
  module_fields::Messages(d, {msg::SetCore, msg::OnFire, msg::OffFire, msg::Reload});
}

void BackEleMine::Use() {
  const engine::Object* point = firePosition.get();
  if (!point) return;
  // Its damage is the electric blast's electrifying rate.
  if (engine::Object* mine = SpawnAt(bullet, *point, SpawnTag::Side)) {
    if (auto* body = mine->GetComponent<EleMineBullet>()) body->damage = damage;
  }
  bulletNum -= 1;
}

}  // namespace kestrom
