#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "game/weapons/arm/MeleeArm.h"

namespace engine {
class Collider;
}

namespace kestrom {

// How a swing arm tries a swing.
enum class SwingTest {
  EnergyThenReady,  // knife, sickle, axe: short energy gives the hint every frame, ready or not
  Silent,           // bat, pan: energy and readiness as one test, no hint
};

// The melee arms that swing on a cooldown while switched on: the energy above the cost and the
// cooldown run out start a swing (an animator trigger, the cost paid, the cooldown restarted).
// The swing itself is the template's animation.
class SwingArm : public MeleeArm {
 public:
  SwingArm(const CyclePolicy& policy, SwingTest test) : MeleeArm(policy), test_(test) {}

  void Update() override;
  // The swing attempt.
  void Attack();

  engine::ObjectHandle swingAnimator;  // the object carrying the Animator
  float energyCost = 5.0f;
  bool isReady = true;
  float coolDownTimer = 5.0f;
  std::string hitEffect;
  engine::ObjectHandle effectPosition;

 protected:
  void Started() override;
  std::vector<engine::ui::FormatArg> DescriptionArgs() const override;
  // Just before the trigger is set.
  virtual void Swinging() {}
  // The trigger the swing sets: by side, or the axe's one for both sides.
  virtual void SetSwingTrigger() { SideTrigger(swingAnimator, "attack"); }
  // A hit at a contact: "TakeDamage", the effect at `effectPosition`, a sound where given.
  void HitContact(engine::Object& other, bool sound);

 private:
  SwingTest test_;
  Cooldown cooldown_;
};

// The model of the family: hurts whatever of the other side enters its blade, swinging or not.
class ArmKnife : public SwingArm {
 public:
  static constexpr CyclePolicy kPolicy = MeleePolicy("Arm_Des_Knife");
  static void Describe(engine::ComponentDescriptor<ArmKnife>& d);
  ArmKnife();
  void OnTriggerEnter(const engine::Contact& contact) override;
};

class ArmSickle : public SwingArm {
 public:
  static constexpr CyclePolicy kPolicy = MeleePolicy("Arm_Des_Sickle");
  static void Describe(engine::ComponentDescriptor<ArmSickle>& d);
  ArmSickle();
  void OnTriggerEnter(const engine::Contact& contact) override;
};

// Its collider opens at a swing and closes at the first hit, which also knocks back; a swing
// that misses leaves it open for the next contact.
class ArmBat : public SwingArm {
 public:
  static constexpr CyclePolicy kPolicy = MeleePolicy("Arm_Des_Bat");
  static void Describe(engine::ComponentDescriptor<ArmBat>& d);
  ArmBat();
  void OnTriggerEnter(const engine::Contact& contact) override;

  float forcePara = 150.0f;
  engine::ComponentRef<engine::Collider> col;

 protected:
  void Started() override;
  void Swinging() override;
};

// Hurts the other side by contact and turns the other side's bullets back, on or off; hits on
// it do nothing.
class ArmPan : public SwingArm {
 public:
  static constexpr CyclePolicy kPolicy = MeleePolicy("Arm_Des_Pan");
  static void Describe(engine::ComponentDescriptor<ArmPan>& d);
  ArmPan();
  void OnTriggerEnter(const engine::Contact& contact) override;
  void TakeDamage(float) {}
};

// Hurts through the ground shock its swing releases ("HitGround"), which strikes whatever
// enters it, its own robot too; hits on it do nothing.
class ArmAxe : public SwingArm {
 public:
  static constexpr double kShockLife = 1.5;
  static constexpr float kShockHeight = 0.5f;
  static constexpr CyclePolicy kPolicy = MeleePolicy("Arm_Des_Axe");
  static void Describe(engine::ComponentDescriptor<ArmAxe>& d);
  ArmAxe();

  void HitGround();
  void Shake();
  void TakeDamage(float) {}

  std::string axeBullet;
  engine::ObjectHandle mainCamera;

 protected:
  void Started() override;
  void SetSwingTrigger() override { Trigger(swingAnimator, "attack"); }
};

}  // namespace kestrom
