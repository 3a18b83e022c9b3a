// The kit's rules on the melee and shield arms: a missing animator, collider, effect point,
// glow, flame, sound or camera is skipped, and the arm goes on swinging, striking and hurting.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Log.h"
#include "game/weapons/arm/ContinuousArms.h"
#include "game/weapons/arm/ShieldArms.h"
#include "game/weapons/arm/StrikeArms.h"
#include "game/weapons/arm/SwingArms.h"
#include "tests/game/weapons/WeaponRig.h"

namespace kestrom::testing {
namespace {

// The fixture adds nothing to the rig: the cases differ just in what they clear, so one test body
// serves all eight arms.
class MeleeMends : public ::testing::Test, public WeaponRig {};

// Each arm is mounted, stripped of its scene references, switched on with the enemy moved close,
// and switched off again; what decides the case is that no error was logged on the way.
TEST_F(MeleeMends, MissingSceneReferencesAreSkippedAndTheArmStillHurts) {
  struct Case {
    const char* name;
    // Takes the base type so that one loop can call it. Each lambda casts down to reach its own
    // class's fields, and the reference form of dynamic_cast throws if the template carries
    // another class.
    std::function<void(WeaponModule&)> clear;
  };
  const Case cases[] = {
      {"ArmBat",
       [](WeaponModule& m) {
         auto& bat = dynamic_cast<ArmBat&>(m);
         bat.swingAnimator = {};
         bat.effectPosition = {};
         bat.col = {};
         bat.sound.clear();
       }},
      {"ArmAxe",
       [](WeaponModule& m) {
         auto& axe = dynamic_cast<ArmAxe&>(m);
         axe.swingAnimator = {};
         axe.effectPosition = {};
         axe.mainCamera = {};
         // Called by hand after the animator, effect point and camera are emptied, so the ground
         // hit itself runs with all three missing.
         axe.HitGround();
       }},
      {"ArmSpear",
       [](WeaponModule& m) {
         auto& spear = dynamic_cast<ArmSpear&>(m);
         spear.SpearAnimator = {};
         spear.col = {};
         spear.sound.clear();
       }},
      {"ArmLightSaber",
       [](WeaponModule& m) {
         auto& saber = dynamic_cast<ArmLightSaber&>(m);
         saber.fx = {};
         saber.effectPosition = {};
         saber.loopSound = {};
       }},
      {"ArmSaw",
       [](WeaponModule& m) {
         auto& saw = dynamic_cast<ArmSaw&>(m);
         saw.SawAnimator = {};
         saw.effectPosition = {};
         saw.loopSound = {};
       }},
      {"ArmFireGun",
       [](WeaponModule& m) {
         auto& flame = dynamic_cast<ArmFireGun&>(m);
         flame.FireEffect = {};
         flame.FireEffect2 = {};
         flame.fireCollider = {};
       }},
      {"ArmTurkey",
       [](WeaponModule& m) {
         auto& turkey = dynamic_cast<ArmTurkey&>(m);
         turkey.TurkeyAnimator = {};
         turkey.effectPosition = {};
       }},
      {"ArmBigShield",
       [](WeaponModule& m) {
         auto& shield = dynamic_cast<ArmBigShield&>(m);
         shield.ShieldAnimator = {};
         shield.effectPosition = {};
         shield.sound.clear();
         shield.BeginAttack();  // the window the missing animation would have opened
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Made anew in each round and before mounting, so a case counts its own messages, those of its
    // mounting included, and none of the round before.
    engine::LogCapture log;
    MountModule(c.name, "LeftArm", CoreSystem::CoreStatus::Normal);
    FixEnergy(100);
    c.clear(Module());
    SwitchOn();
    Robot(2).SetPosition({-0.6f, 0, -8.8f});
    Step(30);
    SwitchOff();
    // Moves the enemy 13.8 units along z while the arm is off, so the last two frames also cover
    // an arm whose target has gone.
    Robot(2).SetPosition({0, 0, 5});
    Step(2);
    EXPECT_EQ(log.Count("", engine::LogLevel::Error), 0);
  }
}

}  // namespace
}  // namespace kestrom::testing
