#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/core/IntervalClock.h"
#include "game/weapons/arm/MeleeArm.h"

namespace engine {
class Collider;
}

namespace kestrom {

// The strike arms: each "OnFire", when ready and able to pay, starts one strike, which stays
// armed until it touches the other side; that touch hurts once and starts the cooldown, shown
// as the arm's part status. Before the first landing the clock stands at its first value and
// no status is set.

// The model: a thrust under way refuses further "OnFire"s until it lands; its collider is the
// only gate, so a touch without a thrust lands too.
class ArmSpear : public MeleeArm {
 public:
  static constexpr double kHitEffectLife = 1.5;
  static constexpr CyclePolicy kPolicy = MeleePolicy("Arm_Des_Spear");
  static void Describe(engine::ComponentDescriptor<ArmSpear>& d);
  ArmSpear();

  void Update() override;
  void OnTriggerEnter(const engine::Contact& contact) override;
  void OnFire();
  void OffFire() {}

  std::string hitEffect;
  engine::ObjectHandle SpearAnimator;
  bool isReady = true;
  bool isInCD = false;
  bool isInAttack = false;
  float coolDownTimer = 10.0f;
  float CDtime = 10.0f;
  float energyCost = 0.0f;
  engine::ComponentRef<engine::Collider> col;

 protected:
  void Started() override;
  std::vector<engine::ui::FormatArg> DescriptionArgs() const override;

 private:
  engine::IntervalClock cooldown_;
};

// Sits on the template's root and turns toward the enemy; an "OnFire" arms the blade (collider
// open, glow shown). It has no guard against a second "OnFire" while armed: once its first
// cooldown has run out it is ready every frame, so it pays again.
class ArmLightSaber : public MeleeArm {
 public:
  static constexpr CyclePolicy kPolicy = [] {
    CyclePolicy policy = MeleePolicy("Arm_Des_LightSaber", 1);
    policy.findsEnemy = true;
    return policy;
  }();
  static void Describe(engine::ComponentDescriptor<ArmLightSaber>& d);
  ArmLightSaber();

  void Update() override;
  void OnTriggerEnter(const engine::Contact& contact) override;
  void OnFire();
  void OffFire() {}
  void PlaySound();

  std::string hitEffect;
  bool isReady = true;
  bool isInCD = false;
  float coolDownTimer = 10.0f;
  float CDtime = 10.0f;
  engine::ObjectHandle effectPosition;
  float energyCost = 80.0f;
  engine::ComponentRef<engine::Collider> col;
  engine::ObjectHandle fx;

 protected:
  void Started() override;
  std::vector<engine::ui::FormatArg> DescriptionArgs() const override;

 private:
  void Arm(bool armed);

  engine::IntervalClock cooldown_;
};

}  // namespace kestrom
