/*
 * Turns the arm's switch messages into broadcasts from the mount downwards, so the sender needs no
 * knowledge of the weapon.
 */
#include "game/battle/Arm.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/World.h"
#include "game/common/MessageNames.h"

namespace kestrom {

KESTROM_REGISTER_COMPONENT(Arm);

void Arm::Describe(engine::ComponentDescriptor<Arm>& d) {
  d.Field("fire", &Arm::fire)
      .Operation(msg::ArmOn, &Arm::ArmOn)
      .Operation(msg::ArmOff, &Arm::ArmOff)
      .Operation("ArmReload", &Arm::ArmReload);
}

void Arm::ArmOn() {
  // Not required, because an arm place may be empty or hold a part that does not listen.
  world().Broadcast(object(), msg::OnFire, {}, engine::Required::No);
}

void Arm::ArmOff() {
  world().Broadcast(object(), msg::OffFire, {}, engine::Required::No);
}

void Arm::ArmReload() {
  world().Broadcast(object(), msg::Reload, {}, engine::Required::No);
}

}  // namespace kestrom
