/*
 * Puts one roadblock per use on the ground and hands it the hit points set on this arm. The arm's
 * own `hp` is a setting, not a running count: each block gets a copy, so damage to one block
 * changes neither the arm nor later blocks.
 */
#include "game/weapons/arm/ArmRoadblock.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Object.h"
#include "game/common/MessageNames.h"
#include "game/projectiles/BulletRoadblock.h"
#include "game/weapons/Drops.h"
#include "game/weapons/ModuleFields.h"

namespace kestrom {

KESTROM_REGISTER_COMPONENT(ArmRoadblock);

// ArmRoadblock

ArmRoadblock::ArmRoadblock() : WeaponModule(DropperPolicy("Arm_Des_Roadblock", false)) {
  attackRate = timer = 5.0f;
  bulletNum = bulletNumMax = 5;
  mpCost = 0.0f;
  mass = 2.0f;
}

void ArmRoadblock::Describe(engine::ComponentDescriptor<ArmRoadblock>& d) {
  module_fields::Describe(d, {"bullet", "firePosition", "isOnFire", "attackRate", "timer",
                              "bulletNum", "bulletNumMax"});
  d.Field("hp", &ArmRoadblock::hp);
  module_fields::Describe(d, {"mpCost", "intro", "mass", "core"});
  module_fields::Messages(d, {msg::SetCore, msg::OnFire, msg::OffFire, msg::Reload});
}

std::vector<engine::ui::FormatArg> ArmRoadblock::DescriptionArgs() const {
  return {hp, mass, mpCost, attackRate};
}

void ArmRoadblock::Use() {
  const engine::Object* point = firePosition.get();
  // No fire point means no block and no round taken.
  if (!point) return;
  if (engine::Object* block =
          Spawn(bullet, OnTheGround(point->position()), point->rotation(), SpawnTag::Side)) {
    // The block is already built from its template here, so this value replaces whatever hit
    // points the template carries.
    if (auto* roadblock = block->GetComponent<BulletRoadblock>()) roadblock->hp = hp;
  }
  TakeRounds(1);
}

}  // namespace kestrom
