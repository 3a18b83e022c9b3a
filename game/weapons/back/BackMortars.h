#pragma once

#include "game/weapons/MortarLauncher.h"

namespace kestrom {

// The back mortars: a shell every interval while switched on and able to pay, with no report
// and no hint. They keep the count they were created with and test it only below 0, so 20
// gives 21 shells. No enemy, no clock.
constexpr CyclePolicy BackMortarPolicy(std::string_view key, bool turns = true) {
  return {.place = ModulePlace::Back,
          .descriptionKey = key,
          .clockRuns = ClockRuns::WithEnemy,
          .turns = turns,
          .turnsTo = TurnTarget::Floor,
          .count = CountGuard::NotNegative,
          .hintWhenShort = false,
          .reportsAmmo = false,
          .fillsOnStart = false};
}

// The plain one: it never turns, lobs harder (9.8) a shell that blasts on landing, with a
// random sound and a camera shake.
class BackMortar : public MortarLauncher {
 public:
  static constexpr MortarShot kShot{.launchConstant = 9.8, .soundAndShake = true};
  static void Describe(engine::ComponentDescriptor<BackMortar>& d);
  BackMortar();

 protected:
  void Load(engine::Object& shell, float speed) override;
};

// An acid puddle where it lands; the shell carries `dps` but passes it on to nothing.
class BackMortarAcid : public MortarLauncher {
 public:
  static void Describe(engine::ComponentDescriptor<BackMortarAcid>& d);
  BackMortarAcid();

 protected:
  void Load(engine::Object& shell, float speed) override;
};

// A land mine of `damage` where it lands.
class BackMortarMine : public MortarLauncher {
 public:
  static void Describe(engine::ComponentDescriptor<BackMortarMine>& d);
  BackMortarMine();

 protected:
  void Load(engine::Object& shell, float speed) override;
};

// An oil puddle of `dps` where it lands.
class BackMortarOil : public MortarLauncher {
 public:
  static void Describe(engine::ComponentDescriptor<BackMortarOil>& d);
  BackMortarOil();

 protected:
  void Load(engine::Object& shell, float speed) override;
};

// A roadblock of `hp` where it lands.
class BackMortarRoadblock : public MortarLauncher {
 public:
  static void Describe(engine::ComponentDescriptor<BackMortarRoadblock>& d);
  BackMortarRoadblock();

 protected:
  void Load(engine::Object& shell, float speed) override;
};

// A water puddle where it lands; the shell carries `dps` but passes it on to nothing.
class BackMortarWater : public MortarLauncher {
 public:
  static void Describe(engine::ComponentDescriptor<BackMortarWater>& d);
  BackMortarWater();

 protected:
  void Load(engine::Object& shell, float speed) override;
};

}  // namespace kestrom
