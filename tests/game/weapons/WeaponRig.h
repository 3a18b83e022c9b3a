#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/shell/UIRobotInfo.h"
#include "game/weapons/WeaponModule.h"
#include "support/BattleArena.h"

namespace kestrom::testing {

// One weapon module on Player1, the rest of both robots unarmed, both in battle. The rig mounts
// the module by its template, switches it through its side's relay, fixes the energy (no
// regeneration, `mp` set before every frame), steps frames and reads what the module spawned
// and what the robot panel shows.
class WeaponRig : public BattleArena {
 public:
  // Mounts `templateName` at "LeftArm", "RightArm" or "Back" of Player1 and begins the battle
  // with both robots out of harm's way (invincible), so a long count is never cut short.
  void MountModule(const std::string& templateName, const std::string& mount,
                   CoreSystem::CoreStatus status = CoreSystem::CoreStatus::Invincible);

  // A part put on a mount of either robot the way the assembly does it: created, not started.
  engine::Object* Attach(int side, const std::string& mount, const std::string& templateName);

  engine::Object& ModuleObject() const;
  WeaponModule& Module() const;
  template <typename T>
  T& As() const {
    T* typed = dynamic_cast<T*>(&Module());
    EXPECT_NE(typed, nullptr);
    return *typed;
  }

  // Through the side's relay, as the action cards do.
  void SwitchOn();
  void SwitchOff();

  // The energy held at `mp` from now on: no regeneration, and `mp` set again before each frame
  // the rig steps, so every use pays from the same amount.
  void FixEnergy(float mp);
  // Frames with the energy held fixed before each.
  void Step(int frames = 1);
  void StepSeconds(double seconds) { Step(static_cast<int>(seconds / 0.02 + 0.5)); }

  // Objects created since the module was mounted whose name is `name`, alive or awaiting the
  // flush, in creation order.
  std::vector<engine::Object*> Spawned(const std::string& name) const;
  // Every object created since the module was mounted.
  std::vector<engine::Object*> SpawnedAll() const;

  UIRobotInfo& Panel() const;
  // The ammunition label of the module's arm ("" for the back, which has none).
  std::string AmmoShown() const;
  bool EnergyHintShown() const;

  std::string mountName;
  float fixedMp = -1.0f;
  // Frames stepped with the energy fixed in which Player1 paid something: the uses of a module
  // whose count never goes down.
  int payments = 0;
  std::uint64_t firstSpawnId = 0;
};

}  // namespace kestrom::testing
