// The two ray weapons: the flintlock's charge and knock-back, the sniper's shot at once, and
// what a ray hits.
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/present/AudioSource.h"
#include "game/common/ComponentOn.h"
#include "game/weapons/arm/ArmFlintlock.h"
#include "game/weapons/arm/BulletGuns.h"
#include "tests/game/weapons/WeaponRig.h"

namespace kestrom::testing {
namespace {

class Marksman : public ::testing::Test, public WeaponRig {
 protected:
  void Arm(const char* name, const char* mount) {
    MountModule(name, mount, CoreSystem::CoreStatus::Normal);
    FixEnergy(100);
  }
  int SoundsPlayed() const {
    int played = 0;
    for (const auto& source : Module().sound) {
      played += ComponentOn<engine::AudioSource>(source)->playCount();
    }
    return played;
  }
};

TEST_F(Marksman, TheFlintlockShootsOneSecondAfterPayingWhereItsFirePointFacesThen) {
  Arm("ArmFlintlock", "LeftArm");
  SwitchOn();
  Step(1);
  EXPECT_FLOAT_EQ(Core(1).mp, 60);
  EXPECT_EQ(Module().bulletNum, 9);
  EXPECT_NE(Module().firePosition->FindChild("ParticleEffect_FlintlockCharge"), nullptr);
  // The enemy steps aside during the charge; the gun keeps turning after it.
  Robot(2).SetPosition({6, 0, 10});
  Step(48);
  EXPECT_FLOAT_EQ(Core(2).hp, Core(2).hpMax) << "not before the charge is over";
  Step(2);
  EXPECT_FLOAT_EQ(Core(2).hp, Core(2).hpMax - 30);
  EXPECT_LT(Core(2).hitBackFix, 0.0f) << "knocked back";
  EXPECT_EQ(SoundsPlayed(), 1);
  EXPECT_EQ(Spawned("ParticleEffect_RayHit").size(), 1u);
}

TEST_F(Marksman, ThePendingShotRunsThoughSwitchedOffAndIsDroppedWithTheModule) {
  Arm("ArmFlintlock", "LeftArm");
  SwitchOn();
  Step(1);
  SwitchOff();
  Step(50);
  EXPECT_FLOAT_EQ(Core(2).hp, Core(2).hpMax - 30);
  StepSeconds(9.1);
  SwitchOn();
  Step(1);  // the clock ran on while off: it pays at once
  ASSERT_EQ(Module().bulletNum, 8);
  Attach(1, "LeftArm", "");  // replaced during the charge
  Step(60);
  EXPECT_FLOAT_EQ(Core(2).hp, Core(2).hpMax - 30) << "the dropped call never runs";
}

TEST_F(Marksman, TheSniperHitsAtOnceAlongWhereTheRobotFaces) {
  Arm("BackSniper", "Back");
  SwitchOn();
  Step(1);
  EXPECT_FLOAT_EQ(Core(2).hp, Core(2).hpMax - 15);
  EXPECT_FLOAT_EQ(Core(2).hitBackFix, 0.0f) << "no knock-back";
  EXPECT_EQ(SoundsPlayed(), 1);
  EXPECT_EQ(Module().bulletNum, 29);
}

TEST_F(Marksman, AnEnemyShieldTakesTheShotAndTheKnockBackGoesToIt) {
  Arm("ArmFlintlock", "LeftArm");
  // Player2's shield gun on the arm facing Player1, in the ray's way.
  engine::Object* part = Attach(2, "LeftArm", "ArmShieldGun");
  Robot(2).SetPosition({-0.6f, 0, 10});
  Step(1);
  auto* shield = part->GetComponent<ArmShieldGun>();
  ASSERT_NE(shield, nullptr);
  SwitchOn();
  Step(51);
  EXPECT_FLOAT_EQ(shield->hp, 20.0f);
  EXPECT_FLOAT_EQ(Core(2).hp, Core(2).hpMax);
  EXPECT_FLOAT_EQ(Core(2).hitBackFix, 0.0f) << "the shield's object has no knock-back";
}

TEST_F(Marksman, AWallGetsTheEffectsOnlyAndAMissJustSounds) {
  Arm("BackSniper", "Back");
  // The robot turned to face the wall behind it.
  Core(1).isLookEnemy = false;
  Robot(1).SetEulerAngles({0, 180, 0});
  Step(1);
  SwitchOn();
  Step(1);
  EXPECT_EQ(Spawned("ParticleEffect_RayHit").size(), 1u);
  EXPECT_EQ(Spawned("ParticleEffect_MuzzleFlash").size(), 1u);
  EXPECT_FLOAT_EQ(Core(2).hp, Core(2).hpMax);
  // Aimed at the sky, the ray meets nothing: no effect, only the sound.
  Module().firePosition->SetEulerAngles({-90, 0, 0});
  StepSeconds(5.04);
  EXPECT_EQ(Module().bulletNum, 28);
  EXPECT_TRUE(Spawned("ParticleEffect_RayHit").empty()) << "the first is gone, no second";
  EXPECT_TRUE(Spawned("ParticleEffect_MuzzleFlash").empty());
  EXPECT_EQ(SoundsPlayed(), 2);
}

}  // namespace
}  // namespace kestrom::testing
