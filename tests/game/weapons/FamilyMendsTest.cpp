// The kit's rules on one class of each later family: without a core nothing happens, and a
// spawn template or fire point it cannot use is said once and stops its use.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/battle/AttachmentPointWeapon.h"
#include "game/common/MessageNames.h"
#include "tests/game/weapons/WeaponRig.h"

namespace kestrom::testing {
namespace {

class FamilyMends : public ::testing::Test, public WeaponRig {};

// Mended: a preview mount sends no "SetCore"; such a module writes into no core and pays,
// counts, places and spawns nothing.
TEST_F(FamilyMends, WithoutACoreNothingIsPaidPlacedOrWritten) {
  struct Case {
    const char* module;
    const char* mount;
  };
  const Case cases[] = {
      {"ArmHeal", "RightArm"},  {"ArmAcid", "RightArm"},  {"BackLaser", "Back"},
      {"BackSideFire", "Back"}, {"BackPanField", "Back"},
  };
  MountModule("", "LeftArm");
  FixEnergy(100);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.module);
    engine::Object* mount = Robot(1).FindChild(c.mount);
    mount->GetComponent<AttachmentPointWeapon>()->core = {};
    engine::Object* part = Attach(1, c.mount, c.module);
    firstSpawnId = world.objects().back()->creationId() + 1;
    Step(1);
    auto* module = part->GetComponentInChildren<WeaponModule>();
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(module->Core(), nullptr);
    const int count = module->bulletNum;
    const bool back = std::string(c.mount) == "Back";
    world.Send(*mount, back ? msg::BackOn : msg::ArmOn);
    Step(5);
    EXPECT_EQ(module->bulletNum, count);
    EXPECT_EQ(payments, 0) << "nothing paid";
    EXPECT_TRUE(SpawnedAll().empty());
    EXPECT_TRUE((back ? Core(1).backIntro : Core(1).rightArmIntro).empty());
    EXPECT_EQ(back ? Core(1).massBack : Core(1).massRight, 0.0f);
    world.Send(*mount, back ? msg::BackOff : msg::ArmOff);
  }
}

// Mended: a spawn template or fire point the module cannot use gives one log line at its start
// naming the field, and then no use at all.
TEST_F(FamilyMends, MissingSpawnDataIsOneLineAtStartAndNoUse) {
  struct Case {
    const char* module;
    const char* mount;
    const char* said;
    void (*spoil)(WeaponModule&);
  };
  const Case cases[] = {
      {"ArmAcid", "LeftArm", "\"bulletAcid\" names no template",
       [](WeaponModule& m) { m.bullet.clear(); }},
      {"ArmWater", "LeftArm", "\"bulletWater\" names the unknown template \"NoSuchPuddle\"",
       [](WeaponModule& m) { m.bullet = "NoSuchPuddle"; }},
      {"ArmOil", "LeftArm", "\"firePosition\" is not set",
       [](WeaponModule& m) { m.firePosition = {}; }},
  };
  MountModule("", "LeftArm");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.said);
    mountName = c.mount;
    engine::Object* part = Attach(1, c.mount, c.module);
    auto* module = part->GetComponent<WeaponModule>();
    c.spoil(*module);
    engine::LogCapture log;
    FixEnergy(100);
    Step(1);
    EXPECT_EQ(log.Count(c.said, engine::LogLevel::Error), 1);
    const int count = module->bulletNum;
    firstSpawnId = world.objects().back()->creationId() + 1;
    SwitchOn();
    Step(30);
    EXPECT_EQ(module->bulletNum, count);
    EXPECT_EQ(payments, 0) << "nothing paid";
    EXPECT_TRUE(SpawnedAll().empty());
    EXPECT_EQ(log.Count(c.said), 1) << "said once";
    SwitchOff();
  }
}

}  // namespace
}  // namespace kestrom::testing
