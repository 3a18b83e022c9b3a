// What sets the launchers and the turret layer apart: the rocket's part status, the volley, the
// cannon's charge, recoil and fire key, the lightning gun's straight launch.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/present/CameraShake.h"
#include "engine/ui/Keyboard.h"
#include "game/common/ComponentOn.h"
#include "game/weapons/back/BackCannon.h"
#include "game/weapons/back/BackMissile.h"
#include "tests/game/weapons/WeaponRig.h"

namespace kestrom::testing {
namespace {

// Follows launchers from payment to projectile, counting steps of 0.02 s to pin down delays. Most
// tests mount a module, fix the energy, switch on and step, then compare the spawned shells with
// the core's energy and the module's count. The cannon has two ways to fire: the switched-on
// cycle, which pays first and launches after a charge, and the fire key, which goes through the
// keyboard service and launches within the same step.
class Launchers : public ::testing::Test, public WeaponRig {
 protected:
  // The keyboard is added to the world on first use and found again afterwards, so a press and its
  // release reach the same one.
  engine::ui::Keyboard& Keys() {
    auto* keys = world.GetService<engine::ui::Keyboard>();
    return keys ? *keys : world.AddService<engine::ui::Keyboard>(world);
  }
  void PressFire() {
    Keys().Press("space");
    Step(1);
    // Released only after the step, so that the step sees the key down and the next call counts as
    // a new press.
    Keys().Release("space");
  }
};

TEST_F(Launchers, TheRocketReportsCoolDownFromTheFrameAfterAShotWhetherOnOrNot) {
  MountModule("ArmRocket", "LeftArm");
  FixEnergy(100);
  SwitchOn();
  Step(1);
  EXPECT_EQ(Core(1).leftArmStatus, CoreSystem::PartStatus::Normal) << "the shot's own frame";
  Step(1);
  EXPECT_EQ(Core(1).leftArmStatus, CoreSystem::PartStatus::CoolDown);
  SwitchOff();
  // Step 250 in all, 249 after the shot, so the last step of the cooldown is still to come.
  Step(248);
  EXPECT_EQ(Core(1).leftArmStatus, CoreSystem::PartStatus::CoolDown);
  Step(1);
  EXPECT_EQ(Core(1).leftArmStatus, CoreSystem::PartStatus::Normal) << "5 s after the shot";
  // Without an enemy it reports nothing.
  Core(1).StatusLeftArmSetCoolDown();
  // The cooldown is over by now, so a module that still reported would put Normal in place of the
  // status set by hand.
  Module().enemy = {};
  Step(5);
  EXPECT_EQ(Core(1).leftArmStatus, CoreSystem::PartStatus::CoolDown);
}

TEST_F(Launchers, AVolleyIsARocketPerFirePointForOnePayment) {
  MountModule("BackMissile", "Back");
  ASSERT_EQ(As<BackMissile>().firePositions.size(), 3u);
  FixEnergy(100);
  SwitchOn();
  Step(1);
  EXPECT_FLOAT_EQ(Core(1).mp, 80);
  EXPECT_EQ(Spawned("BulletRocket").size(), 3u);
  // Three rockets take one from the count, as the magazine counts volleys.
  EXPECT_EQ(Module().bulletNum, 9);
}

TEST_F(Launchers, KeptABatteryWithoutFirePointsStillPaysAndCounts) {
  MountModule("BackMissile", "Back");
  // With no points to launch from there is nothing to spawn, yet the shot goes through: 20 energy
  // and one round are gone.
  As<BackMissile>().firePositions.clear();
  FixEnergy(100);
  SwitchOn();
  Step(1);
  EXPECT_FLOAT_EQ(Core(1).mp, 80);
  EXPECT_TRUE(Spawned("BulletRocket").empty());
  EXPECT_EQ(Module().bulletNum, 9);
}

TEST_F(Launchers, TheCannonFiresItsShellTheChargeAfterPayingEvenIfSwitchedOff) {
  MountModule("BackCannon", "Back");
  FixEnergy(100);
  SwitchOn();
  Step(1);
  SwitchOff();
  EXPECT_FLOAT_EQ(Core(1).mp, 80);
  EXPECT_EQ(Module().bulletNum, 20) << "counted when the shell leaves";
  // Now 48 steps after the payment. The shell comes within the next two, so the charge lasts about
  // 1 s, and switching off doesn't cancel it.
  Step(48);
  EXPECT_TRUE(Spawned("BulletCannon").empty());
  Step(2);
  ASSERT_EQ(Spawned("BulletCannon").size(), 1u);
  EXPECT_EQ(Module().bulletNum, 19);
  // The recoil shrinks with the robot's mass: at a mass of 10 it would be -1. The minus sign
  // pushes against the direction of fire.
  EXPECT_FLOAT_EQ(Core(1).hitBackFix, -10.0f / Core(1).mass) << "recoil on its own robot";
  auto* shake = ComponentOn<engine::CameraShake>(As<BackCannon>().mainCamera);
  ASSERT_NE(shake, nullptr) << "the scene's \"Main Camera\"";
  EXPECT_EQ(shake->activeShakes(), 1u);
}

TEST_F(Launchers, KeyShellsComeAtOncePastEveryTestAndTakeTheCountBelowZero) {
  MountModule("BackCannon", "Back");
  FixEnergy(0);
  Module().bulletNum = 0;
  PressFire();
  EXPECT_EQ(Spawned("BulletCannon").size(), 1u) << "off, no energy, the clock untouched";
  // The key takes a round without asking whether one is left: 0 to -1, then -2 with the second
  // press.
  EXPECT_EQ(Module().bulletNum, -1);
  PressFire();
  EXPECT_EQ(Spawned("BulletCannon").size(), 2u);
  EXPECT_EQ(Module().bulletNum, -2);
  SwitchOn();
  FixEnergy(100);
  Step(5);
  EXPECT_EQ(Spawned("BulletCannon").size(), 2u) << "the switched-on cycle stops below 0";
}

TEST_F(Launchers, KeptTheFireKeyFiresBothRobotsCannonsAndIsAnErrorLineWithoutOne) {
  MountModule("BackCannon", "Back");
  Attach(2, "Back", "BackCannon");
  Step(1);
  PressFire();
  int player1 = 0, player2 = 0;
  for (engine::Object* shell : Spawned("BulletCannon")) {
    // The comparison adds 1 or 0, so shells are counted by the side whose tag they carry.
    player1 += shell->tag() == "Player1";
    player2 += shell->tag() == "Player2";
  }
  EXPECT_EQ(player1, 1);
  EXPECT_EQ(player2, 1);
  Attach(1, "Back", "");
  Attach(2, "Back", "");
  Step(1);
  // Opened only after the cannons are gone, so it holds just the lines that the key press causes.
  engine::LogCapture log;
  PressFire();
  EXPECT_EQ(log.Count("Fire", engine::LogLevel::Error), 2) << "one missing receiver per robot";
}

TEST_F(Launchers, AReplacedCannonsPendingShellNeverFires) {
  MountModule("BackCannon", "Back");
  FixEnergy(100);
  SwitchOn();
  Step(1);
  Attach(1, "Back", "");
  // Longer than the charge of about 50 steps, so a shell still pending would have left by now,
  // with its recoil.
  Step(60);
  EXPECT_TRUE(Spawned("BulletCannon").empty());
  EXPECT_FLOAT_EQ(Core(1).hitBackFix, 0.0f);
}

TEST_F(Launchers, TheLightningGunDoesNotTurnAndItsRocketLeavesAlongTheFirePoint) {
  MountModule("ArmLightningGun", "LeftArm");
  // Puts the enemy well off to one side, so a gun that turned to aim would no longer have the
  // identity rotation.
  Robot(2).SetPosition({8, 0, 10});
  FixEnergy(100);
  SwitchOn();
  Step(1);
  EXPECT_EQ(ModuleObject().localRotation(), glm::quat(1, 0, 0, 0)) << "only the robot turns";
  const auto rockets = Spawned("BulletElectricRocket");
  ASSERT_EQ(rockets.size(), 1u);
  // Less than about 0.8 degrees between the two directions, so there is no room for spread or
  // aiming.
  EXPECT_GT(glm::dot(rockets[0]->forward(), Module().firePosition->forward()), 0.9999f);
}

TEST_F(Launchers, PlacedTurretsAndMinesOutliveTheModulesSwitching) {
  MountModule("BackTurret", "Back");
  FixEnergy(100);
  SwitchOn();
  Step(1);
  // Switched off straight after the placement; the turret must still stand 50 steps later.
  SwitchOff();
  Step(50);
  ASSERT_EQ(Spawned("BulletTurret").size(), 1u);
  EXPECT_EQ(Spawned("BulletTurret")[0]->tag(), "Player1");
}

}  // namespace
}  // namespace kestrom::testing
