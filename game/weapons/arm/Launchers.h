#pragma once

#include "game/weapons/WeaponModule.h"

namespace kestrom {

// The arm launchers: one self-propelled shot per interval from the fire point, each a policy
// row (when its clock runs, whether it turns, part status, firing buff) and the fields it hands
// its shot.

// An acid shot that follows the enemy: the shooter's root and a flight time go with it.
class ArmAcidGun : public WeaponModule {
 public:
  static constexpr CyclePolicy kPolicy{.place = ModulePlace::Arm,
                                       .descriptionKey = "Arm_Des_AcidGun",
                                       .clockRuns = ClockRuns::WithEnemy};
  static void Describe(engine::ComponentDescriptor<ArmAcidGun>& d);
  ArmAcidGun();

  float bulletLifeTime = 10.0f;

 protected:
  void Use() override;
};

// A grenade without guidance; its clock runs and it fires with or without an enemy.
class ArmRPG : public WeaponModule {
 public:
  static constexpr CyclePolicy kPolicy{.place = ModulePlace::Arm,
                                       .descriptionKey = "Arm_Des_RPG",
                                       .clockRuns = ClockRuns::Always,
                                       .idleWithoutEnemy = false};
  static void Describe(engine::ComponentDescriptor<ArmRPG>& d);
  ArmRPG();

 protected:
  void Use() override;
};

// The model launcher: a homing rocket, the side's part status from its clock, buff 2 or 9.
class ArmRocket : public WeaponModule {
 public:
  static constexpr CyclePolicy kPolicy{.place = ModulePlace::Arm,
                                       .descriptionKey = "Arm_Des_Rocket",
                                       .clockRuns = ClockRuns::WithEnemy,
                                       .reportsReadiness = true,
                                       .buff = FiringBuff::ArmSide};
  static void Describe(engine::ComponentDescriptor<ArmRocket>& d);
  ArmRocket();

 protected:
  void Use() override;
};

// An electric rocket that leaves along the fire point (the gun does not turn) and steers by
// itself; its `damageRate` is the electrifying rate its blast passes on.
class ArmLightningGun : public WeaponModule {
 public:
  static constexpr CyclePolicy kPolicy{.place = ModulePlace::Arm,
                                       .descriptionKey = "Arm_Des_ElectricGun",
                                       .clockRuns = ClockRuns::WithEnemy,
                                       .turns = false,
                                       .reportsReadiness = true,
                                       .buff = FiringBuff::ArmSide};
  static void Describe(engine::ComponentDescriptor<ArmLightningGun>& d);
  ArmLightningGun();

 protected:
  void Use() override;
};

}  // namespace kestrom
