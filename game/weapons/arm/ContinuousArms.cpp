/*
 * Runs three arms that burn energy from the core while isOnFire is set. The saw and the flame
 * decide afresh in every Update between StartAttack and StopAttack, so with the switch still on
 * they resume by themselves once energy is back above the limit. The turkey changes state in
 * OnFire and OffFire, and its Update just pays or switches off. Damage travels apart from this,
 * through the contact callbacks, which test the core and the other object's tag but not isOnFire.
 */
#include "game/weapons/arm/ContinuousArms.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/present/ParticleEffect.h"
#include "engine/ui/TextFormat.h"
#include "game/battle/CoreSystem.h"
#include "game/common/ComponentOn.h"
#include "game/common/MessageNames.h"
#include "game/weapons/ModuleFields.h"

namespace kestrom {

namespace fields = module_fields;

KESTROM_REGISTER_COMPONENT(ArmSaw);
KESTROM_REGISTER_COMPONENT(ArmFireGun);
KESTROM_REGISTER_COMPONENT(ArmTurkey);

namespace {

// Reload is absent because MeleePolicy arms keep no magazine.
template <typename T>
void ContinuousMessages(engine::ComponentDescriptor<T>& d) {
  fields::Messages(d, {msg::SetCore, msg::OnFire, msg::OffFire});
}

}  // namespace

// ArmSaw

ArmSaw::ArmSaw() : MeleeArm(kPolicy) {
  mass = 4.0f;
}

void ArmSaw::Describe(engine::ComponentDescriptor<ArmSaw>& d) {
  d.Field("dps", &ArmSaw::dps)
      .Field("hitEffect", &ArmSaw::hitEffect)
      .Field("SawAnimator", &ArmSaw::SawAnimator);
  fields::Describe(d, {"isOnFire"});
  d.Field("effectPosition", &ArmSaw::effectPosition)
      .Field("energyCostPerSec", &ArmSaw::energyCostPerSec);
  fields::Describe(d, {"intro", "mass", "core", "loopSound"});
  ContinuousMessages(d);
}

void ArmSaw::Started() {
  TakeSideTag();
  // A left saw keeps the controller's first state as its idle.
  if (OnMount("RightArm")) Trigger(SawAnimator, "idle_right");
}

std::vector<engine::ui::FormatArg> ArmSaw::DescriptionArgs() const {
  return {dps, mass, energyCostPerSec};
}

void ArmSaw::Update() {
  CoreSystem* robot = Core();
  if (!robot) return;
  // The energy must exceed a whole second's cost, though a frame costs far less.
  if (isOnFire && robot->mp > energyCostPerSec) {
    StartAttack();
    // The test above keeps this from overdrawing: with the cost at 5, mp is above 5 here, and a
    // 0.02 second frame takes 0.1.
    robot->mp -= energyCostPerSec * time().delta();
    PlayLoopSound();
    return;
  }
  StopAttack();
  // Both a switched-off and a starved saw get here; the hint is for the starved one.
  if (isOnFire) EnLackHint();
  StopPlayLoopSound();
}

void ArmSaw::StartAttack() {
  // The opposite trigger is cleared first, since these calls repeat every frame and a leftover
  // "back" could pull the saw out of its attack.
  SideResetTrigger(SawAnimator, "back");
  SideTrigger(SawAnimator, "attack");
}

void ArmSaw::StopAttack() {
  SideResetTrigger(SawAnimator, "attack");
  SideTrigger(SawAnimator, "back");
}

void ArmSaw::OnTriggerStay(const engine::Contact& contact) {
  engine::Object* other = contact.otherObjectPtr();
  if (!Core() || !other || !IsEnemy(contact.otherTag)) return;
  // dps is scaled to one step: 7 at a delta of 0.02 gives 0.14 per contact and call.
  Hurt(*other, dps * time().delta());
  // This class's kHitEffectLife of 0.2 hides MeleeArm's 1.5, which suits an effect spawned again
  // on every stay.
  EffectAt(hitEffect, effectPosition, kHitEffectLife);
}

// ArmFireGun

ArmFireGun::ArmFireGun() : MeleeArm(kPolicy) {
  mass = 3.0f;
}

void ArmFireGun::Describe(engine::ComponentDescriptor<ArmFireGun>& d) {
  d.Field("dps", &ArmFireGun::dps)
      .Field("FireEffect", &ArmFireGun::FireEffect)
      .Field("FireEffect2", &ArmFireGun::FireEffect2)
      .Field("fireCollider", &ArmFireGun::fireCollider);
  fields::Describe(d, {"isOnFire"});
  d.Field("energyCostPerSec", &ArmFireGun::energyCostPerSec);
  fields::Describe(d, {"intro", "mass", "core"});
  ContinuousMessages(d);
}

std::vector<engine::ui::FormatArg> ArmFireGun::DescriptionArgs() const {
  return {dps, mass, energyCostPerSec};
}

void ArmFireGun::Update() {
  CoreSystem* robot = Core();
  if (!robot) return;
  if (isOnFire && robot->mp > energyCostPerSec) {
    robot->mp -= energyCostPerSec * time().delta();
    StartAttack();
    return;
  }
  if (isOnFire) EnLackHint();
  StopAttack();
}

void ArmFireGun::StartAttack() {
  if (engine::Collider* flame = fireCollider.get()) flame->SetEnabled(true);
  for (const engine::ObjectHandle& effect : {FireEffect, FireEffect2}) {
    auto* particles = ComponentOn<engine::ParticleEffect>(effect);
    // StartAttack repeats every frame while burning, so effects already playing are left alone
    // instead of being restarted.
    if (particles && !particles->isPlaying()) particles->Play();
  }
}

void ArmFireGun::StopAttack() {
  if (engine::Collider* flame = fireCollider.get()) flame->SetEnabled(false);
  for (const engine::ObjectHandle& effect : {FireEffect, FireEffect2}) {
    if (auto* particles = ComponentOn<engine::ParticleEffect>(effect)) particles->Stop();
  }
}

void ArmFireGun::OnTriggerStay(const engine::Contact& contact) {
  engine::Object* other = contact.otherObjectPtr();
  if (!Core() || !other) return;
  // No early return on a friendly tag, unlike the saw, because the message below must still go
  // out.
  if (IsEnemy(contact.otherTag)) Hurt(*other, dps * time().delta());
  // Whatever its side: an oil puddle catches fire.
  world().Send(*other, msg::Light, {}, engine::Required::No);
}

// ArmTurkey

ArmTurkey::ArmTurkey() : MeleeArm(kPolicy) {
  damage = 10.0f;
  mass = 3.0f;
}

void ArmTurkey::Describe(engine::ComponentDescriptor<ArmTurkey>& d) {
  fields::Describe(d, {"damage"});
  d.Field("hitEffect", &ArmTurkey::hitEffect).Field("TurkeyAnimator", &ArmTurkey::TurkeyAnimator);
  fields::Describe(d, {"isOnFire"});
  d.Field("effectPosition", &ArmTurkey::effectPosition)
      .Field("energyCostPerSec", &ArmTurkey::energyCostPerSec);
  fields::Describe(d, {"intro", "mass", "core"});
  ContinuousMessages(d);
}

void ArmTurkey::Started() {
  TakeSideTag();
}

std::string ArmTurkey::Description() const {
  using engine::ui::FormatArg;
  // The lines read weapon: turkey, damage, weight and energy per second.
  return "武器：火鸡\n伤害：" + FormatArg(damage).Plain() + "\n重量：" + FormatArg(mass).Plain() +
         "\n每秒能耗：" + FormatArg(energyCostPerSec).Plain();
}

void ArmTurkey::OnFire() {
  CoreSystem* robot = Core();
  // Short of energy it stays off, silently.
  if (!robot || !(robot->mp > energyCostPerSec)) return;
  // A repeated OnFire while running must not set the attack trigger again.
  if (!isOnFire) SideTrigger(TurkeyAnimator, "attack");
  isOnFire = true;
}

void ArmTurkey::OffFire() {
  SideTrigger(TurkeyAnimator, "back");
  isOnFire = false;
}

void ArmTurkey::Update() {
  CoreSystem* robot = Core();
  if (!robot || !isOnFire) return;
  // Tested before paying: at mp 1.5 a 0.02 second frame leaves 1.48, while at exactly 1 the arm
  // stops and pays nothing.
  if (!(robot->mp > energyCostPerSec)) {
    OffFire();
    return;
  }
  robot->mp -= energyCostPerSec * time().delta();
}

// Damage is a lump of 10 by default per entry, not scaled by delta, so staying in contact adds
// nothing.
void ArmTurkey::OnTriggerEnter(const engine::Contact& contact) {
  engine::Object* other = contact.otherObjectPtr();
  if (!Core() || !other || !IsEnemy(contact.otherTag)) return;
  // The one hit of the family that requires a receiver: a missing one is logged.
  Hurt(*other, damage, engine::Required::Yes);
  EffectAt(hitEffect, effectPosition, kHitEffectLife);
}

}  // namespace kestrom
