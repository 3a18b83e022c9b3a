/*
 * Gives the shield arms their hit points and the bigger one a timed bash. TakeDamage hands each
 * amount to shield_, and when that reports the break, Die removes the shield. The bash passes
 * through several calls: Update steps the cooldown and, while switched on, tries Attack, which
 * only starts the animation and the next wait. BeginAttack then sets isAttack, and OnTriggerStay
 * deals the hit while that flag stands.
 */
#include "game/weapons/arm/ShieldArms.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/Contact.h"
#include "game/common/MessageNames.h"
#include "game/weapons/ModuleFields.h"

namespace kestrom {

namespace fields = module_fields;

KESTROM_REGISTER_COMPONENT(ArmShield);
KESTROM_REGISTER_COMPONENT(ArmBigShield);

namespace {

// The member pointers name the base class, so one template serves the descriptors of both shields.
template <typename T>
void ShieldFields(engine::ComponentDescriptor<T>& d) {
  d.Field("hp", &ShieldArm::hp)
      .Field("dieEffect", &ShieldArm::dieEffect)
      .Field("ShieldAnimator", &ShieldArm::ShieldAnimator);
  fields::Describe(d, {"intro", "mass", "core"});
}

template <typename T>
void ShieldMessages(engine::ComponentDescriptor<T>& d) {
  fields::Messages(d, {msg::SetCore, msg::OnFire, msg::OffFire});
  d.Operation(msg::TakeDamage, &ShieldArm::TakeDamage);
}

}  // namespace

// The family.

void ShieldArm::Started() {
  TakeSideTag();
  SideTrigger(ShieldAnimator, "idle");
}

void ShieldArm::TakeDamage(float amount) {
  // Messages still reach a hidden shield: the broken state keeps the break to one.
  if (shield_.Take(hp, amount)) Die();
}

void ShieldArm::Die() {
  // The break is given this object and its mass while the object is still active; hiding comes
  // last.
  BreakShield(object(), Core(), mass, dieEffect);
  object().SetActive(false);
}

// ArmShield

ArmShield::ArmShield() : ShieldArm(kPolicy) {
  mass = 2.0f;
}

void ArmShield::Describe(engine::ComponentDescriptor<ArmShield>& d) {
  ShieldFields(d);
  ShieldMessages(d);
}

std::vector<engine::ui::FormatArg> ArmShield::DescriptionArgs() const {
  return {hp, mass};
}

// ArmBigShield

ArmBigShield::ArmBigShield() : ShieldArm(kPolicy) {
  // Twice the family's 50 hit points. attackRate is the wait between bashes, so a larger value
  // means fewer of them.
  hp = 100.0f;
  mass = 3.0f;
  attackRate = 10.0f;
  damage = 30.0f;
}

void ArmBigShield::Describe(engine::ComponentDescriptor<ArmBigShield>& d) {
  ShieldFields(d);
  fields::Describe(d, {"isOnFire"});
  d.Field("isAttack", &ArmBigShield::isAttack).Field("forcePara", &ArmBigShield::forcePara);
  fields::Describe(d, {"sound", "attackRate"});
  d.Field("coolDownTimer", &ArmBigShield::coolDownTimer).Field("isReady", &ArmBigShield::isReady);
  fields::Describe(d, {"damage"});
  d.Field("hitEffect", &ArmBigShield::hitEffect)
      .Field("effectPosition", &ArmBigShield::effectPosition);
  ShieldMessages(d);
  d.Operation(msg::BeginAttack, &ArmBigShield::BeginAttack)
      .Operation(msg::EndAttack, &ArmBigShield::EndAttack);
}

void ArmBigShield::Started() {
  ShieldArm::Started();
  // Ready from the start; the clock counts from whatever it holds once a bash starts it.
  cooldown_.Start(coolDownTimer, coolDownTimer);
}

std::vector<engine::ui::FormatArg> ArmBigShield::DescriptionArgs() const {
  return {hp, mass, damage, attackRate};
}

void ArmBigShield::Update() {
  if (!Core()) return;
  // Stepped before the switch is looked at, so the wait also runs down while the arm is off.
  // Attack only clears isReady; it comes back through this step.
  cooldown_.Step(time().delta(), isReady, coolDownTimer);
  if (isOnFire) Attack();
}

void ArmBigShield::Attack() {
  // The bash costs nothing and gives no hint.
  if (!isReady) return;
  SideTrigger(ShieldAnimator, "attack");
  isReady = false;
  cooldown_.Start(attackRate, coolDownTimer);
}

// Stay rather than enter: an enemy already touching the shield when the window opens is still hit.
void ArmBigShield::OnTriggerStay(const engine::Contact& contact) {
  engine::Object* other = contact.otherObjectPtr();
  if (!Core() || !isAttack || !other || !IsEnemy(contact.otherTag)) return;
  Hurt(*other, damage);
  PlayRandomSound();
  world().Send(*other, msg::HitBack, forcePara, engine::Required::No);
  EffectAt(hitEffect, effectPosition, kHitEffectLife);
  // One hit per bash, whatever stays in contact.
  isAttack = false;
}

}  // namespace kestrom
