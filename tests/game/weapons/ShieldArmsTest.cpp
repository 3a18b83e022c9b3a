// The shield arms: hit points from any sender, the one break (mass, speed, overload), the big
// shield's free bash with its window, and bullets stopped on the shield.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/present/Animator.h"
#include "game/common/ComponentOn.h"
#include "game/common/MessageNames.h"
#include "game/common/SideTags.h"
#include "game/projectiles/Bullet.h"
#include "game/weapons/arm/ShieldArms.h"
#include "tests/game/weapons/WeaponRig.h"

namespace kestrom::testing {
namespace {

// Mounts a shield on robot 1's left arm, damages it by message and checks the shield's hit points
// together with what its break does to the robot's mass, speed and overload factor. Hit()
// addresses the shield's own object, so the robot's hit points stay a separate check. The bash
// tests switch the big shield on and use robot 2 as the target. Arm() comes first in each test,
// because the helpers read whatever is mounted at that moment.
class ShieldArms : public ::testing::Test, public WeaponRig {
 protected:
  void Arm(const char* name, CoreSystem::CoreStatus status = CoreSystem::CoreStatus::Normal) {
    MountModule(name, "LeftArm", status);
  }
  ShieldArm& Shield() const { return As<ShieldArm>(); }
  engine::Object& ShieldObject() const { return Shield().object(); }
  void Hit(float amount) {
    world.Send(ShieldObject(), msg::TakeDamage, amount, engine::Required::Yes);
  }
  void Touch() { Robot(2).SetPosition({-0.6f, 0, -8.9f}); }
};

TEST_F(ShieldArms, HitPointsBreakAtZeroOrBelowAndTheSurplusIsLost) {
  struct Case {
    std::vector<float> hits;
    float hp;
    bool broken;
  };
  // The shield starts at 50 and is not clamped at zero: 49.9 leaves 0.1 and it holds, a further 1
  // gives -0.9 and breaks it, and a single 80 gives -30.
  const Case cases[] = {
      {{50}, 0, true}, {{49.9f}, 0.1f, false}, {{49.9f, 1}, -0.9f, true}, {{80}, -30, true}};
  for (const Case& c : cases) {
    Arm("ArmShield");
    for (float hit : c.hits) Hit(hit);
    EXPECT_NEAR(Shield().hp, c.hp, 1e-4) << c.hits.size();
    EXPECT_EQ(Shield().broken(), c.broken);
    EXPECT_EQ(ShieldObject().activeSelf(), !c.broken);
    EXPECT_FLOAT_EQ(Core(1).hp, Core(1).hpMax) << "nothing passes to the robot";
  }
}

TEST_F(ShieldArms, TheBreakLightensTheRobotOnceAndItsSpeedFollowsTheNewMass) {
  Arm("ArmShield");
  CoreSystem& core = Core(1);
  const float mass = core.mass;
  const float ek = core.Ek;
  const float massLeft = core.massLeft;
  ASSERT_FLOAT_EQ(massLeft, 2);
  // Two hits in one step, and a later one: the robot loses the shield's mass once.
  Hit(60);
  // The first 60 has already broken the 50-point shield, so this hit reaches a broken one before
  // any step has passed. Taking the mass off again here would leave mass - 4.
  Hit(60);
  Step(1);
  Hit(60);
  EXPECT_FLOAT_EQ(core.mass, mass - 2);
  // Speed comes from the kinetic energy, v = sqrt(2 * Ek / m). With an Ek of 36 and a mass of 10,
  // the break leaves 8 and sqrt(72 / 8) = 3.
  EXPECT_FLOAT_EQ(core.speed, static_cast<float>(std::sqrt(2.0 * ek / (mass - 2.0))));
  EXPECT_FLOAT_EQ(core.massLeft, massLeft) << "the part masses keep it";
  EXPECT_EQ(Spawned("ParticleEffect_ShieldBreak").size(), 1u);
}

TEST_F(ShieldArms, ARobotAtItsOverloadLimitAfterTheBreakIsNoLongerOverloaded) {
  Arm("ArmShield");
  CoreSystem& core = Core(1);
  // With a mass of 10 the limit becomes 8: 10 is over it and the factor is 0.5. After the break 8
  // equals the limit, which counts as within it. The test makes no second CheckIfOverload call, so
  // the break itself has to renew the factor.
  core.overload = core.mass - 2;  // overloaded by exactly the shield
  core.CheckIfOverload();
  ASSERT_FLOAT_EQ(core.overloadFix, 0.5f);
  Hit(50);
  EXPECT_FLOAT_EQ(core.overloadFix, 1.0f);
}

TEST_F(ShieldArms, ABreakThatLeavesNoMassKeepsTheSpeed) {
  Arm("ArmShield");
  CoreSystem& core = Core(1);
  // Less than the shield's mass of 2, so the break gives 1.5 - 2 = -0.5. The speed formula would
  // then take the root of a negative number, which is why the old speed has to stay.
  core.mass = 1.5f;
  const float speed = core.speed;
  Hit(50);
  EXPECT_FLOAT_EQ(core.mass, -0.5f);
  EXPECT_FLOAT_EQ(core.speed, speed);
}

TEST_F(ShieldArms, ShieldsTakeDamageWhateverTheRobotsStatus) {
  for (const auto status : {CoreSystem::CoreStatus::Invincible, CoreSystem::CoreStatus::NoBattle}) {
    Arm("ArmBigShield", status);
    Hit(30);
    EXPECT_FLOAT_EQ(Shield().hp, 70);
  }
}

TEST_F(ShieldArms, TheOtherSidesBulletStopsOnTheShieldAndTheOwnSidesPasses) {
  Arm("ArmShield");
  EXPECT_EQ(ShieldObject().tag(), "Player1");
  for (const char* tag : {kPlayer2BulletTag, kPlayer1BulletTag}) {
    SCOPED_TRACE(tag);
    const float hp = Shield().hp;
    engine::Object* bullet = resources.Instantiate(
        "Bullet", {-0.8f, 1.0f, -7.0f}, glm::quat(glm::vec3(0, glm::radians(180.0f), 0)));
    ASSERT_NE(bullet, nullptr);
    bullet->SetTag(tag);
    bullet->GetComponent<Bullet>()->damage = 5;
    // The enemy bullet is destroyed on impact, so the raw pointer must not be used after the
    // steps; the handle can still be asked whether the object lives.
    const engine::ObjectHandle shot = bullet->handle();
    Step(25);
    const bool enemy = std::string(tag) == kPlayer2BulletTag;
    EXPECT_FLOAT_EQ(Shield().hp, enemy ? hp - 5 : hp);
    EXPECT_EQ(shot.valid(), !enemy) << "spent on the shield";
    EXPECT_FLOAT_EQ(Core(1).hp, Core(1).hpMax);
    if (shot.valid()) world.Destroy(*shot.get());
    Step(1);
  }
}

TEST_F(ShieldArms, TheBigShieldBashesWithoutEnergyEveryAttackRate) {
  Arm("ArmBigShield");
  FixEnergy(0);
  SwitchOn();
  StepSeconds(20.1);
  auto* animator = ComponentOn<engine::Animator>(Shield().ShieldAnimator);
  ASSERT_NE(animator, nullptr);
  EXPECT_EQ(animator->timesStarted("attack_left"), 3);
  EXPECT_EQ(animator->timesStarted("idle_left"), 1);
  EXPECT_FLOAT_EQ(Core(1).mp, 0);
  EXPECT_FALSE(EnergyHintShown());
}

TEST_F(ShieldArms, ABashHurtsOnceInItsWindowWhileTheEnemyStaysInContact) {
  Arm("ArmBigShield");
  // Contact begins before the shield is switched on, so the bash has to find an enemy already
  // touching it and cannot rely on a new entry.
  Touch();
  Step(5);
  EXPECT_FLOAT_EQ(Core(2).hp, Core(2).hpMax) << "no window, no hit";
  SwitchOn();
  Step(30);
  EXPECT_FLOAT_EQ(Core(2).hp, Core(2).hpMax - 30);
  EXPECT_LT(Core(2).hitBackFix, 0.0f);
  EXPECT_FALSE(As<ArmBigShield>().isAttack) << "closed by the hit";
  EXPECT_EQ(Spawned("ParticleEffect_PlankHit").size(), 1u);
}

}  // namespace
}  // namespace kestrom::testing
