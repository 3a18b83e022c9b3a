#pragma once

#include "game/weapons/WeaponModule.h"

namespace kestrom {

// The back pulse: every interval, enemy or not, it sets off a side-tagged pulse at its fire
// point. It keeps the count it was created with and tests it only below 0: 20 gives 21 pulses.
class BackEMP : public WeaponModule {
 public:
  static constexpr CyclePolicy kPolicy{.place = ModulePlace::Back,
                                       .descriptionKey = "Back_Des_Emp",
                                       .clockRuns = ClockRuns::Always,
                                       .idleWithoutEnemy = false,
                                       .turns = false,
                                       .count = CountGuard::NotNegative,
                                       .hintWhenShort = false,
                                       .reportsAmmo = false,
                                       .fillsOnStart = false};
  static void Describe(engine::ComponentDescriptor<BackEMP>& d);
  BackEMP();

 protected:
  void Use() override;
};

}  // namespace kestrom
