#pragma once

#include "game/weapons/WeaponModule.h"

namespace kestrom {

// The back laser: its gun follows the enemy every frame; while switched on and the robot's
// energy is above a fixed 50 it shows its beam (XLine), which burns what it meets, and pays
// `mpCost` a second. No magazine, no interval; buff 10 while switched on.
class BackLaser : public WeaponModule {
 public:
  // The energy the beam needs, whatever it costs.
  static constexpr float kFiringThreshold = 50.0f;
  static constexpr CyclePolicy kPolicy{.place = ModulePlace::Back,
                                       .descriptionKey = "Back_Des_Laser",
                                       .turns = false,
                                       .count = CountGuard::Unlimited,
                                       .hintWhenShort = false,
                                       .reportsAmmo = false,
                                       .fillsOnStart = false,
                                       .buff = FiringBuff::Back};
  static void Describe(engine::ComponentDescriptor<BackLaser>& d);
  BackLaser();

  void Update() override;

  float dps = 7.0f;
  engine::ObjectHandle gun;
  engine::ObjectHandle laserLine;

 protected:
  void Started() override;
  // The laser has no cycle of uses: its frame is its own.
  void Use() override {}
  std::vector<engine::ui::FormatArg> DescriptionArgs() const override;
  void NeededData(ModuleData&) const override {}

 private:
  void ShowBeam(bool shown);
};

}  // namespace kestrom
