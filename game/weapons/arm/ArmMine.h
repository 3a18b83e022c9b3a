#pragma once

#include "game/weapons/WeaponModule.h"

namespace kestrom {

// The mine dropper: every interval while an enemy exists it lays a side-tagged mine on the floor
// right below the module, turned like its fire point.
class ArmMine : public WeaponModule {
 public:
  static constexpr CyclePolicy kPolicy{.place = ModulePlace::Arm,
                                       .descriptionKey = "Arm_Des_Mine",
                                       .clockRuns = ClockRuns::WithEnemy,
                                       .turnsTo = TurnTarget::Floor};
  static void Describe(engine::ComponentDescriptor<ArmMine>& d);
  ArmMine();

 protected:
  void Use() override;
};

}  // namespace kestrom
