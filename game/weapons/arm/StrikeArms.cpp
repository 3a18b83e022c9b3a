/*
 * Runs two arms that pay for a strike first and start to cool down only when it lands. OnFire
 * tests energy and readiness, takes the cost and clears isReady; OnTriggerEnter hurts, closes the
 * collider and sets the clock to CDtime; Update counts down while isInCD is set and then makes the
 * arm ready again. The arms differ in when the collider reopens: the spear's at the end of the
 * cooldown, the saber's at the next OnFire.
 */
#include "game/weapons/arm/StrikeArms.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/motion/Rotation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/present/AudioSource.h"
#include "game/battle/CoreSystem.h"
#include "game/common/ComponentOn.h"
#include "game/common/MessageNames.h"
#include "game/common/SideTags.h"
#include "game/weapons/ModuleFields.h"

namespace kestrom {

namespace fields = module_fields;

KESTROM_REGISTER_COMPONENT(ArmSpear);
KESTROM_REGISTER_COMPONENT(ArmLightSaber);

namespace {

// An empty reference is passed over, so callers need not test whether the arm has a collider.
void Open(const engine::ComponentRef<engine::Collider>& collider, bool open) {
  if (engine::Collider* c = collider.get()) c->SetEnabled(open);
}

}  // namespace

// ArmSpear

ArmSpear::ArmSpear() : MeleeArm(kPolicy) {
  damage = 14.0f;
  mass = 1.0f;
}

void ArmSpear::Describe(engine::ComponentDescriptor<ArmSpear>& d) {
  fields::Describe(d, {"damage"});
  d.Field("hitEffect", &ArmSpear::hitEffect)
      .Field("SpearAnimator", &ArmSpear::SpearAnimator)
      .Field("isReady", &ArmSpear::isReady)
      .Field("isInCD", &ArmSpear::isInCD)
      .Field("isInAttack", &ArmSpear::isInAttack)
      .Field("coolDownTimer", &ArmSpear::coolDownTimer)
      .Field("CDtime", &ArmSpear::CDtime)
      .Field("energyCost", &ArmSpear::energyCost)
      .Field("col", &ArmSpear::col);
  fields::Describe(d, {"intro", "mass", "core", "sound"});
  fields::Messages(d, {msg::SetCore, msg::OnFire, msg::OffFire});
}

void ArmSpear::Started() {
  // The object's own collider replaces whatever the template put in col; without one, the
  // template's choice stays.
  if (auto* own = object().GetComponent<engine::Collider>()) col = {object().handle(), own};
  // The clock keeps its first value until a strike lands.
  cooldown_.Reset(coolDownTimer);
}

std::vector<engine::ui::FormatArg> ArmSpear::DescriptionArgs() const {
  return {damage, mass, energyCost, CDtime};
}

void ArmSpear::Update() {
  if (!Core()) return;
  if (isInCD) {
    cooldown_.Advance(time().delta());
    // The field is a copy of the clock for others to read; readiness is decided by the clock
    // itself.
    coolDownTimer = static_cast<float>(cooldown_.remaining());
  }
  // Once the first cooldown has run out this repeats every frame until the next landing.
  if (cooldown_.Reached()) {
    isReady = true;
    // The last landing closed the collider. Without this the next thrust could touch nothing, and
    // isInAttack would then refuse every later OnFire.
    Open(col, true);
    isInCD = false;
    SetNormal();
  }
}

void ArmSpear::OnFire() {
  CoreSystem* robot = Core();
  // The energy must exceed the cost: even at the default cost of 0, a robot with 0 mp cannot
  // thrust.
  if (!robot || !(robot->mp > energyCost) || !isReady || isInAttack || isInCD) return;
  SideTrigger(SpearAnimator, "attack");
  robot->mp -= energyCost;
  isReady = false;
  isInAttack = true;
}

void ArmSpear::OnTriggerEnter(const engine::Contact& contact) {
  engine::Object* other = contact.otherObjectPtr();
  if (!Core() || !other || !IsEnemy(contact.otherTag)) return;
  PlayRandomSound();
  Hurt(*other, damage);
  // Closed until the cooldown ends, so one landing cannot hurt a second collider that enters
  // later.
  Open(col, false);
  isInAttack = false;
  EffectAt(hitEffect, {}, kHitEffectLife);
  Trigger(SpearAnimator, "back_to_idle");
  // Clock and field are set together, so the field shows the full wait before the next Update.
  cooldown_.Reset(CDtime);
  coolDownTimer = CDtime;
  // A touch without a thrust leaves isReady true, so this flag is what refuses OnFire during that
  // cooldown. It also lets Update advance the clock.
  isInCD = true;
  SetCoolDown();
}

// ArmLightSaber

ArmLightSaber::ArmLightSaber() : MeleeArm(kPolicy) {
  damage = 80.0f;
  mass = 3.0f;
}

void ArmLightSaber::Describe(engine::ComponentDescriptor<ArmLightSaber>& d) {
  fields::Describe(d, {"damage"});
  d.Field("hitEffect", &ArmLightSaber::hitEffect);
  fields::Describe(d, {"enemy"});
  d.Field("isReady", &ArmLightSaber::isReady)
      .Field("isInCD", &ArmLightSaber::isInCD)
      .Field("coolDownTimer", &ArmLightSaber::coolDownTimer)
      .Field("CDtime", &ArmLightSaber::CDtime)
      .Field("effectPosition", &ArmLightSaber::effectPosition)
      .Field("energyCost", &ArmLightSaber::energyCost)
      .Field("col", &ArmLightSaber::col);
  fields::Describe(d, {"intro", "mass"});
  d.Field("fx", &ArmLightSaber::fx);
  fields::Describe(d, {"core", "loopSound"});
  fields::Messages(d, {msg::SetCore, msg::OnFire, msg::OffFire});
}

void ArmLightSaber::Started() {
  TakeSideTag();
  // The blade starts closed and dark, whatever state the template left it in.
  Arm(false);
  cooldown_.Reset(coolDownTimer);
}

std::vector<engine::ui::FormatArg> ArmLightSaber::DescriptionArgs() const {
  return {damage, mass, energyCost, CDtime};
}

// Collider and glow change together, so the glow shows when the blade can hit. Either may be
// missing.
void ArmLightSaber::Arm(bool armed) {
  Open(col, armed);
  if (engine::Object* glow = fx.get()) glow->SetActive(armed);
}

void ArmLightSaber::Update() {
  engine::Object* target = enemy.get();
  // Without an enemy it neither turns nor cools down.
  if (!Core() || !target) return;
  engine::motion::LookAt(object(), target->position());
  if (isInCD) {
    cooldown_.Advance(time().delta());
    coolDownTimer = static_cast<float>(cooldown_.remaining());
  }
  if (cooldown_.Reached()) {
    isReady = true;
    isInCD = false;
    SetNormal();
  }
}

void ArmLightSaber::OnFire() {
  CoreSystem* robot = Core();
  if (!robot) return;
  // Energy is tested before readiness, so a short robot gets the hint during the cooldown too. At
  // the default cost of 80, exactly 80 is refused and 81 leaves 1.
  if (!(robot->mp > energyCost)) {
    EnLackHint();
    return;
  }
  if (!isReady) return;
  robot->mp -= energyCost;
  isReady = false;
  Arm(true);
}

void ArmLightSaber::OnTriggerEnter(const engine::Contact& contact) {
  engine::Object* other = contact.otherObjectPtr();
  // Its own tag is its side, copied from the mount when it started.
  if (!Core() || !other || !IsEnemySide(object().tag(), contact.otherTag)) return;
  Hurt(*other, damage);
  EffectAt(hitEffect, effectPosition, kHitEffectLife);
  Arm(false);
  cooldown_.Reset(CDtime);
  coolDownTimer = CDtime;
  // OnFire does not look at isInCD here, so readiness has to be cleared for the cooldown to hold,
  // even after a contact that no OnFire began.
  isReady = false;
  isInCD = true;
  SetCoolDown();
  PlaySound();
}

void ArmLightSaber::PlaySound() {
  if (auto* source = ComponentOn<engine::AudioSource>(loopSound)) source->Play();
}

}  // namespace kestrom
