#pragma once

#include <string>

#include "game/weapons/WeaponModule.h"

namespace kestrom {

// The back marksman weapon: on its physics-step clock it casts its ray at once along its fire
// point (where the robot faces), then plays its sound; 30 shots a battle.
class BackSniper : public WeaponModule {
 public:
  static constexpr CyclePolicy kPolicy{.place = ModulePlace::Back,
                                       .descriptionKey = "Back_Des_Sniper",
                                       .step = ClockStep::PhysicsStep,
                                       .clockRuns = ClockRuns::Always,
                                       .idleWithoutEnemy = false,
                                       .turns = false,
                                       .findsEnemy = false,
                                       .hintWhenShort = false,
                                       .reportsAmmo = false};
  static void Describe(engine::ComponentDescriptor<BackSniper>& d);
  BackSniper();

  void Attack();

  std::string hitEffect;

 protected:
  void Use() override;
  void NeededData(ModuleData& data) const override;
};

}  // namespace kestrom
