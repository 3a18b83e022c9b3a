#pragma once

#include "game/weapons/WeaponModule.h"

namespace kestrom {

// The back modules that help their own robot every interval while switched on and able to
// pay, without end: none ever lowers its count (the gate only asks that it is not below 0).

// Refills both arm weapons through the core. Its clock stands while it is off.
class BackAmmo : public WeaponModule {
 public:
  static constexpr CyclePolicy kPolicy{.place = ModulePlace::Back,
                                       .descriptionKey = "Back_Des_Ammo",
                                       .clockRuns = ClockRuns::BehindGate,
                                       .idleWithoutEnemy = false,
                                       .turns = false,
                                       .findsEnemy = false,
                                       .count = CountGuard::NotNegative,
                                       .hintWhenShort = false,
                                       .reportsAmmo = false,
                                       .fillsOnStart = false};
  static void Describe(engine::ComponentDescriptor<BackAmmo>& d);
  BackAmmo();

 protected:
  void Use() override;
  std::vector<engine::ui::FormatArg> DescriptionArgs() const override;
  void NeededData(ModuleData&) const override {}
};

// Gives its robot one buff per use; the clock runs switched on or off. The buff list holds one
// buff of a name at a time, so a use while the last one lasts pays and adds nothing.
class BackBuffer : public WeaponModule {
 public:
  static constexpr CyclePolicy kPolicy(std::string_view key) {
    return {.place = ModulePlace::Back,
            .descriptionKey = key,
            .clockRuns = ClockRuns::Always,
            .idleWithoutEnemy = false,
            .turns = false,
            .findsEnemy = false,
            .count = CountGuard::NotNegative,
            .hintWhenShort = false,
            .reportsAmmo = false,
            .fillsOnStart = false};
  }

 protected:
  BackBuffer(const CyclePolicy& policy, int buffId) : WeaponModule(policy), buffId_(buffId) {}
  void Use() override;
  std::vector<engine::ui::FormatArg> DescriptionArgs() const override;
  void NeededData(ModuleData&) const override {}

 private:
  int buffId_;
};

// Buff 0: the robot heals for a while.
class BackHeal : public BackBuffer {
 public:
  static constexpr int kBuff = 0;
  static void Describe(engine::ComponentDescriptor<BackHeal>& d);
  BackHeal();
};

// Buff 1: the robot runs faster for a while.
class BackSpeed : public BackBuffer {
 public:
  static constexpr int kBuff = 1;
  static void Describe(engine::ComponentDescriptor<BackSpeed>& d);
  BackSpeed();
};

}  // namespace kestrom
