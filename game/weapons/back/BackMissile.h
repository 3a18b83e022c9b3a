#pragma once

#include <vector>

#include "game/weapons/WeaponModule.h"

namespace kestrom {

// The back rocket battery: a volley per interval, one homing rocket from each of its fire
// points for one payment and one count. Without fire points it still pays and counts.
class BackMissile : public WeaponModule {
 public:
  static constexpr CyclePolicy kPolicy{.place = ModulePlace::Back,
                                       .descriptionKey = "Back_Des_Missile",
                                       .clockRuns = ClockRuns::WithEnemy,
                                       .hintWhenShort = false,
                                       .reportsAmmo = false};
  static void Describe(engine::ComponentDescriptor<BackMissile>& d);
  BackMissile();

  std::vector<engine::ObjectHandle> firePositions;  // registered as "firePosition"

 protected:
  void Use() override;
  void NeededData(ModuleData& data) const override;
};

}  // namespace kestrom
