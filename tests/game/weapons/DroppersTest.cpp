// The droppers: where and how each puts its object down, and its magazine.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/EulerAngles.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "game/projectiles/BulletOil.h"
#include "game/projectiles/BulletRoadblock.h"
#include "game/weapons/Drops.h"
#include "tests/game/weapons/WeaponRig.h"

namespace kestrom::testing {
namespace {

// Switches droppers on and examines the objects they leave: when they appear, where they lie, how
// they are turned and what they cost. Tests that go through several modules mount an empty slot
// first, then attach each module, step once, raise its fire point and only then switch on. Because
// the raised point is off the floor and tilted, a puddle that copies its height can be told from a
// roadblock put on the ground.
class Droppers : public ::testing::Test, public WeaponRig {
 protected:
  // The fire point raised 3 above the floor and tilted, so height, pitch and roll show.
  engine::Object& RaisedFirePoint() {
    engine::Object& point = *Module().firePosition.get();
    point.SetPosition(point.position() + glm::vec3(0, 3, 0));
    // Three different non-zero angles, so an axis that is dropped or swapped shows up in the
    // comparison.
    point.SetEulerAngles({10, 30, 5});
    return point;
  }
};

TEST(DropYaw, IsAWholeDegreeFromMinus180To179) {
  engine::RandomStream draws;
  // A fixed seed gives the same draws in every run. With 20000 draws over 360 values each comes up
  // about 55 times, so both ends are reached.
  draws.Seed(7);
  int lowest = 0;
  int highest = 0;
  for (int i = 0; i < 20000; ++i) {
    const int yaw = DrawYawDegrees(draws);
    lowest = std::min(lowest, yaw);
    highest = std::max(highest, yaw);
  }
  EXPECT_EQ(lowest, -180) << "-180 comes up";
  EXPECT_EQ(highest, 179) << "180 never does";
}

TEST_F(Droppers, AnAcidDropperDropsTenFiveSecondsApartThenReloadGivesTenMore) {
  MountModule("ArmAcid", "LeftArm");
  FixEnergy(100);
  SwitchOn();
  Step(1);
  EXPECT_EQ(Spawned("BulletAcid").size(), 1u) << "at once";
  Step(249);
  EXPECT_EQ(Spawned("BulletAcid").size(), 1u);
  // Step 251, which is 250 steps of 0.02 s after the first drop.
  Step(1);
  EXPECT_EQ(Spawned("BulletAcid").size(), 2u) << "5 s later";
  // Ten drops span nine gaps of 5 s, 45 s in all, so the magazine runs out well within this time.
  StepSeconds(60);
  EXPECT_EQ(Module().bulletNum, 0);
  EXPECT_EQ(AmmoShown(), "0");
  Core(1).CoreReload();
  EXPECT_EQ(AmmoShown(), "10");
  Step(1);
  EXPECT_EQ(Module().bulletNum, 9) << "its clock ran on: the next drop at once";
}

TEST_F(Droppers, APuddleLiesAtTheFirePointItselfTurnedOnlyAboutTheVertical) {
  MountModule("", "LeftArm");
  for (const char* name : {"ArmAcid", "ArmOil", "ArmWater"}) {
    SCOPED_TRACE(name);
    Attach(1, "LeftArm", name);
    FixEnergy(100);
    Step(1);
    const engine::Object& point = RaisedFirePoint();
    // Marks where new objects begin: SpawnedAll then leaves out the module itself and the puddles
    // of earlier rounds. It has to be set after the attach and before the switch.
    firstSpawnId = world.objects().back()->creationId() + 1;
    SwitchOn();
    Step(1);
    const auto dropped = SpawnedAll();
    ASSERT_FALSE(dropped.empty());
    const engine::Object& puddle = *dropped.front();
    EXPECT_LT(glm::distance(puddle.position(), point.position()), 1e-4f) << "height included";
    const glm::vec3 drawn = engine::QuatToEulerDegrees(puddle.rotation());
    const glm::vec3 own = engine::QuatToEulerDegrees(point.rotation());
    EXPECT_NEAR(drawn.x, own.x, 1e-3f) << "pitch kept";
    EXPECT_NEAR(drawn.z, own.z, 1e-3f) << "roll kept";
    // std::remainder measures to the nearest whole number on either side, so 36.9995 gives
    // -0.0005, where fmod would give 0.9995 and fail.
    EXPECT_NEAR(std::remainder(drawn.y - own.y, 1.0f), 0.0f, 1e-3f) << "whole degrees of yaw";
    // The next module is then attached to a slot that is off, and drops nothing before its fire
    // point is raised.
    SwitchOff();
  }
}

TEST_F(Droppers, RoadblocksGoOnTheFloorInTheFirePointsOwnRotation) {
  MountModule("", "LeftArm");
  for (const char* mount : {"LeftArm", "Back"}) {
    SCOPED_TRACE(mount);
    // Module() and the switches act on the mount named here, so it must change before the attach
    // and the calls that follow.
    mountName = mount;
    Attach(1, mount, mountName == "Back" ? "BackOilRoadblock" : "ArmRoadblock");
    FixEnergy(100);
    Step(1);
    const engine::Object& point = RaisedFirePoint();
    firstSpawnId = world.objects().back()->creationId() + 1;
    SwitchOn();
    Step(1);
    const auto blocks = Spawned("BulletRoadblock");
    ASSERT_EQ(blocks.size(), 1u);
    const glm::vec3 at = blocks[0]->position();
    EXPECT_FLOAT_EQ(at.y, 0.0f);
    EXPECT_FLOAT_EQ(at.x, point.position().x);
    EXPECT_FLOAT_EQ(at.z, point.position().z);
    // The rotation that leads from the fire point to the block. Its w is the cosine of half the
    // angle, near 1 for no turn; the absolute value is needed because q and -q are the same
    // rotation.
    const glm::quat between = blocks[0]->rotation() * glm::inverse(point.rotation());
    EXPECT_NEAR(std::abs(between.w), 1.0f, 1e-4f) << "no yaw of its own";
    SwitchOff();
  }
}

TEST_F(Droppers, TheBackLayerLaysTenPairsForOnePaymentEach) {
  MountModule("BackOilRoadblock", "Back");
  FixEnergy(100);
  SwitchOn();
  Step(1);
  // 100 less 20. The roadblock and the oil leave together and share that one price.
  EXPECT_FLOAT_EQ(Core(1).mp, 80) << "one payment for the pair";
  const auto blocks = Spawned("BulletRoadblock");
  const auto oils = Spawned("BulletOil");
  ASSERT_EQ(blocks.size(), 1u);
  ASSERT_EQ(oils.size(), 1u);
  EXPECT_EQ(blocks[0]->tag(), "Player1");
  EXPECT_FLOAT_EQ(blocks[0]->GetComponent<BulletRoadblock>()->hp, 10);
  EXPECT_EQ(oils[0]->tag(), "Untagged") << "the oil keeps its template's tag";
  EXPECT_FLOAT_EQ(oils[0]->GetComponent<BulletOil>()->dps, 3);
  EXPECT_FLOAT_EQ(oils[0]->position().x, blocks[0]->position().x);
  EXPECT_FLOAT_EQ(oils[0]->position().y, 0.0f);
  EXPECT_FLOAT_EQ(oils[0]->position().z, blocks[0]->position().z);
  StepSeconds(60);
  EXPECT_EQ(Module().bulletNum, 0);
  EXPECT_EQ(payments, 10) << "ten pairs, then silent";
}

TEST_F(Droppers, AFreeRoadblockStillNeedsEnergyAboveZeroAndGivesNoHint) {
  MountModule("ArmRoadblock", "LeftArm");
  FixEnergy(0);
  SwitchOn();
  StepSeconds(6);
  // The energy must exceed the cost, not just equal it: 0 > 0 fails, while the 0.5 given below
  // passes.
  EXPECT_TRUE(Spawned("BulletRoadblock").empty()) << "mp 0 is not above the cost of 0";
  EXPECT_FALSE(EnergyHintShown());
  FixEnergy(0.5f);
  Step(1);
  EXPECT_EQ(Spawned("BulletRoadblock").size(), 1u);
}

}  // namespace
}  // namespace kestrom::testing
