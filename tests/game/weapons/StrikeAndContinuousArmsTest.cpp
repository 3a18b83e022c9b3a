// The strike arms (a strike per "OnFire", landing once, then a cooldown shown as part status)
// and the continuous arms (paying by the second while on, hurting by the second or the touch).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/present/Animator.h"
#include "engine/present/ParticleEffect.h"
#include "game/common/ComponentOn.h"
#include "game/projectiles/BulletOil.h"
#include "game/weapons/arm/ContinuousArms.h"
#include "game/weapons/arm/StrikeArms.h"
#include "support/MessageRecorder.h"
#include "tests/game/weapons/WeaponRig.h"

namespace kestrom::testing {
namespace {

// Mounts a strike or continuous arm on robot 1's left arm and moves robot 2 in and out of its
// reach to see when it hurts, pays and cools down. Touch() and Separate() only set a position;
// contact is found in the steps that follow, so each needs a Step after it. Status() reads the
// left arm's field and is meaningful for that mount alone. Energy set with FixEnergy() is put back
// between steps, so a reading shows the latest payment and not a running total.
class MeleeArms : public ::testing::Test, public WeaponRig {
 protected:
  void Arm(const char* name) { MountModule(name, "LeftArm", CoreSystem::CoreStatus::Normal); }
  // Player2 in the left arm's reach, or far off.
  void Touch() { Robot(2).SetPosition({-0.6f, 0, -8.8f}); }
  void Separate() { Robot(2).SetPosition({0, 0, 5}); }
  CoreSystem::PartStatus Status() const { return Core(1).leftArmStatus; }
  engine::Animator& AnimatorAt(const engine::ObjectHandle& reference) const {
    auto* animator = ComponentOn<engine::Animator>(reference);
    EXPECT_NE(animator, nullptr);
    return *animator;
  }
};

TEST_F(MeleeArms, ASpearTouchWithoutAThrustLandsThenCoolsDownTenSecondsThenIsNormal) {
  Arm("ArmSpear");
  auto& spear = As<ArmSpear>();
  // There is no SwitchOn before this: the spear's collider is open from the start, so contact
  // alone lands the blow.
  Touch();
  Step(2);
  EXPECT_FLOAT_EQ(Core(2).hp, Core(2).hpMax - 14);
  EXPECT_TRUE(spear.isInCD);
  EXPECT_EQ(Status(), CoreSystem::PartStatus::CoolDown);
  EXPECT_FALSE(spear.col->enabled) << "closed at the landing";
  Separate();
  // The landing fell within the two steps before, so at most 499 steps, or 9.98 s, of the cooldown
  // have passed here. Three more steps put it beyond 500.
  Step(497);
  EXPECT_EQ(Status(), CoreSystem::PartStatus::CoolDown);
  Step(3);
  EXPECT_EQ(Status(), CoreSystem::PartStatus::Normal);
  EXPECT_TRUE(spear.isReady);
  EXPECT_TRUE(spear.col->enabled) << "open again when ready";
  Touch();
  Step(2);
  EXPECT_FLOAT_EQ(Core(2).hp, Core(2).hpMax - 28);
}

TEST_F(MeleeArms, ASecondOnFireWhileASpearThrustIsUnderWayIsRefused) {
  Arm("ArmSpear");
  auto& spear = As<ArmSpear>();
  FixEnergy(10);
  SwitchOn();
  Step(1);
  EXPECT_TRUE(spear.isInAttack);
  // Refused because the first thrust has touched nothing yet. The twenty steps give a second
  // attack time to start, and the animator still counts one.
  SwitchOn();
  Step(20);
  EXPECT_EQ(AnimatorAt(spear.SpearAnimator).timesStarted("attack_left"), 1);
  EXPECT_TRUE(spear.isInAttack) << "under way until it touches";
  Touch();
  Step(2);
  EXPECT_FALSE(spear.isInAttack);
  EXPECT_EQ(AnimatorAt(spear.SpearAnimator).timesStarted("back_to_idle"), 1);
}

TEST_F(MeleeArms, TheSaberPaysAgainWhileArmedOnceItsFirstCooldownHasRunOut) {
  Arm("ArmLightSaber");
  auto& saber = As<ArmLightSaber>();
  EXPECT_EQ(ModuleObject().tag(), "Player1") << "its own object takes the side tag";
  EXPECT_FALSE(saber.col->enabled);
  EXPECT_FALSE(saber.fx->activeSelf());
  FixEnergy(200);
  SwitchOn();
  // The payment of 80 is made inside the switch-on itself, so it is read without a step. A second
  // payment before the next step would show as 40.
  EXPECT_FLOAT_EQ(Core(1).mp, 120);
  EXPECT_TRUE(saber.col->enabled);
  EXPECT_TRUE(saber.fx->activeSelf());
  SwitchOn();
  EXPECT_FLOAT_EQ(Core(1).mp, 120) << "not ready: armed, before a first landing";
  Touch();
  Step(2);
  EXPECT_FLOAT_EQ(Core(2).hp, Core(2).hpMax - 80);
  EXPECT_EQ(Status(), CoreSystem::PartStatus::CoolDown);
  EXPECT_FALSE(saber.fx->activeSelf());
  Separate();
  StepSeconds(10.04);
  EXPECT_EQ(Status(), CoreSystem::PartStatus::Normal);
  SwitchOn();
  EXPECT_FLOAT_EQ(Core(1).mp, 120);
  // The step puts the energy back to 200, so the 120 read next proves a new payment. Nothing has
  // been hit since the saber was armed again; it stays ready after its first cooldown, which it
  // was not before its first landing.
  Step(1);
  SwitchOn();
  EXPECT_FLOAT_EQ(Core(1).mp, 120) << "armed and paid again";
}

TEST_F(MeleeArms, ASaberWithoutAnEnemyNeverTurnsOrCoolsDown) {
  Arm("ArmLightSaber");
  auto& saber = As<ArmLightSaber>();
  FixEnergy(200);
  SwitchOn();
  Touch();
  Step(2);
  ASSERT_TRUE(saber.isInCD);
  // Cleared after the cooldown has begun. Even 11 s, longer than the usual 10, then neither end it
  // nor turn the arm, so both depend on having an enemy.
  saber.enemy = {};
  const glm::quat facing = ModuleObject().rotation();
  StepSeconds(11);
  EXPECT_TRUE(saber.isInCD);
  EXPECT_EQ(Status(), CoreSystem::PartStatus::CoolDown);
  EXPECT_EQ(ModuleObject().rotation(), facing);
}

TEST_F(MeleeArms, ASawHurtsSevenASecondSwitchedOffAndAFlameSwitchedOffNothing) {
  struct Case {
    const char* name;
    float perSecond;
  };
  for (const Case c : {Case{"ArmSaw", 7}, Case{"ArmFireGun", 0}}) {
    SCOPED_TRACE(c.name);
    Arm(c.name);
    Touch();
    // Fifty steps make 1 s. The saw takes 7 * 0.02 = 0.14 a step, so the tolerance of 0.2 allows
    // for contact starting one step late.
    Step(50);
    // Both passes measure from hpMax, which holds only if mounting the next arm starts Player2 at
    // full health again.
    EXPECT_NEAR(Core(2).hp, Core(2).hpMax - c.perSecond, 0.2f);
    Separate();
    Step(2);
  }
}

TEST_F(MeleeArms, SawAndFlameRunOnlyWhileTheEnergyExceedsOneSecondsCost) {
  for (const char* name : {"ArmSaw", "ArmFireGun"}) {
    SCOPED_TRACE(name);
    Arm(name);
    // Both arms get the same cost of 5, so one pair of energies serves both: 4 lies below a
    // second's cost though far above the 0.1 of a single step, and 6 lies above it and drops to
    // 5.9.
    if (std::string(name) == "ArmSaw") As<ArmSaw>().energyCostPerSec = 5;
    if (std::string(name) == "ArmFireGun") As<ArmFireGun>().energyCostPerSec = 5;
    FixEnergy(4);
    SwitchOn();
    Step(3);
    EXPECT_FLOAT_EQ(Core(1).mp, 4) << "a frame's cost would be far less, yet it does not run";
    EXPECT_TRUE(EnergyHintShown());
    FixEnergy(6);
    Step(1);
    EXPECT_FLOAT_EQ(Core(1).mp, 6 - 5 * 0.02f);
    SwitchOff();
  }
}

TEST_F(MeleeArms, TheFlameHurtsTheOtherSideAndOffersLightToEverythingInIt) {
  Arm("ArmFireGun");
  auto& flame = As<ArmFireGun>();
  FixEnergy(100);
  SwitchOn();
  Step(1);
  ASSERT_TRUE(flame.fireCollider->enabled);
  EXPECT_TRUE(ComponentOn<engine::ParticleEffect>(flame.FireEffect)->isPlaying());
  // An own-side object answering "Light": lit, not hurt.
  engine::Object& probe = world.CreateObject("Probe");
  probe.SetTag("Player1");
  probe.SetPosition({-0.6f, 1.0f, -8.3f});
  probe.AddComponent<engine::SphereCollider>()->radius = 0.2f;
  auto* recorder = probe.AddComponent<MessageRecorder>();
  Touch();
  Step(50);
  // Without this the next check would pass on an empty list, as zero would equal zero. Together
  // they show that the probe was reached and got nothing but "Light", so no damage.
  ASSERT_FALSE(recorder->received.empty());
  EXPECT_EQ(std::count(recorder->received.begin(), recorder->received.end(), "Light"),
            static_cast<long>(recorder->received.size()));
  EXPECT_NEAR(Core(2).hp, Core(2).hpMax - 3, 0.2f);
  // An untagged oil puddle on the floor under the flame catches fire.
  engine::Object* oil = resources.Instantiate("BulletOil", {-0.6f, 0.0f, -8.0f});
  ASSERT_NE(oil, nullptr);
  oil->GetComponent<BulletOil>()->dps = 2;
  Step(50);
  EXPECT_TRUE(oil->GetComponent<BulletOil>()->isBurning);
  // Switching off takes effect at the next step, which closes the collider and stops the effect
  // together.
  SwitchOff();
  Step(1);
  EXPECT_FALSE(flame.fireCollider->enabled);
  EXPECT_FALSE(ComponentOn<engine::ParticleEffect>(flame.FireEffect)->isPlaying());
}

TEST_F(MeleeArms, TheTurkeyStopsAtEnergyOneOrBelowUntilTheNextOnFire) {
  Arm("ArmTurkey");
  auto& turkey = As<ArmTurkey>();
  FixEnergy(1);
  SwitchOn();
  EXPECT_FALSE(turkey.isOnFire) << "refused silently";
  EXPECT_FALSE(EnergyHintShown());
  FixEnergy(1.5f);
  SwitchOn();
  ASSERT_TRUE(turkey.isOnFire);
  Step(10);
  EXPECT_TRUE(turkey.isOnFire);
  // The cost is 1 a second, or 0.02 a step. Ten steps have run, yet only the last one's cost
  // shows, since the energy is put back to 1.5 in between.
  EXPECT_FLOAT_EQ(Core(1).mp, 1.5f - 0.02f);
  // Exactly 1 is not enough, either to start or to go on: the running arm stops within the next
  // step.
  FixEnergy(1);
  Step(1);
  EXPECT_FALSE(turkey.isOnFire);
  Step(1);  // the animator takes the trigger up at its next update
  EXPECT_EQ(AnimatorAt(turkey.TurkeyAnimator).timesStarted("back_left"), 1);
  FixEnergy(50);
  Step(10);
  EXPECT_FALSE(turkey.isOnFire) << "only an OnFire starts it again";
  SwitchOn();
  EXPECT_TRUE(turkey.isOnFire);
  Step(2);
  // The two starts are the firing at 1.5 and this one. The refused firing at 1 started no
  // animation, and neither did the energy coming back.
  EXPECT_EQ(AnimatorAt(turkey.TurkeyAnimator).timesStarted("attack_left"), 2);
}

TEST_F(MeleeArms, ATurkeyTouchingAnEnemyWithoutAReceiverLogsOneLineAndGoesOn) {
  Arm("ArmTurkey");
  engine::LogCapture log;
  engine::Object& post = world.CreateObject("Post");
  post.SetTag("Player2");
  // Placed in the arm's reach with a collider but nothing that takes damage. It is still there
  // when Player2 arrives, so the arm has to hurt the second target with the first in contact.
  post.SetPosition({-0.6f, 1.0f, -9.1f});
  post.AddComponent<engine::SphereCollider>()->radius = 0.2f;
  Step(3);
  EXPECT_EQ(log.Count("", engine::LogLevel::Error), 1);
  Touch();
  Step(3);
  EXPECT_FLOAT_EQ(Core(2).hp, Core(2).hpMax - 10) << "hits on";
}

}  // namespace
}  // namespace kestrom::testing
