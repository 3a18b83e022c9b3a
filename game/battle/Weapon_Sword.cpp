/*
 * Plays the "attack" animation whenever the OnFire message arrives, with no cooldown and no
 * per-frame work. The Animator is looked up through swordAnimator on each call, so an empty or
 * dead reference simply plays nothing.
 */
#include "game/battle/Weapon_Sword.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/present/Animator.h"
#include "game/common/ComponentOn.h"
#include "game/common/MessageNames.h"

namespace kestrom {

KESTROM_REGISTER_COMPONENT(Weapon_Sword);

void Weapon_Sword::Describe(engine::ComponentDescriptor<Weapon_Sword>& d) {
  d.Field("swordAnimator", &Weapon_Sword::swordAnimator)
      .Field("isOnFire", &Weapon_Sword::isOnFire)
      .Operation(msg::OnFire, &Weapon_Sword::OnFire)
      .Operation(msg::OffFire, &Weapon_Sword::OffFire);
}

void Weapon_Sword::OnFire() {
  if (auto* animator = ComponentOn<engine::Animator>(swordAnimator)) animator->SetTrigger("attack");
}

}  // namespace kestrom
