/*
 * Lays one mine per use, taking the position from the module itself and only the rotation from the
 * fire point.
 */
#include "game/weapons/arm/ArmMine.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Object.h"
#include "game/common/MessageNames.h"
#include "game/projectiles/Mines.h"
#include "game/weapons/ModuleFields.h"

namespace kestrom {

KESTROM_REGISTER_COMPONENT(ArmMine);

ArmMine::ArmMine() : WeaponModule(kPolicy) {
  attackRate = 5.0f;
  bulletNum = bulletNumMax = 10;
  damage = 30.0f;
  mpCost = 20.0f;
  mass = 2.0f;
}

void ArmMine::Describe(engine::ComponentDescriptor<ArmMine>& d) {
  module_fields::Describe(
      d, {"bullet", "firePosition", "isOnFire", "attackRate", "timer", "enemy", "bulletNum",
          "bulletNumMax", "damage", "mpCost", "intro", "mass", "core"});
  module_fields::Messages(d, {msg::SetCore, msg::OnFire, msg::OffFire, msg::Reload});
}

void ArmMine::Use() {
  const engine::Object* point = firePosition.get();
  // Without a fire point nothing is laid and no round is taken.
  if (!point) return;
  // On the floor however high the module is mounted.
  glm::vec3 at = object().position();
  // A module at (3, 1.5, -2) lays its mine at (3, 0, -2).
  at.y = 0.0f;
  if (engine::Object* mine = Spawn(bullet, at, point->rotation(), SpawnTag::Side)) {
    // Spawn returns the mine created but not started, so the damage is in place before its first
    // frame.
    if (auto* body = mine->GetComponent<MineBullet>()) body->damage = damage;
  }
  TakeRounds(1);
}

}  // namespace kestrom
