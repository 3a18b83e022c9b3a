#pragma once

#include "game/weapons/WeaponModule.h"

namespace kestrom {

// The electric-mine layer: every interval, enemy or not, it places a side-tagged electric mine
// at its fire point; 12 a battle by default. It neither turns nor hints.
class BackEleMine : public WeaponModule {
 public:
  static constexpr CyclePolicy kPolicy{.place = ModulePlace::Back,
                                       .descriptionKey = "Back_Des_EleMine",
                                       .clockRuns = ClockRuns::Always,
                                       .idleWithoutEnemy = false,
                                       .turns = false,
                                       .findsEnemy = false,
                                       .hintWhenShort = false,
                                       .reportsAmmo = false};
  static void Describe(engine::ComponentDescriptor<BackEleMine>& d);
  BackEleMine();

 protected:
  void Use() override;
};

}  // namespace kestrom
