// The mortars: the launch speed, who turns, the shells they lob and where those come down.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Object.h"
#include "engine/present/AudioSource.h"
#include "engine/present/CameraShake.h"
#include "game/common/ComponentOn.h"
#include "game/projectiles/MortarShells.h"
#include "game/weapons/MortarLauncher.h"
#include "tests/game/weapons/WeaponRig.h"

namespace kestrom::testing {
namespace {

// Joins the gtest fixture to the rig, so each TEST_F starts with a rig of its own and no mounted
// module carries over between tests.
class Mortars : public ::testing::Test, public WeaponRig {};

// The speed is sqrt(distance * constant): 10 units at 9.4 give sqrt(94) = 9.69536. Equal points
// must give 0. The last case drops 3 and runs 4, so its distance is 5; measuring on the ground
// alone would give sqrt(4 * 9.4), about 6.13 instead of 6.86.
TEST(MortarLaunchSpeed, IsTheRootOfTheThreeDimensionalDistanceTimesTheConstant) {
  struct Case {
    glm::vec3 from;
    glm::vec3 to;
    double constant;
    float speed;
  };
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 10}, 9.4, 9.69536f},
      {{0, 0, 0}, {0, 0, 10}, 9.8, 9.89949f},
      {{1, 2, 3}, {1, 2, 3}, 9.4, 0.0f},
      {{0, 3, 0}, {4, 0, 0}, 9.4, static_cast<float>(std::sqrt(5 * 9.4))},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(MortarLauncher::LaunchSpeed(c.from, c.to, c.constant), c.speed, 1e-4f);
  }
}

TEST_F(Mortars, TheShellLeavesWithItsSpeedAndPayloadSetBeforeItsFirstFrame) {
  MountModule("ArmMortar", "LeftArm");
  FixEnergy(100);
  SwitchOn();
  Step(1);
  const auto shells = Spawned("MortarBullet");
  // A fatal check, because shells[0] is read next and would be out of bounds on an empty list.
  ASSERT_EQ(shells.size(), 1u);
  const auto* shell = shells[0]->GetComponent<MortarBullet>();
  ASSERT_NE(shell, nullptr);
  // The expected speed is worked out after the step, so it matches only while launcher and enemy
  // still stand where they stood at launch.
  EXPECT_FLOAT_EQ(shell->speed,
                  MortarLauncher::LaunchSpeed(ModuleObject().position(), Robot(2).position(), 9.4));
  EXPECT_FLOAT_EQ(shell->damage, 2);
  EXPECT_EQ(Spawned("ParticleEffect_MuzzleFlash").size(), 1u);
}

TEST_F(Mortars, AllButTheBackMortarFollowTheEnemySwitchedOnOrOff) {
  for (const char* name : {"ArmMortar", "BackMortarAcid", "BackMortar"}) {
    SCOPED_TRACE(name);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // It picks the mount alone: BackMortarAcid sits on the back too, yet is expected to turn.
    const bool back = std::string(name).rfind("Back", 0) == 0;
    MountModule(name, back ? "Back" : "LeftArm");
    const glm::quat before = ModuleObject().localRotation();
    // Off to the side by about 39 degrees from the robot's line to (0, 0, 10), so a launcher that
    // stays still can't pass as one that follows.
    Robot(2).SetPosition({8, 0, 10});
    Step(2);
    const glm::vec3 toEnemy = glm::normalize(Robot(2).position() - ModuleObject().position());
    if (std::string(name) == "BackMortar") {
      EXPECT_EQ(ModuleObject().localRotation(), before) << "it never turns on its robot";
    } else {
      // A dot product of 0.9999 allows about 0.8 degrees of error.
      EXPECT_GT(glm::dot(ModuleObject().forward(), toEnemy), 0.9999f) << "pitched as well";
    }
    // Puts the enemy back, so the next launcher is mounted with it straight ahead again.
    Robot(2).SetPosition({0, 0, 10});
  }
}

TEST_F(Mortars, TheBackMortarSoundsAndShakesAndItsShellsComeDownNearTheEnemy) {
  MountModule("BackMortar", "Back");
  FixEnergy(100);
  SwitchOn();
  Step(1);
  int played = 0;
  // Summed over the sources, so the test doesn't depend on which one plays.
  for (const auto& source : Module().sound) {
    played += ComponentOn<engine::AudioSource>(source)->playCount();
  }
  EXPECT_EQ(played, 1);
  auto* shake = ComponentOn<engine::CameraShake>(As<MortarLauncher>().mainCamera);
  ASSERT_NE(shake, nullptr) << "the scene's \"Main Camera\"";
  EXPECT_EQ(shake->activeShakes(), 1u);
  SwitchOff();
  // Where the blast of the first shell goes off.
  for (int frame = 0; frame < 250 && Spawned("RocketExplode").empty(); ++frame) Step(1);
  // The wait also ends after 250 frames with nothing found, hence the check before indexing.
  const auto blasts = Spawned("RocketExplode");
  ASSERT_FALSE(blasts.empty()) << "the shell came down";
  const glm::vec3 at = blasts[0]->position();
  // Only x and z count; the height of the blast is ignored.
  EXPECT_LT(glm::distance(glm::vec2(at.x, at.z), glm::vec2(0, 10)), 2.5f)
      << "near the enemy at (0, 10), landed at " << at.x << ", " << at.z;
}

// From the start distance, with the enemy standing still: the first shell's fire comes down
// near it and burns it at the shell's `damage` a second.
TEST_F(Mortars, TheArmMortarsFireComesDownNearTheEnemyAndBurnsIt) {
  MountModule("ArmMortar", "LeftArm", CoreSystem::CoreStatus::Normal);
  FixEnergy(100);
  SwitchOn();
  Step(1);
  // On for a single step, since fire from later shells could add to the loss measured below.
  SwitchOff();
  for (int frame = 0; frame < 250 && Spawned("MortarFire").empty(); ++frame) Step(1);
  const auto fires = Spawned("MortarFire");
  ASSERT_FALSE(fires.empty()) << "the shell came down";
  const glm::vec3 at = fires[0]->position();
  EXPECT_LT(glm::distance(glm::vec2(at.x, at.z), glm::vec2(0, 10)), 2.5f)
      << "near the enemy at (0, 10), landed at " << at.x << ", " << at.z;
  // Read once the fire exists, so damage taken before that is left out: 2 a second for one second
  // is 2, give or take a frame's share.
  const float before = Core(2).hp;
  StepSeconds(1.0);
  EXPECT_NEAR(before - Core(2).hp, 2.0f, 0.05f) << "one second in the fire";
}

}  // namespace
}  // namespace kestrom::testing
