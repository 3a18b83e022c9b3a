// The module contract on its model, the plain gun, and the kit's rules every module keeps.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/battle/AimPoint.h"
#include "game/battle/AttachmentPointWeapon.h"
#include "game/battle/BuffSystem.h"
#include "game/common/MessageNames.h"
#include "game/weapons/arm/BulletGuns.h"
#include "tests/game/weapons/WeaponRig.h"

namespace kestrom::testing {
namespace {

class ModuleContract : public ::testing::Test, public WeaponRig {
 protected:
  // Counts the bullets that are in the world at this moment, so it equals the shots fired only
  // while none of them has gone yet.
  int Shots() const { return static_cast<int>(Spawned("Bullet").size()); }
};

TEST_F(ModuleContract, AnIntervalBelowAFrameGivesOneUseAFrame) {
  MountModule("ArmGun", "LeftArm");
  // A quarter of the 0.02 second frame. Four intervals fit into each step, yet ten steps must give
  // ten bullets and not forty: what is left over of the frame is not made up for.
  Module().attackRate = 0.005f;
  FixEnergy(100);
  SwitchOn();
  Step(10);
  EXPECT_EQ(Shots(), 10);
}

// The interval of 1 second is 50 frames. The first shot leaves 98; 25 frames before the pause and
// 24 after it make 49, so the count still stands, and the next frame makes 50 and fires.
TEST_F(ModuleContract, SwitchedOffMidIntervalItResumesWhereItStopped) {
  MountModule("ArmGun", "LeftArm");
  FixEnergy(100);
  SwitchOn();
  Step(1);
  ASSERT_EQ(Module().bulletNum, 98);
  Step(25);  // half the interval
  SwitchOff();
  Step(150);  // the clock stands still while off
  SwitchOn();
  Step(24);
  EXPECT_EQ(Module().bulletNum, 98);
  Step(1);
  EXPECT_EQ(Module().bulletNum, 97) << "the second half of the interval, counted only while on";
}

TEST_F(ModuleContract, OffFireWithoutASwitchOnRemovesNoBuff) {
  MountModule("ArmMachineGun", "LeftArm");
  // Buff 2 is also the one this gun gives while firing. The module may take away just what its own
  // switch-on added, so this one has to survive.
  Buffs(1).AddBuff(2);  // the same buff, from elsewhere
  SwitchOff();
  EXPECT_EQ(Buffs(1).buffList.size(), 1u);
}

TEST_F(ModuleContract, AnArmModuleOnTheBackMakesNoSideReport) {
  MountModule("ArmMachineGun", "Back");
  FixEnergy(100);
  SwitchOn();
  Step(3);
  EXPECT_GE(Shots(), 1) << "it still fires";
  EXPECT_TRUE(Buffs(1).buffList.empty()) << "no buff 2 or 9";
  EXPECT_EQ(Core(1).massBack, 0.0f);
  EXPECT_TRUE(Core(1).backIntro.empty());
  EXPECT_EQ(Core(1).backStatus, CoreSystem::PartStatus::Normal);
  // With no energy left a use that comes due is refused. On an arm this gun would then raise the
  // hint; on the back neither arm's hint may light.
  FixEnergy(0);
  Step(10);
  EXPECT_FALSE(Panel().ifLeftLackEnHintIsOn || Panel().ifRightLackEnHintIsOn);
}

TEST_F(ModuleContract, AMountOfNoSideHasNoEnemyAndItsGunNeitherTurnsNorFires) {
  // Has to happen before mounting, since the module works out its side, and from that its enemy,
  // from the mount's tag.
  Robot(1).FindChild("LeftArm")->SetTag("Untagged");
  MountModule("ArmGun", "LeftArm");
  FixEnergy(100);
  const glm::quat before = ModuleObject().rotation();
  SwitchOn();
  Step(5);
  EXPECT_FALSE(Module().enemy.valid());
  EXPECT_EQ(Shots(), 0);
  EXPECT_EQ(ModuleObject().rotation(), before);
}

TEST_F(ModuleContract, EmptyItStillTurnsAndReloadRefillsWithAFreshReport) {
  MountModule("ArmGun", "LeftArm");
  FixEnergy(100);
  // Emptied before it is switched on, so no shot can slip out first. Aiming must not depend on
  // having rounds left.
  Module().bulletNum = 0;
  SwitchOn();
  Robot(2).SetPosition({8, 0, 10});
  Step(3);
  EXPECT_EQ(Shots(), 0);
  // Toward the enemy's body, where its shots are to hit.
  const glm::vec3 toEnemy = glm::normalize(AimPoint(Robot(2)) - ModuleObject().position());
  EXPECT_GT(glm::dot(ModuleObject().forward(), toEnemy), 0.999f);
  Core(1).CoreReload();
  EXPECT_EQ(Module().bulletNum, 99);
  EXPECT_EQ(AmmoShown(), "99");
}

// Mended: a preview mount sends no "SetCore"; such a module writes into no core and pays,
// counts and spawns nothing.
TEST_F(ModuleContract, WithoutACoreNothingIsPaidCountedSpawnedOrWritten) {
  // This left gun just gives the rig a module to work with and is not switched on. The gun under
  // test goes on the right arm.
  MountModule("ArmGun", "LeftArm");
  // Cleared before the part is attached, because the module gets its core from its mount.
  Robot(1).FindChild("RightArm")->GetComponent<AttachmentPointWeapon>()->core = {};
  engine::Object* part = Attach(1, "RightArm", "ArmHandGun");
  FixEnergy(100);
  Step(1);
  auto* gun = part->GetComponent<ArmHandGun>();
  ASSERT_NE(gun, nullptr);
  EXPECT_EQ(gun->Core(), nullptr);
  // Sent to the right mount directly, as the rig's module sits on the left one.
  world.Send(*Robot(1).FindChild("RightArm"), msg::ArmOn);
  Step(5);
  EXPECT_EQ(gun->bulletNum, 99);
  EXPECT_FLOAT_EQ(Core(1).mp, 100);
  EXPECT_EQ(Shots(), 0);
  EXPECT_TRUE(Core(1).rightArmIntro.empty());
  EXPECT_EQ(Core(1).massRight, 0.0f);
}

// Mended: a spawn template or fire point the module cannot use gives one log line at its start
// naming the field, and then no use at all.
TEST_F(ModuleContract, MissingSpawnDataIsOneLineAtStartAndNoUse) {
  // `field` is both the label of the case and the text looked for in the log. `spoil` can be a
  // plain function pointer because the lambdas capture nothing.
  struct Case {
    const char* module;
    const char* field;
    void (*spoil)(WeaponModule&);
  };
  const Case cases[] = {
      {"ArmGun", "\"bullet\" names no template", [](WeaponModule& m) { m.bullet.clear(); }},
      {"ArmGun", "unknown template \"NoSuchBullet\"",
       [](WeaponModule& m) { m.bullet = "NoSuchBullet"; }},
      {"ArmGun", "\"firePosition\" is not set", [](WeaponModule& m) { m.firePosition = {}; }},
      {"ArmDoubleGun", "\"firePosition2\" is not set",
       [](WeaponModule& m) { dynamic_cast<ArmDoubleGun&>(m).firePosition2 = {}; }},
  };
  MountModule("", "LeftArm");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    engine::Object* part = Attach(1, "LeftArm", c.module);
    auto* module = part->GetComponent<WeaponModule>();
    // Spoiled between attaching and the first step, so the module's start already finds the bad
    // value.
    c.spoil(*module);
    engine::LogCapture log;
    FixEnergy(100);
    Step(1);
    EXPECT_EQ(log.Count(c.field, engine::LogLevel::Error), 1);
    const int count = module->bulletNum;
    SwitchOn();
    Step(30);
    EXPECT_EQ(module->bulletNum, count);
    EXPECT_FLOAT_EQ(Core(1).mp, 100);
    // Checked again after 30 frames switched on: the module must not repeat its message each time
    // a use would be due.
    EXPECT_EQ(log.Count(c.field), 1) << "said once";
    // Switched off before the next case replaces the part.
    SwitchOff();
  }
}

TEST_F(ModuleContract, MissingEffectsSoundsAndAnimatorsAreSkipped) {
  MountModule("", "LeftArm");
  for (const char* name : {"ArmGun", "ArmMachineGun", "ArmSideGun"}) {
    SCOPED_TRACE(name);
    engine::Object* part = Attach(1, "LeftArm", name);
    auto* module = part->GetComponent<WeaponModule>();
    module->fireEffect.clear();
    module->sound.clear();
    module->loopSound = {};
    if (auto* side = dynamic_cast<ArmSideGun*>(module)) side->SideGunAnimator = {};
    engine::LogCapture log;
    FixEnergy(100);
    Step(1);
    const int count = module->bulletNum;
    SwitchOn();
    Step(1);
    // A round less after one step means the shot went off without its effect, sound or animator.
    // Each of these three guns takes one round a use.
    EXPECT_EQ(module->bulletNum, count - 1);
    EXPECT_EQ(log.Count("", engine::LogLevel::Warning), 0);
    SwitchOff();
  }
}

}  // namespace
}  // namespace kestrom::testing
