/*
 * Runs an arm weapon from two independent paths. OnFire and OffFire switch a flag that Update
 * reads to start swings through Attack, paced by a cooldown clock, while OnTriggerEnter deals
 * damage on contact without looking at that flag or the clock. SetCore supplies the robot core
 * into which UpdateIntro writes the arm's text and mass.
 */
#include "game/battle/Weapon_Plank.h"

#include "engine/assets/Resources.h"
#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/Contact.h"
#include "engine/present/Animator.h"
#include "engine/present/AudioSource.h"
#include "game/battle/CoreSystem.h"
#include "game/common/ComponentOn.h"
#include "game/common/LocalText.h"
#include "game/common/MessageNames.h"
#include "game/common/SideTags.h"

namespace kestrom {

KESTROM_REGISTER_COMPONENT(Weapon_Plank);

void Weapon_Plank::Describe(engine::ComponentDescriptor<Weapon_Plank>& d) {
  d.Field("swordAnimator", &Weapon_Plank::swordAnimator)
      .Field("isOnFire", &Weapon_Plank::isOnFire)
      .Field("damage", &Weapon_Plank::damage)
      .Field("intro", &Weapon_Plank::intro)
      .Field("mass", &Weapon_Plank::mass)
      .Field("effectPosition", &Weapon_Plank::effectPosition)
      .Field("hitEffect", &Weapon_Plank::hitEffect)
      .Field("core", &Weapon_Plank::core)
      .Field("sound", &Weapon_Plank::sound)
      .Field("isReady", &Weapon_Plank::isReady)
      .Field("attackRate", &Weapon_Plank::attackRate)
      .Field("coolDownTimer", &Weapon_Plank::coolDownTimer)
      .Operation(msg::SetCore, &Weapon_Plank::SetCore)
      .Operation(msg::OnFire, &Weapon_Plank::OnFire)
      .Operation(msg::OffFire, &Weapon_Plank::OffFire);
}

engine::Object* Weapon_Plank::Mount() const {
  return object().Ancestor(2);
}

// Only stores the reference; text and mass reach the core when UpdateIntro runs, so the core has
// to be set before Start for that call to write them. A root that is gone or has no CoreSystem
// clears the reference.
void Weapon_Plank::SetCore(engine::ObjectHandle root) {
  engine::Object* robot = root.get();
  CoreSystem* found = robot ? robot->GetComponent<CoreSystem>() : nullptr;
  core = found ? engine::ComponentRef<CoreSystem>(root, found) : engine::ComponentRef<CoreSystem>{};
}

void Weapon_Plank::Start() {
  UpdateIntro();
  // The clock is loaded but isReady keeps its value, true by default, so the first swing need not
  // wait out attackRate.
  cooldown_.Reset(attackRate);
  coolDownTimer = attackRate;
}

void Weapon_Plank::UpdateIntro() {
  intro = LocalText(world(), "Arm_Des_Plank", {damage, mass});
  CoreSystem* robot = Core();
  engine::Object* mount = Mount();
  // A preview mount sends no core: the plank then writes nothing anywhere.
  if (!robot || !mount) return;
  // The names must match exactly; under a mount with another name the core's text and mass stay
  // untouched.
  if (mount->name() == "LeftArm") {
    robot->leftArmIntro = intro;
    robot->massLeft = mass;
    // Called after the arm's mass is stored, so the update can take in the new value.
    robot->UpdateMass();
  } else if (mount->name() == "RightArm") {
    robot->rightArmIntro = intro;
    robot->massRight = mass;
    robot->UpdateMass();
  }
}

void Weapon_Plank::Update() {
  // The clock stands still while the plank is ready, so idle time earns no extra swings.
  if (!isReady) {
    cooldown_.Advance(time().delta());
    coolDownTimer = static_cast<float>(cooldown_.remaining());
  }
  // Checked before the attack, so a plank held on fire swings in the same frame its cooldown ends.
  if (cooldown_.Reached()) isReady = true;
  if (isOnFire) Attack();
}

void Weapon_Plank::Attack() {
  if (!isReady) return;
  if (engine::Object* mount = Mount()) {
    auto* animator = ComponentOn<engine::Animator>(swordAnimator);
    if (animator && mount->name() == "LeftArm") animator->SetTrigger("attack_left");
    if (animator && mount->name() == "RightArm") animator->SetTrigger("attack_right");
  }
  // The cooldown is spent even when no mount or animator was found to play the swing.
  isReady = false;
  cooldown_.Reset(attackRate);
  coolDownTimer = attackRate;
}

void Weapon_Plank::OnTriggerEnter(const engine::Contact& contact) {
  engine::Object* mount = Mount();
  engine::Object* other = contact.otherObjectPtr();
  // A plank lying loose (no mount above it) has no side and hurts nobody.
  if (!mount || !other || !IsEnemySide(mount->tag(), contact.otherTag)) return;
  world().Send(*other, msg::TakeDamage, damage, engine::Required::No);
  PlayRandomSound();
  // Damage and sound are already done, so a plank without an effect template loses only the
  // visual.
  if (hitEffect.empty()) return;
  engine::Object* at = effectPosition.get();
  if (!at) at = &object();
  if (auto* resources = world().GetService<engine::Resources>()) {
    if (engine::Object* effect =
            resources->Instantiate(hitEffect, at->position(), at->rotation())) {
      world().Destroy(*effect, kHitEffectLife);
    }
  }
}

void Weapon_Plank::PlayRandomSound() {
  engine::AudioSource::PlayOneOf(sound, world().random().cosmetic());
}

}  // namespace kestrom
