#pragma once

#include <string>

#include "game/weapons/WeaponModule.h"

namespace kestrom {

// The back rebound field: every interval, switched on and able to pay, it opens a field of its
// own for `fieldLifeTime` seconds (closing by a delayed call, so switching off does not cut it
// short) that turns the other side's bullets back, with an effect and a sound each. No count.
class BackPanField : public WeaponModule {
 public:
  static constexpr double kReboundEffectLife = 0.5;
  static constexpr CyclePolicy kPolicy{.place = ModulePlace::Back,
                                       .descriptionKey = "Back_Des_PanShield",
                                       .clockRuns = ClockRuns::Always,
                                       .idleWithoutEnemy = false,
                                       .turns = false,
                                       .findsEnemy = false,
                                       .count = CountGuard::Unlimited,
                                       .hintWhenShort = false,
                                       .reportsAmmo = false,
                                       .fillsOnStart = false};
  static void Describe(engine::ComponentDescriptor<BackPanField>& d);
  BackPanField();

  void OpenPanField();
  void ClosePanField();
  // The field's collider reports here: the template marks the module as its body.
  void OnTriggerEnter(const engine::Contact& contact) override;

  float fieldLifeTime = 5.0f;
  engine::ObjectHandle fx_PanField;
  std::string fx_rebound;
  engine::ObjectHandle col;
  engine::ObjectHandle fxPosition;

 protected:
  void Started() override;
  void Use() override;
  std::vector<engine::ui::FormatArg> DescriptionArgs() const override;
  void NeededData(ModuleData&) const override {}

 private:
  void SetOpen(bool open);
};

}  // namespace kestrom
