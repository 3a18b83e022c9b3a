/*
 * Implements three back modules whose timed use helps the robot carrying them. One reloads through
 * the core; the other two share BackBuffer::Use and differ in buff id and default numbers. The
 * constructors set the defaults, and all three expose the same fields and messages.
 */
#include "game/weapons/back/BackSupport.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Object.h"
#include "game/battle/BuffSystem.h"
#include "game/battle/CoreSystem.h"
#include "game/common/MessageNames.h"
#include "game/weapons/ModuleFields.h"

namespace kestrom {

KESTROM_REGISTER_COMPONENT(BackAmmo);
KESTROM_REGISTER_COMPONENT(BackHeal);
KESTROM_REGISTER_COMPONENT(BackSpeed);

namespace {

// A template because each descriptor is typed by its component. The list has no fire point and no
// damage, as these modules shoot nothing.
template <typename T>
void SupportFields(engine::ComponentDescriptor<T>& d) {
  module_fields::Describe(
      d, {"isOnFire", "attackRate", "timer", "bulletNum", "mpCost", "intro", "mass", "core"});
  module_fields::Messages(d, {msg::SetCore, msg::OnFire, msg::OffFire});
}

}  // namespace

// BackAmmo

BackAmmo::BackAmmo() : WeaponModule(kPolicy) {
  attackRate = timer = 10.0f;
  bulletNum = 10;
  mpCost = 30.0f;
  mass = 2.0f;
}

void BackAmmo::Describe(engine::ComponentDescriptor<BackAmmo>& d) {
  SupportFields(d);
}

std::vector<engine::ui::FormatArg> BackAmmo::DescriptionArgs() const {
  // The values are matched by position; the defaults give 2, 30 and 10.
  return {mass, mpCost, attackRate};
}

void BackAmmo::Use() {
  Core()->CoreReload();
}

// The buffers

std::vector<engine::ui::FormatArg> BackBuffer::DescriptionArgs() const {
  return {mass, mpCost, attackRate};
}

void BackBuffer::Use() {
  // The buff system is looked up on the core's object at each use; a robot without one gets no
  // buff.
  if (auto* buffs = Core()->object().GetComponent<BuffSystem>()) buffs->AddBuff(buffId_);
}

BackHeal::BackHeal() : BackBuffer(kPolicy("Back_Des_Heal"), kBuff) {
  attackRate = timer = 20.0f;
  bulletNum = 5;
  mpCost = 50.0f;
  mass = 2.0f;
}

void BackHeal::Describe(engine::ComponentDescriptor<BackHeal>& d) {
  SupportFields(d);
}

BackSpeed::BackSpeed() : BackBuffer(kPolicy("Back_Des_Speed"), kBuff) {
  attackRate = 10.0f;
  timer = 0.0f;
  bulletNum = 10;
  mpCost = 20.0f;
  mass = 2.0f;
}

void BackSpeed::Describe(engine::ComponentDescriptor<BackSpeed>& d) {
  SupportFields(d);
}

}  // namespace kestrom
