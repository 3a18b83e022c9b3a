#pragma once

#include <string>

#include "game/weapons/WeaponModule.h"

namespace kestrom {

// The heal arm: every interval, switched on and loaded, it pays and heals its own robot by
// `hpAdd` with an effect at the robot; three heals a magazine, then idle until "Reload" (which
// a back ammunition module on the same robot sends too). Its clock runs switched on or off.
class ArmHeal : public WeaponModule {
 public:
  static constexpr CyclePolicy kPolicy{.place = ModulePlace::Arm,
                                       .descriptionKey = "Arm_Des_Heal",
                                       .clockRuns = ClockRuns::Always,
                                       .idleWithoutEnemy = false,
                                       .turns = false,
                                       .findsEnemy = false};
  static void Describe(engine::ComponentDescriptor<ArmHeal>& d);
  ArmHeal();

  float hpAdd = 40.0f;
  std::string healEffect;

 protected:
  void Use() override;
  std::vector<engine::ui::FormatArg> DescriptionArgs() const override;
  void NeededData(ModuleData&) const override {}
};

}  // namespace kestrom
