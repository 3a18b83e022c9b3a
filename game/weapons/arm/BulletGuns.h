#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "game/weapons/BulletGun.h"
#include "game/weapons/ShieldBreak.h"

namespace kestrom {

// The arm bullet guns: magazine guns firing `Bullet`s from their fire point, each one policy
// row, one shot row and its own defaults.

// The plainest gun, the model of the module contract: its energy test admits equality and it
// gives no energy-short hint.
class ArmGun : public BulletGun {
 public:
  static constexpr CyclePolicy kPolicy{.place = ModulePlace::Arm,
                                       .descriptionKey = "Arm_Des_Gun",
                                       .energy = EnergyTest::AtLeast,
                                       .hintWhenShort = false};
  static constexpr GunShot kShot{};
  static void Describe(engine::ComponentDescriptor<ArmGun>& d);
  ArmGun();
};

class ArmHandGun : public BulletGun {
 public:
  static constexpr CyclePolicy kPolicy{.place = ModulePlace::Arm,
                                       .descriptionKey = "Arm_Des_HandGun"};
  static constexpr GunShot kShot{};
  static void Describe(engine::ComponentDescriptor<ArmHandGun>& d);
  ArmHandGun();
};

// `bulletNumOnce` pellets per shot, each with its own spread and the full damage; one round,
// one payment, one sound and one muzzle effect.
class ArmShotGun : public BulletGun {
 public:
  static constexpr CyclePolicy kPolicy{.place = ModulePlace::Arm,
                                       .descriptionKey = "Arm_Des_ShotGun"};
  static constexpr GunShot kShot{.spread = 20, .pellets = true};
  static void Describe(engine::ComponentDescriptor<ArmShotGun>& d);
  ArmShotGun();

 protected:
  std::vector<engine::ui::FormatArg> DescriptionArgs() const override;
};

// Two fire points, a bullet from each per shot, two rounds off the magazine; it never turns,
// shows no muzzle effect and plays no sound.
// One delayed shell per shot, which bursts into pellets by itself.
class ArmDelayShotGun : public BulletGun {
 public:
  static constexpr CyclePolicy kPolicy{.place = ModulePlace::Arm,
                                       .descriptionKey = "Arm_Des_DelayShotGun"};
  static constexpr GunShot kShot{.sound = GunSound::None};
  static void Describe(engine::ComponentDescriptor<ArmDelayShotGun>& d);
  ArmDelayShotGun();

 protected:
  void Prepare(engine::Object& projectile) override;
};

class ArmDoubleGun : public BulletGun {
 public:
  static constexpr CyclePolicy kPolicy{
      .place = ModulePlace::Arm, .descriptionKey = "Arm_Des_DoubleGun", .turns = false};
  static constexpr GunShot kShot{
      .setsLifeTime = true, .fireEffect = false, .sound = GunSound::None};
  static void Describe(engine::ComponentDescriptor<ArmDoubleGun>& d);
  ArmDoubleGun();

  engine::ObjectHandle firePosition1;
  engine::ObjectHandle firePosition2;

 protected:
  void Use() override;
  void NeededData(ModuleData& data) const override;
};

class ArmMachineGun : public BulletGun {
 public:
  static constexpr CyclePolicy kPolicy{.place = ModulePlace::Arm,
                                       .descriptionKey = "Arm_Des_MachineGun",
                                       .buff = FiringBuff::ArmSide};
  static constexpr GunShot kShot{.spread = 5, .setsLifeTime = true, .sound = GunSound::Loop};
  static void Describe(engine::ComponentDescriptor<ArmMachineGun>& d);
  ArmMachineGun();
};

// A homing shot per shot, with the gun's enemy as its target and the own robot as its owner.
class ArmMagicGun : public BulletGun {
 public:
  static constexpr CyclePolicy kPolicy{
      .place = ModulePlace::Arm, .descriptionKey = "Arm_Des_MagicGun", .buff = FiringBuff::ArmSide};
  static constexpr GunShot kShot{.spread = 10, .setsLifeTime = true, .sound = GunSound::Loop};
  static void Describe(engine::ComponentDescriptor<ArmMagicGun>& d);
  ArmMagicGun();

 protected:
  void Prepare(engine::Object& projectile) override;
};

// The machine gun carrying a shield: its own object takes the side tag, so the other side's
// hits reach it; at 0 hit points the shield breaks once and the gun fires on.
class ArmShieldGun : public BulletGun {
 public:
  static constexpr CyclePolicy kPolicy{.place = ModulePlace::Arm,
                                       .descriptionKey = "Arm_Des_ShieldGun",
                                       .buff = FiringBuff::ArmSide};
  static constexpr GunShot kShot{.spread = 5, .setsLifeTime = true, .sound = GunSound::Loop};
  static void Describe(engine::ComponentDescriptor<ArmShieldGun>& d);
  ArmShieldGun();

  void TakeDamage(float amount);
  bool shieldBroken() const { return shield_.broken(); }

  float hp = 50.0f;
  std::string dieEffect;
  engine::ObjectHandle meshShield;
  engine::ObjectHandle colShield;  // the object whose colliders are the shield's

 protected:
  void Started() override;
  std::vector<engine::ui::FormatArg> DescriptionArgs() const override;

 private:
  ShieldHitPoints shield_;
};

// A gun that does not aim: it fires along its fire point at speed 20, enemy or not.
class ArmSideGun : public BulletGun {
 public:
  static constexpr CyclePolicy kPolicy{.place = ModulePlace::Arm,
                                       .descriptionKey = "Arm_Des_SideGun",
                                       .idleWithoutEnemy = false,
                                       .turns = false};
  static constexpr GunShot kShot{.spread = 5,
                                 .setsLifeTime = true,
                                 .speed = 20.0f,
                                 .fireEffect = false,
                                 .sound = GunSound::None};
  static void Describe(engine::ComponentDescriptor<ArmSideGun>& d);
  ArmSideGun();

  engine::ObjectHandle SideGunAnimator;

 protected:
  void Started() override;
};

}  // namespace kestrom
