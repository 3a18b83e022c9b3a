#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/assets/SceneManager.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Localization.h"
#include "game/battle/BuffSystem.h"
#include "game/battle/CoreSystem.h"
#include "game/battle/PlayerManager.h"
#include "game/records/DataBase.h"
#include "support/Loadout.h"

namespace kestrom::testing {

// The battle scene of the data set ("Battle": the catalogue, the battle flow, the arena, the
// two robots "Player1" and "Player2" and their panels) in a headless world, with helpers that
// set up a battle the way the battle flow does: reset both cores, mount the parts, wait for
// the recomputation, then let the battle begin.
class BattleArena {
 public:
  BattleArena();

  engine::Object& Robot(int side) const;  // 1 or 2
  CoreSystem& Core(int side) const;
  BuffSystem& Buffs(int side) const;
  PlayerManager& Manager() const;
  DataBase& Catalogue() const;
  // The part mounted last at a mount ("LeftArm", "Body", ...); null when the place is empty.
  engine::Object* Part(int side, const std::string& mount) const;
  // The component of type T on the part at a mount or under it (a weapon module sits on the
  // part's root or one of its children); null when there is none.
  template <typename T>
  T* Module(int side, const std::string& mount) const {
    engine::Object* part = Part(side, mount);
    return part ? part->GetComponentInChildren<T>() : nullptr;
  }

  // Mounts in the assembly's order: right arm, left arm, body, leg, head, back.
  void Assemble(int side, const Loadout& loadout = {});
  // Both cores reset, both robots assembled, and the frames until the recomputation has run.
  void PrepareBattle(const Loadout& one = {}, const Loadout& two = {});
  // What the battle flow does when the count ends.
  void BeginBattle(CoreSystem::CoreStatus status = CoreSystem::CoreStatus::Normal);
  // Switches the weapon at an arm or the back on or off, as an action card does ("ArmOn",
  // "BackOff", ...); a mount that nobody answers fails the test.
  void Switch(int side, const std::string& mount, bool on);
  // Holds a robot's energy at `mp`: the refill stops, so every use shows in the reading.
  void FixEnergy(int side, float mp);

  void Frames(int count) { runner.RunFrames(count); }
  void Seconds(double seconds) { runner.RunSeconds(seconds); }
  // Distance between the two robots on the floor.
  float RobotDistance() const;
  // The live objects of that name (what a weapon spawned: an instance takes its template's
  // name), in creation order.
  std::vector<engine::Object*> Named(std::string_view name) const;

  engine::World world;
  engine::Resources& resources;
  engine::ui::Localization& localization;
  engine::SceneManager& scenes;
  engine::HeadlessRunner runner{world};
};

class ArenaFixture : public ::testing::Test, public BattleArena {};

// For tests that start mid-fight: the battle prepared and begun before each test.
class BegunBattleFixture : public ArenaFixture {
 protected:
  void SetUp() override {
    PrepareBattle();
    BeginBattle();
  }
};

}  // namespace kestrom::testing
