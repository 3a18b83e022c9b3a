#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "game/weapons/ShieldBreak.h"
#include "game/weapons/arm/MeleeArm.h"

namespace kestrom {

// An arm with its own hit points: its object takes the robot's side tag, so the other side's
// hits stop on it; whatever sends it "TakeDamage" lowers them, whatever the robot's status. At
// 0 the shield breaks once: its mass leaves the robot, which gets faster, and it is hidden.
class ShieldArm : public MeleeArm {
 public:
  explicit ShieldArm(const CyclePolicy& policy) : MeleeArm(policy) {}

  void TakeDamage(float amount);
  void Die();
  bool broken() const { return shield_.broken(); }

  float hp = 50.0f;
  std::string dieEffect;
  engine::ObjectHandle ShieldAnimator;

 protected:
  void Started() override;

 private:
  ShieldHitPoints shield_;
};

// The model: blocks until it breaks; switching it does nothing.
class ArmShield : public ShieldArm {
 public:
  static constexpr CyclePolicy kPolicy = MeleePolicy("Arm_Des_Shield");
  static void Describe(engine::ComponentDescriptor<ArmShield>& d);
  ArmShield();
  void OnFire() {}
  void OffFire() {}

 protected:
  std::vector<engine::ui::FormatArg> DescriptionArgs() const override;
};

// Adds a free bash on a cooldown while switched on: its animation opens a window ("BeginAttack"
// to "EndAttack") in which the first enemy collider in its trigger is hurt and knocked back.
class ArmBigShield : public ShieldArm {
 public:
  static constexpr CyclePolicy kPolicy = MeleePolicy("Arm_Des_BigShield");
  static void Describe(engine::ComponentDescriptor<ArmBigShield>& d);
  ArmBigShield();

  void Update() override;
  void OnTriggerStay(const engine::Contact& contact) override;
  // The bash attempt.
  void Attack();
  void BeginAttack() { isAttack = true; }
  void EndAttack() { isAttack = false; }

  bool isAttack = false;
  float forcePara = 100.0f;
  bool isReady = true;
  float coolDownTimer = 10.0f;
  std::string hitEffect;
  engine::ObjectHandle effectPosition;

 protected:
  void Started() override;
  std::vector<engine::ui::FormatArg> DescriptionArgs() const override;

 private:
  Cooldown cooldown_;
};

}  // namespace kestrom
