/*
 * Places one rebound field per use and then leaves it alone: the spawned object is not kept, and
 * side, place and rotation are all this arm hands it.
 */
#include "game/weapons/arm/ArmPanField.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Object.h"
#include "game/common/MessageNames.h"
#include "game/weapons/Drops.h"
#include "game/weapons/ModuleFields.h"

namespace kestrom {

KESTROM_REGISTER_COMPONENT(ArmPanField);

ArmPanField::ArmPanField() : WeaponModule(kPolicy) {
  attackRate = timer = 10.0f;
  bulletNum = bulletNumMax = 5;
  mpCost = 20.0f;
  mass = 3.0f;
}

void ArmPanField::Describe(engine::ComponentDescriptor<ArmPanField>& d) {
  module_fields::Describe(d, {"bullet", "firePosition", "isOnFire", "attackRate", "timer",
                              "bulletNum", "bulletNumMax", "mpCost", "intro", "mass", "core"});
  module_fields::Messages(d, {msg::SetCore, msg::OnFire, msg::OffFire, msg::Reload});
}

std::vector<engine::ui::FormatArg> ArmPanField::DescriptionArgs() const {
  // The order must match the placeholders in the "Arm_Des_PanField" text: mass, cost, interval.
  return {mass, mpCost, attackRate};
}

void ArmPanField::Use() {
  const engine::Object* point = firePosition.get();
  if (!point) return;
  // The field reads its side from the placed root's tag.
  Spawn(bullet, OnTheGround(point->position()), point->rotation(), SpawnTag::Side);
  // Five rounds give five fields; at one every 10 seconds the fifth comes 40 seconds after the
  // first.
  TakeRounds(1);
}

}  // namespace kestrom
