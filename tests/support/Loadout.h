#pragma once

#include <string>
#include <string_view>

namespace kestrom::testing {

// The parts a robot is assembled from, by template name; empty leaves the place empty. The
// default is the data set's first body, leg and head with a plank on each arm.
struct Loadout {
  std::string rightArm = "Weapon_Plank";
  std::string leftArm = "Weapon_Plank";
  std::string body = "Body_1";
  std::string leg = "Leg_1";
  std::string head = "Head_1";
  std::string back;

  // The first body, leg and head and no weapon at all.
  static Loadout Unarmed() {
    Loadout loadout;
    loadout.rightArm.clear();
    loadout.leftArm.clear();
    return loadout;
  }

  // An unarmed robot carrying one weapon module where its kind is mounted: a "Back…" module on
  // the back, anything else on the right arm.
  static Loadout Only(std::string module) {
    Loadout loadout = Unarmed();
    (IsBackModule(module) ? loadout.back : loadout.rightArm) = std::move(module);
    return loadout;
  }

  // The mount ("RightArm" or "Back") that `Only` puts `module` on.
  static const char* MountOf(std::string_view module) {
    return IsBackModule(module) ? "Back" : "RightArm";
  }

 private:
  static bool IsBackModule(std::string_view module) { return module.starts_with("Back"); }
};

}  // namespace kestrom::testing
