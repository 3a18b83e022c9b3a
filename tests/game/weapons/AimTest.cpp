// Aimed weapons against a standing enemy at the distance a battle starts from: shots fired from
// arm or back height must reach the body, not the floor in front of it.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Object.h"
#include "tests/game/weapons/WeaponRig.h"

namespace kestrom::testing {
namespace {

struct AimedKind {
  const char* module;
  const char* mount;
  double seconds;  // long enough for a few uses
};

class Aim : public ::testing::TestWithParam<AimedKind>, public WeaponRig {};

TEST_P(Aim, AStandingRobotHurtsAStandingEnemyAtTheStartDistance) {
  const AimedKind& kind = GetParam();
  MountModule(kind.module, kind.mount, CoreSystem::CoreStatus::Normal);
  ASSERT_NEAR(RobotDistance(), 20.0f, 0.01f) << "the robots stand where a battle starts them";
  FixEnergy(1000);
  SwitchOn();
  StepSeconds(kind.seconds);
  EXPECT_LT(Core(2).hp, Core(2).hpMax) << kind.module << " never reached the enemy";
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, Aim,
    ::testing::Values(AimedKind{"ArmGun", "RightArm", 3}, AimedKind{"ArmHandGun", "RightArm", 3},
                      AimedKind{"ArmMachineGun", "LeftArm", 3},
                      AimedKind{"ArmMagicGun", "RightArm", 4}, AimedKind{"ArmRPG", "RightArm", 30},
                      AimedKind{"ArmRocket", "LeftArm", 4},
                      AimedKind{"ArmFlintlock", "RightArm", 3}, AimedKind{"BackCannon", "Back", 15},
                      AimedKind{"BackMissile", "Back", 5}, AimedKind{"BackMiniGun", "Back", 3},
                      AimedKind{"BackSniper", "Back", 3}, AimedKind{"BackLaser", "Back", 3},
                      AimedKind{"BackTurret", "Back", 30}),
    [](const auto& info) { return std::string(info.param.module); });

}  // namespace
}  // namespace kestrom::testing
