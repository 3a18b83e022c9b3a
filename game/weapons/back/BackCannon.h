#pragma once

#include <string>

#include "game/weapons/WeaponModule.h"

namespace kestrom {

// The back cannon: it pays, charges for `fireTime` at its fire point, then fires a shell with
// recoil and a camera shake. The back's fire key fires a shell at once, past every test.
class BackCannon : public WeaponModule {
 public:
  static constexpr float kRecoil = 10.0f;
  static constexpr CyclePolicy kPolicy{.place = ModulePlace::Back,
                                       .descriptionKey = "Back_Des_Cannon",
                                       .clockRuns = ClockRuns::WithEnemy,
                                       .idleWithoutEnemy = false,
                                       .count = CountGuard::NotNegative,
                                       .hintWhenShort = false,
                                       .reportsAmmo = false,
                                       .fillsOnStart = false};
  static void Describe(engine::ComponentDescriptor<BackCannon>& d);
  BackCannon();

  void ChargeEffect();
  // The shell: called by name a charge after paying, and the "Fire" message of the fire key.
  void Fire();
  void Shake();

  std::string chargeEffect;
  float fireTime = 1.0f;
  engine::ObjectHandle mainCamera;

 protected:
  void Started() override;
  void Use() override;
};

}  // namespace kestrom
