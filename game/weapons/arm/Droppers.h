#pragma once

#include "game/weapons/WeaponModule.h"

namespace kestrom {

// The arm droppers: every interval, switched on, loaded and able to pay, they put a ground
// object down at their fire point without aiming (no enemy, no turning; the clock runs switched
// on or off). Each is a policy row, the name of its template field and what it hands over.

// The shared row: an arm module whose clock always runs, with the energy-short hint or not.
constexpr CyclePolicy DropperPolicy(std::string_view key, bool hint = true) {
  return {.place = ModulePlace::Arm,
          .descriptionKey = key,
          .clockRuns = ClockRuns::Always,
          .idleWithoutEnemy = false,
          .turns = false,
          .findsEnemy = false,
          .hintWhenShort = hint};
}

// A puddle at the fire point, its height included, turned by a random yaw.
class PuddleDropper : public WeaponModule {
 protected:
  PuddleDropper(const CyclePolicy& policy, std::string_view templateField, SpawnTag tag);
  void Use() override;
  std::vector<engine::ui::FormatArg> DescriptionArgs() const override;
  void NeededData(ModuleData& data) const override;
  // Fields the class hands the new puddle.
  virtual void HandOver(engine::Object&) {}

 private:
  std::string_view templateField_;
  SpawnTag tag_;
};

// An acid puddle with the side tag.
class ArmAcid : public PuddleDropper {
 public:
  static void Describe(engine::ComponentDescriptor<ArmAcid>& d);
  ArmAcid();
};

// A hot acid puddle with the side tag.
class ArmAcidHot : public PuddleDropper {
 public:
  static void Describe(engine::ComponentDescriptor<ArmAcidHot>& d);
  ArmAcidHot();
};

// An oil puddle with its template's tag and the dropper's `dps`.
class ArmOil : public PuddleDropper {
 public:
  static void Describe(engine::ComponentDescriptor<ArmOil>& d);
  ArmOil();

  float dps = 2.0f;

 protected:
  std::vector<engine::ui::FormatArg> DescriptionArgs() const override;
  void HandOver(engine::Object& puddle) override;
};

// A water puddle with its template's tag.
class ArmWater : public PuddleDropper {
 public:
  static void Describe(engine::ComponentDescriptor<ArmWater>& d);
  ArmWater();
};

// An electrified water puddle with its template's tag.
class ArmWaterElec : public PuddleDropper {
 public:
  static void Describe(engine::ComponentDescriptor<ArmWaterElec>& d);
  ArmWaterElec();
};

}  // namespace kestrom
