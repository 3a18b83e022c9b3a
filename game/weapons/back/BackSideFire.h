#pragma once

#include "game/weapons/WeaponModule.h"

namespace kestrom {

// The back flamer: while switched on and the robot has more than a second's cost of energy, it
// pays `energyCostPerSec` a second and runs its two flame zones (each a FirePoint, which burns
// the enemy and lights what it touches) with their four effects; otherwise the zones are off.
// No magazine, no interval, no buff.
class BackSideFire : public WeaponModule {
 public:
  static constexpr CyclePolicy kPolicy{.place = ModulePlace::Back,
                                       .descriptionKey = "Back_Des_SideFire",
                                       .idleWithoutEnemy = false,
                                       .turns = false,
                                       .findsEnemy = false,
                                       .count = CountGuard::Unlimited,
                                       .hintWhenShort = false,
                                       .reportsAmmo = false,
                                       .fillsOnStart = false};
  static void Describe(engine::ComponentDescriptor<BackSideFire>& d);
  BackSideFire();

  void Update() override;
  // A zone whose body is the module's own object burns and lights here as well as through its
  // FirePoint; the template gives the module no such zone.
  void OnTriggerStay(const engine::Contact& contact) override;

  void StartAttack();
  void StopAttack();

  float dps = 3.0f;
  engine::ObjectHandle FireEffect1;
  engine::ObjectHandle FireEffect2;
  engine::ObjectHandle FireEffect3;
  engine::ObjectHandle FireEffect4;
  engine::ObjectHandle fireCollider1;
  engine::ObjectHandle fireCollider2;
  float energyCostPerSec = 4.0f;

 protected:
  void Started() override;
  // The flames have no cycle of uses: the frame is their own.
  void Use() override {}
  std::vector<engine::ui::FormatArg> DescriptionArgs() const override;
  void NeededData(ModuleData&) const override {}

 private:
  void SwitchZones(bool on);
};

}  // namespace kestrom
