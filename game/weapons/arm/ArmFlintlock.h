#pragma once

#include <string>

#include "game/weapons/WeaponModule.h"

namespace kestrom {

// The arm marksman weapon: on its physics-step clock it pays, charges for a second at its fire
// point, then casts its ray wherever the fire point faces by then and knocks the target back.
class ArmFlintlock : public WeaponModule {
 public:
  static constexpr double kChargeSeconds = 1.0;
  static constexpr CyclePolicy kPolicy{.place = ModulePlace::Arm,
                                       .descriptionKey = "Arm_Des_Flintlock",
                                       .step = ClockStep::PhysicsStep,
                                       .clockRuns = ClockRuns::Always,
                                       .idleWithoutEnemy = false,
                                       .hintWhenShort = false};
  static void Describe(engine::ComponentDescriptor<ArmFlintlock>& d);
  ArmFlintlock();

  void ChargeEffect();
  // Called by name one charge after the payment.
  void Attack();

  float forcePara = 10.0f;
  std::string hitEffect;
  std::string chargeEffect;

 protected:
  void Use() override;
  void NeededData(ModuleData& data) const override;
  std::vector<engine::ui::FormatArg> DescriptionArgs() const override;
};

}  // namespace kestrom
