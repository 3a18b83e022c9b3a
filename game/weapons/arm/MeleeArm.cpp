/*
 * Supplies the steps that the arms without an interval cycle share: telling sides apart, driving
 * animators, placing effects and sending damage. The helpers keep no state; they ask SideTag and
 * OnMount when called, and skip a missing animator instead of failing.
 */
#include "game/weapons/arm/MeleeArm.h"

#include "engine/assets/Resources.h"
#include "engine/core/Object.h"
#include "engine/present/Animator.h"
#include "game/common/ComponentOn.h"
#include "game/common/MessageNames.h"
#include "game/common/SideTags.h"

namespace kestrom {

bool MeleeArm::IsEnemy(std::string_view otherTag) const {
  return IsEnemySide(SideTag(), otherTag);
}

void MeleeArm::Trigger(const engine::ObjectHandle& animator, const std::string& trigger) const {
  // Takes the full trigger name, such as "idle_right"; no side suffix is added.
  if (auto* swings = ComponentOn<engine::Animator>(animator)) swings->SetTrigger(trigger);
}

void MeleeArm::SideTrigger(const engine::ObjectHandle& animator, std::string_view stem) const {
  auto* swings = ComponentOn<engine::Animator>(animator);
  if (!swings) return;
  if (OnMount("LeftArm")) swings->SetTrigger(std::string(stem) + "_left");
  if (OnMount("RightArm")) swings->SetTrigger(std::string(stem) + "_right");
}

void MeleeArm::SideResetTrigger(const engine::ObjectHandle& animator, std::string_view stem) const {
  auto* swings = ComponentOn<engine::Animator>(animator);
  if (!swings) return;
  // Must build the same names as SideTrigger, or a pending "attack_left" would stay set.
  if (OnMount("LeftArm")) swings->ResetTrigger(std::string(stem) + "_left");
  if (OnMount("RightArm")) swings->ResetTrigger(std::string(stem) + "_right");
}

void MeleeArm::TakeSideTag() {
  object().SetTag(SideTag());
}

void MeleeArm::EffectAt(const std::string& templateName, const engine::ObjectHandle& point,
                        double seconds) {
  const engine::Object* at = point.get();
  if (!at) at = &object();
  SpawnEffect(templateName, at->position(), at->rotation(), seconds);
}

void MeleeArm::Hurt(engine::Object& other, float amount, engine::Required required) const {
  // The amount goes out unscaled, so per-second callers multiply by delta first.
  world().Send(other, msg::TakeDamage, amount, required);
}

}  // namespace kestrom
