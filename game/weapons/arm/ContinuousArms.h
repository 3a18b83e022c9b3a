#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "game/weapons/arm/MeleeArm.h"

namespace engine {
class Collider;
}

namespace kestrom {

// The continuous arms run while switched on, paying `energyCostPerSec` per second of running,
// and stop when the energy is no longer above one second's cost.

// The model: hurts by the second whatever of the other side stays in its blade, on or off.
class ArmSaw : public MeleeArm {
 public:
  static constexpr double kHitEffectLife = 0.2;
  static constexpr CyclePolicy kPolicy = MeleePolicy("Arm_Des_Saw");
  static void Describe(engine::ComponentDescriptor<ArmSaw>& d);
  ArmSaw();

  void Update() override;
  void OnTriggerStay(const engine::Contact& contact) override;
  void StartAttack();
  void StopAttack();

  float dps = 7.0f;
  std::string hitEffect;
  engine::ObjectHandle SawAnimator;
  engine::ObjectHandle effectPosition;
  float energyCostPerSec = 5.0f;

 protected:
  void Started() override;
  std::vector<engine::ui::FormatArg> DescriptionArgs() const override;
};

// The flame: its collider is open only while it runs; whatever stays in it is offered "Light"
// (oil catches fire), and the other side is hurt by the second.
class ArmFireGun : public MeleeArm {
 public:
  static constexpr CyclePolicy kPolicy = MeleePolicy("Arm_Des_FireGun");
  static void Describe(engine::ComponentDescriptor<ArmFireGun>& d);
  ArmFireGun();

  void Update() override;
  void OnTriggerStay(const engine::Contact& contact) override;
  void StartAttack();
  void StopAttack();

  float dps = 3.0f;
  engine::ObjectHandle FireEffect;
  engine::ObjectHandle FireEffect2;
  engine::ComponentRef<engine::Collider> fireCollider;
  float energyCostPerSec = 4.0f;

 protected:
  std::vector<engine::ui::FormatArg> DescriptionArgs() const override;
};

// Runs from an "OnFire" with energy above its cost until "OffFire" or the energy runs short,
// and only a later "OnFire" starts it again. Hurts by the touch, on or off; its hits require a
// receiver. Its description is a fixed text, not the localization table's.
class ArmTurkey : public MeleeArm {
 public:
  static constexpr double kHitEffectLife = 0.2;
  static constexpr CyclePolicy kPolicy = MeleePolicy("");
  static void Describe(engine::ComponentDescriptor<ArmTurkey>& d);
  ArmTurkey();

  void Update() override;
  void OnTriggerEnter(const engine::Contact& contact) override;
  void OnFire();
  void OffFire();

  std::string hitEffect;
  engine::ObjectHandle TurkeyAnimator;
  engine::ObjectHandle effectPosition;
  float energyCostPerSec = 1.0f;

 protected:
  void Started() override;
  std::string Description() const override;
};

}  // namespace kestrom
