#pragma once

#include "game/weapons/WeaponModule.h"

namespace kestrom {

// The shield-wall layer: every interval, switched on and able to pay, it places a side-tagged
// shield wall at its fire point with `bulletLife` hit points. It keeps the count it was created
// with and tests it only below 0: 10 gives 11 walls.
class BackShieldField : public WeaponModule {
 public:
  static constexpr CyclePolicy kPolicy{.place = ModulePlace::Back,
                                       .descriptionKey = "Back_Des_Field",
                                       .clockRuns = ClockRuns::Always,
                                       .idleWithoutEnemy = false,
                                       .turns = false,
                                       .findsEnemy = false,
                                       .count = CountGuard::NotNegative,
                                       .hintWhenShort = false,
                                       .reportsAmmo = false,
                                       .fillsOnStart = false};
  static void Describe(engine::ComponentDescriptor<BackShieldField>& d);
  BackShieldField();

  float bulletLife = 80.0f;

 protected:
  void Use() override;
  std::vector<engine::ui::FormatArg> DescriptionArgs() const override;
};

}  // namespace kestrom
