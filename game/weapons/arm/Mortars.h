#pragma once

#include "game/weapons/MortarLauncher.h"

namespace kestrom {

// The arm mortars: they follow the enemy with their whole object, loaded or not, and lob a
// shell every interval while switched on, loaded and able to pay; ten a magazine, with the
// muzzle effect, the ammunition report and the energy-short hint. No enemy, no clock.
constexpr CyclePolicy ArmMortarPolicy(std::string_view key) {
  return {.place = ModulePlace::Arm,
          .descriptionKey = key,
          .clockRuns = ClockRuns::WithEnemy,
          .turnsTo = TurnTarget::Floor};
}

// A shell that leaves a fire burning both sides at `damage` a second.
class ArmMortar : public MortarLauncher {
 public:
  static void Describe(engine::ComponentDescriptor<ArmMortar>& d);
  ArmMortar();

 protected:
  void Load(engine::Object& shell, float speed) override;
};

// A shell that lays an electric mine of `damage`.
class ArmEleMineMortar : public MortarLauncher {
 public:
  static void Describe(engine::ComponentDescriptor<ArmEleMineMortar>& d);
  ArmEleMineMortar();

 protected:
  void Load(engine::Object& shell, float speed) override;
};

}  // namespace kestrom
