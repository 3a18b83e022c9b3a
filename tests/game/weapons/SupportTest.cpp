// The modules that help their own robot: the heal arm's magazine and effect, the ammunition
// module's clock and refill, the buffers' single buff.
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "game/projectiles/BulletShieldField.h"
#include "game/weapons/arm/ArmHeal.h"
#include "tests/game/weapons/WeaponRig.h"

namespace kestrom::testing {
namespace {

// Mounts a helping module on robot 1, switches it on and counts its effects over long stretches of
// stepped time. Payments and magazine counts tell how often it acted, while hit points, buffs and
// placed walls tell what each act did. The fixture adds nothing to the rig, so the tests share no
// state beyond what they mount themselves. Intervals are checked from both sides, with one reading
// just before the time is up and one at it.
class Support : public ::testing::Test, public WeaponRig {};

TEST_F(Support, TheHealArmHealsThreeTimesCappedThenIdlesUntilABackAmmoRefillsIt) {
  MountModule("ArmHeal", "LeftArm");
  FixEnergy(1000);
  const float hpMax = Core(1).hpMax;
  // Three heals of 40 would give 120, so a gap of 100 runs 100, 60, 20 and then 0, with the last
  // heal cut to 20.
  Core(1).hp = hpMax - 100;
  SwitchOn();
  Step(1);
  EXPECT_FLOAT_EQ(Core(1).hp, hpMax - 60);
  EXPECT_FLOAT_EQ(Core(1).mp, 920);
  EXPECT_EQ(AmmoShown(), "2");
  const auto effects = Spawned("ParticleEffect_Heal");
  ASSERT_EQ(effects.size(), 1u);
  EXPECT_EQ(effects[0]->position(), Robot(1).position());
  StepSeconds(1.6);
  EXPECT_TRUE(Spawned("ParticleEffect_Heal").empty()) << "gone after 1.5 s";
  StepSeconds(8.4);
  EXPECT_FLOAT_EQ(Core(1).hp, hpMax - 20) << "10 s after the first";
  StepSeconds(10);
  EXPECT_FLOAT_EQ(Core(1).hp, hpMax) << "not beyond the maximum";
  EXPECT_EQ(AmmoShown(), "0");
  Core(1).hp = hpMax - 50;
  StepSeconds(20);
  EXPECT_FLOAT_EQ(Core(1).hp, hpMax - 50) << "empty: idle though switched on";
  // A back ammunition module on the same robot sends "Reload" to both arms.
  Attach(1, "Back", "BackAmmo");
  Step(1);
  Switch(1, "Back", true);
  Step(2);
  // The arm was left switched on and its interval is long over, so it heals as soon as it is
  // refilled: the gap goes from 50 to 10 and one of the three charges is spent.
  EXPECT_FLOAT_EQ(Core(1).hp, hpMax - 10);
  EXPECT_EQ(AmmoShown(), "2");
}

TEST_F(Support, TheHealDescriptionCountsTheMagazineAsTheTemplateSetsIt) {
  MountModule("", "LeftArm");
  engine::Object* part = Attach(1, "LeftArm", "ArmHeal");
  auto* heal = part->GetComponent<ArmHeal>();
  ASSERT_NE(heal, nullptr);
  // Set before the first step, which writes the description and then fills the magazine. The text
  // therefore shows this 1 while the count ends at 3.
  heal->bulletNum = 1;
  Step(1);
  EXPECT_EQ(heal->intro, localization.Format("Arm_Des_Heal", {40.0f, 2.0f, 80.0f, 10.0f, 1}));
  EXPECT_EQ(heal->bulletNum, 3);
  EXPECT_EQ(AmmoShown(), "3");
}

TEST_F(Support, TheAmmunitionModulesClockStandsWhileItIsOff) {
  MountModule("BackAmmo", "Back");
  FixEnergy(1000);
  SwitchOn();
  Step(1);
  ASSERT_EQ(payments, 1);
  Step(200);  // 4 s of the 10
  SwitchOff();
  StepSeconds(30);
  SwitchOn();
  // 200 steps before the pause and 295 after it make 495, or 9.9 s; five more complete the 10. The
  // 30 s spent off count for nothing.
  Step(295);
  EXPECT_EQ(payments, 1) << "9.9 s counted while on";
  Step(5);
  EXPECT_EQ(payments, 2) << "the rest of the interval, then the refill";
}

TEST_F(Support, ABackHealWhileItsBuffLastsPaysAndAddsNothing) {
  MountModule("BackHeal", "Back");
  Module().attackRate = 2;  // shorter than the heal buff's 4 s
  FixEnergy(1000);
  SwitchOn();
  Step(1);
  ASSERT_EQ(Buffs(1).buffList.size(), 1u);
  Step(100);
  EXPECT_EQ(payments, 2);
  EXPECT_FLOAT_EQ(Core(1).mp, 950);
  ASSERT_EQ(Buffs(1).buffList.size(), 1u);
  // Half of the buff's 4 s have passed. A buff added or restarted by the second payment would
  // stand at one end of its time, not near the middle.
  EXPECT_NEAR(Buffs(1).buffList[0]._currentTime, 2.0f, 0.03f) << "still the first buff";
}

TEST_F(Support, TheShieldWallLayerPlacesElevenSideTaggedWallsOfEightyTenSecondsApart) {
  MountModule("BackShieldField", "Back");
  FixEnergy(100);
  const engine::Object& point = *Module().firePosition.get();
  SwitchOn();
  Step(1);
  const auto walls = Spawned("BulletShieldField");
  ASSERT_EQ(walls.size(), 1u) << "at once";
  EXPECT_EQ(walls[0]->tag(), "Player1");
  EXPECT_FLOAT_EQ(walls[0]->GetComponent<BulletShieldField>()->hp, 80);
  EXPECT_LT(glm::distance(walls[0]->position(), point.position()), 1e-4f);
  Step(499);
  EXPECT_EQ(payments, 1) << "not before 10 s";
  Step(1);
  EXPECT_EQ(payments, 2);
  StepSeconds(200);
  EXPECT_EQ(payments, 11) << "a count of 10 gives 11 walls";
  // Counts 10 down to 0 each still give a wall, which makes eleven, and -1 stops the module.
  EXPECT_EQ(Module().bulletNum, -1);
}

}  // namespace
}  // namespace kestrom::testing
