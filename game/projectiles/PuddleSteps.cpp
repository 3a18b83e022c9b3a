/*
 * Drives a puddle's size from one float that the puddle owns. Start grows it in and schedules the
 * vanish, Disappear shrinks it and schedules the removal, and Fit copies the current value to the
 * object and its box, so Fit has to be called again as the tween moves on.
 */
#include "game/projectiles/PuddleSteps.h"

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/motion/TweenRunner.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Contact.h"
#include "game/common/DelayedNames.h"
#include "game/common/SideTags.h"
#include "game/projectiles/BulletManager.h"
#include "game/projectiles/ProjectileSteps.h"

namespace kestrom {
namespace {

constexpr char kScaleProperty[] = "scale";

// The lambdas hold `scale` by reference, so it must live as long as the tween; a local variable
// would not do.
void TweenScale(engine::Component& puddle, float& scale, float target, float seconds) {
  engine::TweenRunner::Of(puddle.world())
      .Start(
          puddle, kScaleProperty, [&scale] { return scale; }, [&scale](float v) { scale = v; },
          target, seconds);
}

}  // namespace

bool IsRobotContact(const engine::Contact& contact) {
  return IsRobotTag(contact.otherTag);
}

void PuddleGrowth::Start(engine::Component& puddle, float& scale,
                         std::span<const engine::ObjectHandle> sound, float lifeTime) {
  PlayRandomSound(puddle.world(), sound);
  Appear(puddle, scale);
  BulletManager::Enlist(puddle.object());
  puddle.CallLater(delayed::Disappear, lifeTime);
}

void PuddleGrowth::Appear(engine::Component& puddle, float& scale) {
  if (vanishing_) return;
  TweenScale(puddle, scale, 1.0f, kAppearSeconds);
}

void PuddleGrowth::Disappear(engine::Component& puddle, float& scale, double removeAfter) {
  // Set first, so that a later Appear cannot replace the shrinking tween.
  vanishing_ = true;
  TweenScale(puddle, scale, kVanishedScale, kVanishSeconds);
  // The shrink takes 1 second, so a smaller `removeAfter` cuts it short.
  puddle.world().Destroy(puddle.object(), removeAfter);
}

void PuddleGrowth::Fit(engine::Component& puddle, float scale) {
  engine::Object& self = puddle.object();
  self.SetLocalScale(glm::vec3(scale));
  if (auto* box = self.GetComponent<engine::BoxCollider>()) {
    // At factor 0.5 the size is 2, which the object's scale halves to 1; at factor 1 it is 4.
    box->SetSize({kBoxFootprint * scale, 1.0f, kBoxFootprint * scale});
  } else if (!reportedNoBox_) {
    reportedNoBox_ = true;
    engine::LogError("{} on \"{}\": no box trigger to size", puddle.typeName(), self.Path());
  }
}

}  // namespace kestrom
