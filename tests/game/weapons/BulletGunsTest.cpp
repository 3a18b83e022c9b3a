// What sets each bullet gun apart: pellets and spread, two fire points, the side gun, the loop
// sound, and the shield gun's shield.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/EulerAngles.h"
#include "engine/core/Object.h"
#include "engine/motion/Rotation.h"
#include "engine/physics/Collider.h"
#include "engine/present/AudioSource.h"
#include "game/common/ComponentOn.h"
#include "game/common/MessageNames.h"
#include "game/projectiles/Bullet.h"
#include "game/weapons/arm/BulletGuns.h"
#include "tests/game/weapons/WeaponRig.h"

namespace kestrom::testing {
namespace {

// Mounts one gun at a time on Player1 through the rig, steps the world and reads back what the
// guns left behind: bullets in the world, the module's count, the loop sound. The usual order is
// mount, change the module's fields, fix the energy, switch on, step, since a shot can leave in
// the very first step. A step is 0.02 s. The shield tests further down send damage messages to the
// gun's own object and then compare the shield's points with the mass and speed of the robot's
// core.
class BulletGuns : public ::testing::Test, public WeaponRig {};

// An angle difference folded into [-180, 180).
float Folded(float degrees) {
  // The inner fmod keeps the sign of its operand, so 360 is added before the second one: -190
  // gives -10, then 350, then 170. Likewise 350 folds to -10, so an aim near 0 and a pellet near
  // 359 compare as neighbours.
  return std::fmod(std::fmod(degrees + 180.0f, 360.0f) + 360.0f, 360.0f) - 180.0f;
}

TEST_F(BulletGuns, AShotgunShotIsOnePaymentOneRoundAndTenFullPelletsWithinTheSpread) {
  MountModule("ArmShotGun", "LeftArm");
  FixEnergy(50);
  SwitchOn();
  int pellets = 0;
  for (int shot = 0; shot < 8; ++shot) {
    // Taken before the step that fires, as the direction from which the pellets' spread is
    // measured.
    const glm::vec3 aim = engine::QuatToEulerDegrees(Module().firePosition->rotation());
    // Counted afresh for each shot, because earlier pellets may still be in the world. The new
    // ones are read from this index on, which relies on Spawned listing them last.
    const auto before = Spawned("Bullet").size();
    Step(1);
    const auto all = Spawned("Bullet");
    ASSERT_EQ(all.size(), before + 10) << "shot " << shot;
    for (auto i = before; i < all.size(); ++i) {
      const glm::vec3 angles = engine::QuatToEulerDegrees(all[i]->rotation());
      const float pitch = Folded(angles.x - aim.x);
      const float yaw = Folded(angles.y - aim.y);
      // Whole degrees from -20 to 19 around the aim. The extra 0.001 absorbs the rounding of the
      // trip through quaternions.
      EXPECT_GE(pitch, -20.001f);
      EXPECT_LE(pitch, 19.001f) << "the upper bound is never drawn";
      EXPECT_GE(yaw, -20.001f);
      EXPECT_LE(yaw, 19.001f);
      EXPECT_NEAR(pitch, std::round(pitch), 1e-2) << "whole degrees";
      EXPECT_FLOAT_EQ(all[i]->GetComponent<Bullet>()->damage, 1.0f);
      ++pellets;
    }
    EXPECT_EQ(Module().bulletNum, 7 - shot);
    // With the firing step this makes 100 steps, or 2 s, per shot. A shot landing inside the wait
    // would upset the count checked in the next round.
    Step(99);
  }
  EXPECT_EQ(pellets, 80);
  EXPECT_EQ(Module().bulletNum, 0);
}

TEST_F(BulletGuns, KeptAShotgunWithNoPelletsStillPaysAndCounts) {
  MountModule("ArmShotGun", "LeftArm");
  // Set before the first step, so the first shot already has no pellets to spawn. The count still
  // drops from 8 to 7.
  As<ArmShotGun>().bulletNumOnce = 0;
  FixEnergy(50);
  SwitchOn();
  Step(1);
  EXPECT_TRUE(Spawned("Bullet").empty());
  EXPECT_EQ(Module().bulletNum, 7);
}

TEST_F(BulletGuns, KeptAnOddMagazineEndsTheDoubleGunAtMinusOneAndThatIsReported) {
  MountModule("ArmDoubleGun", "LeftArm");
  Module().bulletNumMax = 3;
  // The reload carries the new maximum into the current count, so the gun starts at 3.
  Core(1).CoreReload();
  FixEnergy(50);
  SwitchOn();
  Step(40);
  EXPECT_EQ(Spawned("Bullet").size(), 4u) << "two shots of two bullets";
  // Each shot takes two: 3 to 1, then 1 to -1. One round left is enough to fire, and the count
  // isn't clamped at zero.
  EXPECT_EQ(Module().bulletNum, -1);
  EXPECT_EQ(AmmoShown(), "-1");
}

TEST_F(BulletGuns, TheSideGunFiresAlongItsFirePointWithoutAnEnemyAtTwenty) {
  MountModule("ArmSideGun", "LeftArm");
  Module().enemy = {};
  FixEnergy(50);
  SwitchOn();
  Step(1);
  const auto shots = Spawned("Bullet");
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_FLOAT_EQ(shots[0]->GetComponent<Bullet>()->speed, 20.0f);
  const glm::vec3 along = Module().firePosition->forward();
  // The dot product of two unit vectors is the cosine of the angle between them, so this allows
  // any direction less than 8 degrees off the fire point.
  EXPECT_GT(glm::dot(shots[0]->forward(), along), std::cos(glm::radians(8.0f)));
}

TEST_F(BulletGuns, TheLoopPlaysFromTheFirstShotAndStopsWhenOffEmptyOrShort) {
  MountModule("ArmMachineGun", "LeftArm");
  auto& loop = *ComponentOn<engine::AudioSource>(Module().loopSound);
  FixEnergy(0.1f);
  SwitchOn();
  Step(1);
  EXPECT_FALSE(loop.isPlaying()) << "too little energy: no loop";
  EXPECT_TRUE(EnergyHintShown());
  FixEnergy(50);
  Step(1);
  EXPECT_TRUE(loop.isPlaying()) << "the first shot starts it";
  Step(10);
  EXPECT_TRUE(loop.isPlaying()) << "between shots it plays on";
  SwitchOff();
  Step(1);
  EXPECT_FALSE(loop.isPlaying()) << "off";
  SwitchOn();
  Step(10);
  ASSERT_TRUE(loop.isPlaying());
  FixEnergy(0.1f);
  Step(10);
  EXPECT_FALSE(loop.isPlaying()) << "short";
  FixEnergy(50);
  Step(10);
  ASSERT_TRUE(loop.isPlaying());
  // Written straight into the module, so the loop has to stop on an empty magazine without a last
  // shot being fired.
  Module().bulletNum = 0;
  Step(1);
  EXPECT_FALSE(loop.isPlaying()) << "empty";
}

// Normal status leaves the robot open to damage, so untouched hit points mean something. The robot
// starts overloaded, 10 of mass against a limit of 8, and losing the gun's 3 brings it under the
// limit.
class ShieldGun : public BulletGuns {
 protected:
  void SetUp() override {
    MountModule("ArmShieldGun", "LeftArm", CoreSystem::CoreStatus::Normal);
    Core(1).Ek = 50.0f;
    Core(1).mass = 10.0f;
    Core(1).overload = 8.0f;
    // Works out the overload from the values just written, so it must come after them. Without it
    // the later check that the overload is gone could pass on a stale value.
    Core(1).CheckIfOverload();
  }
  ArmShieldGun& Gun() { return As<ArmShieldGun>(); }
  void Hit(float amount) { world.Send(ModuleObject(), msg::TakeDamage, amount); }
};

TEST_F(ShieldGun, TheShieldTakesTheHitsAndBreaksOnceAndTheGunFiresOn) {
  EXPECT_EQ(ModuleObject().tag(), "Player1") << "its own object takes the side tag";
  Hit(30);
  EXPECT_FLOAT_EQ(Gun().hp, 20.0f);
  EXPECT_FLOAT_EQ(Core(1).mass, 10.0f);
  // The shield starts at 50: 30 leaves 20, and this hit brings it to exactly 0, which is enough to
  // break it.
  Hit(20);
  EXPECT_TRUE(Gun().shieldBroken());
  EXPECT_FLOAT_EQ(Core(1).mass, 7.0f) << "the gun's mass leaves the robot's total";
  EXPECT_FLOAT_EQ(Core(1).massLeft, 3.0f) << "the part mass keeps it";
  // Speed follows from the kinetic energy, v = sqrt(2 * Ek / mass): sqrt(100 / 7) is about 3.78.
  EXPECT_FLOAT_EQ(Core(1).speed, static_cast<float>(std::sqrt(2.0 * 50.0 / 7.0)));
  EXPECT_FLOAT_EQ(Core(1).overloadFix, 1.0f) << "no longer overloaded";
  EXPECT_FALSE(Gun().meshShield->activeSelf());
  for (auto* collider : ModuleObject().GetComponents<engine::Collider>()) {
    EXPECT_FALSE(collider->enabled);
  }
  EXPECT_EQ(Spawned("ParticleEffect_ShieldBreak").size(), 1u);
  FixEnergy(50);
  SwitchOn();
  Step(1);
  EXPECT_EQ(Spawned("Bullet").size(), 1u) << "the gun goes on working";
}

// Mended: messages reach a hidden or disabled shield in this engine, so the break is kept:
// later hits, two in one step too, change nothing, and the mass drops once.
TEST_F(ShieldGun, AfterTheBreakFurtherHitsChangeNothing) {
  Hit(60);
  Hit(60);
  Step(1);
  Hit(5);
  // The first hit takes 50 to -10 and breaks the shield. Had the others counted, this would be
  // -75.
  EXPECT_FLOAT_EQ(Gun().hp, -10.0f);
  EXPECT_FLOAT_EQ(Core(1).mass, 7.0f);
  EXPECT_EQ(Spawned("ParticleEffect_ShieldBreak").size(), 1u);
}

// Mended: a break that would leave the robot no mass keeps its speed instead of dividing by it.
TEST_F(ShieldGun, ABreakLeavingNoMassKeepsTheSpeed) {
  // Exactly the gun's own mass, so the break leaves 0, the divisor in the speed formula.
  Core(1).mass = 3.0f;
  Core(1).speed = 4.0f;
  Hit(50);
  EXPECT_FLOAT_EQ(Core(1).mass, 0.0f);
  EXPECT_FLOAT_EQ(Core(1).speed, 4.0f);
}

TEST_F(ShieldGun, TheOtherSidesBulletStopsOnTheShieldAndOwnBulletsPass) {
  // A Player2 bullet flying at the shield from in front of it.
  const glm::vec3 front = ModuleObject().position() + ModuleObject().forward() * 3.0f;
  engine::Object* shot = resources.Instantiate(
      "Bullet", front, *engine::motion::LookRotation(-ModuleObject().forward()));
  ASSERT_NE(shot, nullptr);
  shot->SetTag("Player2Bullet");
  shot->GetComponent<Bullet>()->damage = 7.0f;
  // Same place, rotation and damage as the other bullet, so the tag alone tells them apart.
  engine::Object* own = resources.Instantiate("Bullet", front, shot->rotation());
  own->SetTag("Player1Bullet");
  own->GetComponent<Bullet>()->damage = 7.0f;
  Step(25);
  // 50 less one bullet's 7. If both had struck, 36 would be left.
  EXPECT_FLOAT_EQ(Gun().hp, 43.0f);
  EXPECT_FLOAT_EQ(Core(1).hp, Core(1).hpMax) << "the robot behind it is untouched";
}

}  // namespace
}  // namespace kestrom::testing
