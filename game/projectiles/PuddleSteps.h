#pragma once

#include <span>
#include <string_view>

#include "engine/core/Handle.h"

namespace engine {
class Component;
struct Contact;
}  // namespace engine

// What the five puddles share, by composition rather than a base class: how they grow in and
// shrink away, and whom their buffs reach.
namespace kestrom {

// A robot contact: a collider carrying a robot tag, a robot or anything robot-tagged (a mine,
// a roadblock, a shell). Puddles and fires are side-blind and treat both alike.
bool IsRobotContact(const engine::Contact& contact);

// A puddle's size over its life. One tweened size factor, `scale`, serves the appear and the
// vanish tween under one property name, so the newest tween replaces the running one; each
// frame the object's local scale and its box trigger follow the factor.
class PuddleGrowth {
 public:
  static constexpr float kAppearSeconds = 1.0f;
  static constexpr float kVanishSeconds = 1.0f;
  static constexpr float kVanishedScale = 0.01f;
  // The box trigger's local floor size at factor 1; the object's scale stretches it again, so
  // the floor extent grows with the square of the factor.
  static constexpr float kBoxFootprint = 4.0f;

  // The start of a puddle, in its order: one random sound, the appear tween, the registry,
  // and the vanish `lifeTime` seconds later.
  void Start(engine::Component& puddle, float& scale, std::span<const engine::ObjectHandle> sound,
             float lifeTime);
  // Grows `scale` to 1. Once a vanish has begun it never grows again: a puddle told to vanish
  // before it started, or told twice, keeps shrinking.
  void Appear(engine::Component& puddle, float& scale);
  // Shrinks `scale` to the vanished size from where it stands and removes the object
  // `removeAfter` seconds later; of several removals the earliest wins.
  void Disappear(engine::Component& puddle, float& scale, double removeAfter);
  // Sets the object's local scale and its box trigger's size from `scale`.
  void Fit(engine::Component& puddle, float scale);

  bool vanishing() const { return vanishing_; }

 private:
  bool vanishing_ = false;
  bool reportedNoBox_ = false;
};

}  // namespace kestrom
