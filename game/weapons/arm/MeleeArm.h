#pragma once

#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/core/IntervalClock.h"
#include "engine/core/World.h"
#include "game/weapons/WeaponModule.h"

namespace kestrom {

// The policy row of an arm that runs no interval cycle: it keeps no enemy and no magazine, and
// its reports go by its mount's name. Most sit on a child of the template's root.
constexpr CyclePolicy MeleePolicy(std::string_view descriptionKey, int mountLevels = 2) {
  return CyclePolicy{.place = ModulePlace::Arm,
                     .descriptionKey = descriptionKey,
                     .findsEnemy = false,
                     .hintWhenShort = false,
                     .reportsAmmo = false,
                     .fillsOnStart = false,
                     .mountLevels = mountLevels};
}

// The melee and shield arms: the kit's mount, side, reports, effects and sounds, without its
// interval cycle. Each class runs its own cooldown or per-second burn in its own steps. Without
// a core (a preview mount) an arm swings, pays, hurts and writes nothing.
class MeleeArm : public WeaponModule {
 public:
  static constexpr double kHitEffectLife = 1.5;

  explicit MeleeArm(const CyclePolicy& policy) : WeaponModule(policy) {}

  void Update() override {}
  void FixedUpdate() override {}

 protected:
  void Use() override {}
  void NeededData(ModuleData&) const override {}

  // The mount's tag is one robot's and `otherTag` the other robot's.
  bool IsEnemy(std::string_view otherTag) const;
  // `<stem>_left` under a "LeftArm" mount, `<stem>_right` under a "RightArm" mount; nothing
  // under another mount or without an animator.
  void SideTrigger(const engine::ObjectHandle& animator, std::string_view stem) const;
  void SideResetTrigger(const engine::ObjectHandle& animator, std::string_view stem) const;
  void Trigger(const engine::ObjectHandle& animator, const std::string& trigger) const;
  // The own object takes the mount's side tag, so the other side's hits reach this arm.
  void TakeSideTag();
  // `templateName` at the world pose of `point` (the own object when the point is missing),
  // removed `seconds` later.
  void EffectAt(const std::string& templateName, const engine::ObjectHandle& point, double seconds);
  // "TakeDamage" with `amount` to `other`.
  void Hurt(engine::Object& other, float amount,
            engine::Required required = engine::Required::No) const;
};

// A cooldown of the swing and shield arms: ready until a use, then not ready until the clock
// has run down the interval. `coolDownTimer` shows what is left.
class Cooldown {
 public:
  void Start(float seconds, float& coolDownTimer) {
    clock_.Reset(seconds);
    coolDownTimer = seconds;
  }
  // One frame: the clock runs down only while not ready; ready once it is at or below zero.
  void Step(double dt, bool& isReady, float& coolDownTimer) {
    if (!isReady) {
      clock_.Advance(dt);
      coolDownTimer = static_cast<float>(clock_.remaining());
    }
    if (clock_.Reached()) isReady = true;
  }

 private:
  engine::IntervalClock clock_;
};

}  // namespace kestrom
