#pragma once

#include "game/weapons/WeaponModule.h"

namespace kestrom {

// The turret layer: every interval, enemy or not, it places a side-tagged automatic turret at
// its fire point, which then shoots by itself; 8 a battle by default.
class BackTurret : public WeaponModule {
 public:
  static constexpr CyclePolicy kPolicy{.place = ModulePlace::Back,
                                       .descriptionKey = "Back_Des_Turret",
                                       .clockRuns = ClockRuns::Always,
                                       .idleWithoutEnemy = false,
                                       .turns = false,
                                       .hintWhenShort = false,
                                       .reportsAmmo = false};
  static void Describe(engine::ComponentDescriptor<BackTurret>& d);
  BackTurret();

 protected:
  void Use() override;
  void NeededData(ModuleData& data) const override;
};

}  // namespace kestrom
