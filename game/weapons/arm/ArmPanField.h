#pragma once

#include "game/weapons/WeaponModule.h"

namespace kestrom {

// The rebound-field arm: every interval, switched on, loaded and able to pay, it places a
// side-tagged rebound field on the ground under its fire point, in the fire point's rotation;
// five a magazine. The field lives and turns bullets back by itself.
class ArmPanField : public WeaponModule {
 public:
  static constexpr CyclePolicy kPolicy{.place = ModulePlace::Arm,
                                       .descriptionKey = "Arm_Des_PanField",
                                       .clockRuns = ClockRuns::Always,
                                       .idleWithoutEnemy = false,
                                       .turns = false,
                                       .findsEnemy = false};
  static void Describe(engine::ComponentDescriptor<ArmPanField>& d);
  ArmPanField();

 protected:
  void Use() override;
  std::vector<engine::ui::FormatArg> DescriptionArgs() const override;
};

}  // namespace kestrom
