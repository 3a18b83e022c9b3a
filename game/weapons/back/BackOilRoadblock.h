#pragma once

#include <string>

#include "game/weapons/WeaponModule.h"

namespace kestrom {

// The back roadblock layer: every interval, switched on and able to pay, it sets a side-tagged
// roadblock on the ground under its fire point and an oil puddle (its template's tag, a random
// yaw) at the same spot, both for one payment; ten pairs a battle, no report, no hint.
class BackOilRoadblock : public WeaponModule {
 public:
  static constexpr CyclePolicy kPolicy{.place = ModulePlace::Back,
                                       .descriptionKey = "Back_Des_OilRoadblock",
                                       .clockRuns = ClockRuns::Always,
                                       .idleWithoutEnemy = false,
                                       .turns = false,
                                       .findsEnemy = false,
                                       .hintWhenShort = false,
                                       .reportsAmmo = false,
                                       .fillsOnStart = false};
  static void Describe(engine::ComponentDescriptor<BackOilRoadblock>& d);
  BackOilRoadblock();

  std::string bulletOil;
  float hp = 10.0f;
  float dps = 3.0f;

 protected:
  void Use() override;
  std::vector<engine::ui::FormatArg> DescriptionArgs() const override;
  void NeededData(ModuleData& data) const override;
};

}  // namespace kestrom
