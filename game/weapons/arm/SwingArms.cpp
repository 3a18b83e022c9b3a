/*
 * Drives the swing arms through one loop in the base class: Update steps the cooldown and, while
 * switched on, tries Attack, which tests energy and readiness, calls the two hooks, takes the cost
 * and restarts the wait. Damage is dealt apart from that loop, in the contact handlers or, for the
 * axe, by a shock that HitGround releases. The bat ties the two together through its collider,
 * which a swing opens and a hit closes.
 */
#include "game/weapons/arm/SwingArms.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/present/CameraShake.h"
#include "game/battle/CoreSystem.h"
#include "game/common/ComponentOn.h"
#include "game/common/MessageNames.h"
#include "game/common/SideTags.h"
#include "game/projectiles/Blasts.h"
#include "game/weapons/ModuleFields.h"

namespace kestrom {

namespace fields = module_fields;

KESTROM_REGISTER_COMPONENT(ArmKnife);
KESTROM_REGISTER_COMPONENT(ArmSickle);
KESTROM_REGISTER_COMPONENT(ArmBat);
KESTROM_REGISTER_COMPONENT(ArmPan);
KESTROM_REGISTER_COMPONENT(ArmAxe);

namespace {

constexpr char kMainCamera[] = "Main Camera";

// The fields every swing arm declares after its animator, up to its effect point.
template <typename T>
void CooldownFields(engine::ComponentDescriptor<T>& d) {
  fields::Describe(d, {"isOnFire", "damage"});
  d.Field("energyCost", &SwingArm::energyCost).Field("isReady", &SwingArm::isReady);
  fields::Describe(d, {"attackRate"});
  d.Field("coolDownTimer", &SwingArm::coolDownTimer)
      .Field("hitEffect", &SwingArm::hitEffect)
      .Field("effectPosition", &SwingArm::effectPosition);
}

template <typename T>
void SwingMessages(engine::ComponentDescriptor<T>& d) {
  fields::Messages(d, {msg::SetCore, msg::OnFire, msg::OffFire});
}

}  // namespace

// The family.

void SwingArm::Started() {
  cooldown_.Start(attackRate, coolDownTimer);
}

std::vector<engine::ui::FormatArg> SwingArm::DescriptionArgs() const {
  return {damage, mass, energyCost, attackRate};
}

void SwingArm::Update() {
  if (!Core()) return;
  // Runs before the switch is tested, so the wait goes on while the arm is off, and a wait that
  // ends in this frame can be followed by a swing in the same frame.
  cooldown_.Step(time().delta(), isReady, coolDownTimer);
  if (isOnFire) Attack();
}

void SwingArm::Attack() {
  CoreSystem* robot = Core();
  if (!robot) return;
  const bool affords = robot->mp > energyCost;
  // The energy must exceed the cost, so at a cost of 10 a robot with exactly 10 cannot swing. The
  // sickle then gives the hint and leaves even in its cooldown, while a silent arm falls through
  // to the joint test below and leaves without a sign.
  if (test_ == SwingTest::EnergyThenReady && !affords) {
    EnLackHint();
    return;
  }
  if (!affords || !isReady) return;
  // Both hooks run only after every test has passed, so a refused swing does not open the bat's
  // collider.
  Swinging();
  SetSwingTrigger();
  // Paid when the swing starts, whether or not it meets anything.
  robot->mp -= energyCost;
  isReady = false;
  // attackRate is the wait itself, not a frequency: 1 for the pan swings far more often than 10
  // for the bat.
  cooldown_.Start(attackRate, coolDownTimer);
}

// Callers have already checked the core and the side; nothing is tested again here.
void SwingArm::HitContact(engine::Object& other, bool sound) {
  if (sound) PlayRandomSound();
  Hurt(other, damage);
  EffectAt(hitEffect, effectPosition, kHitEffectLife);
}

// ArmKnife

ArmKnife::ArmKnife() : SwingArm(kPolicy, SwingTest::EnergyThenReady) {
  // The cost is left at the family's 5.
  damage = 7.5f;
  attackRate = 5.0f;
  mass = 2.0f;
}

void ArmKnife::Describe(engine::ComponentDescriptor<ArmKnife>& d) {
  d.Field("knifeAnimator", &SwingArm::swingAnimator);
  CooldownFields(d);
  fields::Describe(d, {"intro", "mass", "core", "sound"});
  SwingMessages(d);
}

// Each entry counts, with no look at the cooldown: a blade that enters twice deals 7.5 twice, 15
// in all.
void ArmKnife::OnTriggerEnter(const engine::Contact& contact) {
  engine::Object* other = contact.otherObjectPtr();
  if (Core() && other && IsEnemy(contact.otherTag)) HitContact(*other, true);
}

// ArmSickle

ArmSickle::ArmSickle() : SwingArm(kPolicy, SwingTest::EnergyThenReady) {
  damage = 7.5f;
  energyCost = 10.0f;
  attackRate = 5.0f;
  mass = 2.0f;
}

void ArmSickle::Describe(engine::ComponentDescriptor<ArmSickle>& d) {
  d.Field("knifeAnimator", &SwingArm::swingAnimator);
  CooldownFields(d);
  fields::Describe(d, {"intro", "mass", "core", "sound"});
  SwingMessages(d);
}

// Like the knife, it is not tied to the swing: the cost of 10 buys the animation, not the hit.
void ArmSickle::OnTriggerEnter(const engine::Contact& contact) {
  engine::Object* other = contact.otherObjectPtr();
  if (Core() && other && IsEnemy(contact.otherTag)) HitContact(*other, true);
}

// ArmBat

ArmBat::ArmBat() : SwingArm(kPolicy, SwingTest::Silent) {
  damage = 5.0f;
  energyCost = 0.0f;
  attackRate = 10.0f;
  // The inherited timer starts at 5, so it is raised to match the wait of 10.
  coolDownTimer = 10.0f;
  mass = 1.0f;
}

void ArmBat::Describe(engine::ComponentDescriptor<ArmBat>& d) {
  d.Field("batAnimator", &SwingArm::swingAnimator);
  CooldownFields(d);
  d.Field("forcePara", &ArmBat::forcePara);
  fields::Describe(d, {"intro", "mass"});
  d.Field("col", &ArmBat::col);
  fields::Describe(d, {"core", "sound"});
  SwingMessages(d);
}

void ArmBat::Started() {
  SwingArm::Started();
  // Its own collider, in whatever state the template left it.
  if (auto* own = object().GetComponent<engine::Collider>()) col = {object().handle(), own};
}

void ArmBat::Swinging() {
  // A collider still open from a miss simply stays open.
  if (engine::Collider* bat = col.get()) bat->SetEnabled(true);
}

void ArmBat::OnTriggerEnter(const engine::Contact& contact) {
  engine::Object* other = contact.otherObjectPtr();
  if (!Core() || !other || !IsEnemy(contact.otherTag)) return;
  Hurt(*other, damage);
  PlayRandomSound();
  // The knock-back is sent as not required, so the hit does not depend on the target handling it.
  world().Send(*other, msg::HitBack, forcePara, engine::Required::No);
  // One swing, one hit.
  if (engine::Collider* bat = col.get()) bat->SetEnabled(false);
  EffectAt(hitEffect, effectPosition, kHitEffectLife);
}

// ArmPan

ArmPan::ArmPan() : SwingArm(kPolicy, SwingTest::Silent) {
  damage = 1.0f;
  energyCost = 0.0f;
  attackRate = 1.0f;
  coolDownTimer = 1.0f;
  mass = 1.0f;
}

void ArmPan::Describe(engine::ComponentDescriptor<ArmPan>& d) {
  d.Field("panAnimator", &SwingArm::swingAnimator);
  CooldownFields(d);
  fields::Describe(d, {"intro", "mass", "core"});
  SwingMessages(d);
  d.Operation(msg::TakeDamage, &ArmPan::TakeDamage);
}

void ArmPan::OnTriggerEnter(const engine::Contact& contact) {
  engine::Object* other = contact.otherObjectPtr();
  if (!Core() || !other) return;
  // Two separate tests, not a choice: the first asks whether the object is of the other side, the
  // second whether its tag is one that hits this side's robot.
  if (IsEnemy(contact.otherTag)) HitContact(*other, false);
  // The other side's bullets turn back, whatever the pan is doing; its own pass.
  if (HitsRobotTag(contact.otherTag, SideTag())) {
    world().Send(*other, msg::ReboundBullet, {}, engine::Required::No);
  }
}

// ArmAxe

ArmAxe::ArmAxe() : SwingArm(kPolicy, SwingTest::EnergyThenReady) {
  damage = 7.5f;
  energyCost = 10.0f;
  attackRate = 5.0f;
  mass = 2.0f;
}

void ArmAxe::Describe(engine::ComponentDescriptor<ArmAxe>& d) {
  d.Field("Animator", &SwingArm::swingAnimator);
  CooldownFields(d);
  fields::Describe(d, {"intro", "mass"});
  d.Field("axeBullet", &ArmAxe::axeBullet);
  fields::Describe(d, {"core"});
  d.Field("mainCamera", &ArmAxe::mainCamera);
  SwingMessages(d);
  // The swing only sets a trigger and nothing in this class calls HitGround, so the shock depends
  // on this message. TakeDamage is registered with an empty handler, so hits are accepted and
  // ignored.
  d.Operation(msg::HitGround, &ArmAxe::HitGround).Operation(msg::TakeDamage, &ArmAxe::TakeDamage);
}

void ArmAxe::Started() {
  SwingArm::Started();
  // Looked up once at the start; if no such object exists, the field keeps the value it had.
  if (engine::Object* camera = world().Find(kMainCamera)) mainCamera = camera->handle();
}

void ArmAxe::HitGround() {
  if (!Core()) return;
  EffectAt(hitEffect, effectPosition, kHitEffectLife);
  const engine::Object* at = effectPosition.get();
  if (!at) at = &object();
  // Only x and z follow the effect point, or the arm itself when there is none. A point at (3,
  // 2.4, 7) puts the shock at (3, 0.5, 7), however high the axe is.
  const glm::vec3 where{at->position().x, kShockHeight, at->position().z};
  // The shock takes no side: it strikes whatever enters it.
  if (engine::Object* shock =
          Spawn(axeBullet, where, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), SpawnTag::Template)) {
    // The shock takes the arm's present damage; one without a BulletAxe keeps its own.
    if (auto* blast = shock->GetComponent<BulletAxe>()) blast->damage = damage;
    world().Destroy(*shock, kShockLife);
  }
  // The camera shakes even when no shock could be spawned.
  Shake();
}

void ArmAxe::Shake() {
  if (auto* shake = ComponentOn<engine::CameraShake>(mainCamera)) shake->Shake();
}

}  // namespace kestrom
