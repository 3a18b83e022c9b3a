/*
 * Checks how each mortar shell flies, lands and leaves something behind, using the real templates
 * in the headless arena. Launch builds a shell as a launcher does and sets its fields by name
 * through the component's field descriptors, so one table can drive kinds with different classes.
 * Hover builds on it to hold a shell still, which separates the landing rules from the flight.
 * Since a landing destroys the shell, tests keep a handle or a copied position and find the result
 * by template name. What was left is removed between passes, because lookups go by name.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "ProjectileArena.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/motion/Rotation.h"
#include "engine/physics/GravityBody.h"
#include "game/projectiles/Blasts.h"
#include "game/projectiles/Bullet.h"
#include "game/projectiles/MortarShells.h"

namespace kestrom::testing {
namespace {

// The value a field of some component of `object` holds; none when no component has it.
std::optional<float> FloatField(const engine::Object& object, const std::string& field) {
  // Components are tried in their stored order and the first with such a field wins. The
  // descriptor's write gives a JSON value, which is then converted to float.
  for (const auto& c : object.components()) {
    if (const engine::FieldInfo* info = c->info().Field(field)) return info->write(*c).get<float>();
  }
  return std::nullopt;
}

// Relies on a shell object carrying the name of its behaviour class, as in "MortarBullet" on both.
engine::Component& ShellOn(engine::Object& shell) {
  engine::Component* c = shell.GetComponentByName(shell.name());
  EXPECT_NE(c, nullptr) << shell.name();
  return *c;
}

class Shells : public ProjectileArena {
 protected:
  // A shell as a launcher makes one: created at a pose, then its tag and fields set.
  engine::Object& Launch(const std::string& kind, glm::vec3 at, glm::quat rotation, float speed,
                         float value = 7.0f) {
    engine::Object* shell = resources.Instantiate(kind, at, rotation);
    EXPECT_NE(shell, nullptr) << kind;
    shell->SetTag("Player1");
    engine::Component& c = ShellOn(*shell);
    // The payload has a different name from kind to kind, so each name is tried and those the
    // class has are filled. A kind with none of them is launched without a value.
    for (const char* payload : {"damage", "dps", "hp"}) {
      if (const engine::FieldInfo* f = c.info().Field(payload)) f->read(c, value, {});
    }
    // Unlike the payload, speed is expected on every kind passed in, so the descriptor is used
    // without a check.
    c.info().Field("speed")->read(c, speed, {});
    return *shell;
  }
  // A shell that hangs where it is: no pull, no speed.
  engine::Object& Hover(const std::string& kind, glm::vec3 at, glm::quat rotation = {1, 0, 0, 0}) {
    engine::Object& shell = Launch(kind, at, rotation, 0.0f);
    // Done before any frame runs, so the shell never starts to fall. Together with speed 0 it
    // leaves the timeout, the height or a contact to end the flight.
    shell.GetComponent<engine::GravityBody>()->useGravity = false;
    return shell;
  }
};

// One row per shell kind. The tag, value and rotation columns are kept apart because the kinds
// combine them differently.
struct PlacementCase {
  const char* shell;
  const char* field;   // the shell's field naming what it leaves
  const char* leaves;  // template of what it leaves
  float height;        // where it lands when it times out at height 3; below: own height
  bool keepsRotation;
  bool handsOnTag;
  const char* valueField;  // takes the shell's 7; null: nothing is handed on
  bool removedAfterEffectLife;
};

class ShellPlacementTest : public Shells, public ::testing::WithParamInterface<PlacementCase> {};

// Marks rows whose result appears at the shell's own height. No row lands anywhere near -100, and
// the exact comparison works because the same constant is stored in the row.
constexpr float kOwnHeight = -100.0f;

TEST_P(ShellPlacementTest, WhatItLeavesLandsWhereAndAsTheTableSays) {
  const PlacementCase& c = GetParam();
  if (!resources.IsTemplate(c.leaves)) {
    // The mine and roadblock kinds join the data set on their own; until then only the name
    // the shell would place is checked.
    engine::Component& shell = ShellOn(Hover(c.shell, {0, 2, 0}));
    EXPECT_EQ(shell.info().Field(c.field)->write(shell), c.leaves);
    GTEST_SKIP() << c.leaves << " is not in the data set yet";
  }
  // Turned about two axes, so a kept rotation and a reset one cannot be mistaken for each other.
  const glm::quat turned = engine::motion::FromEulerDegrees({20, 30, 0});
  // The template's own tag is read from a throwaway instance far below the arena. It goes with the
  // next frame, before the result is looked up by the same name.
  const std::string ownTag = [&] {
    engine::Object* fresh = resources.Instantiate(c.leaves, {0, -50, 0});
    const std::string tag = fresh ? fresh->tag() : "";
    if (fresh) world.Destroy(*fresh);
    return tag;
  }();
  // Timed out in the air at height 3, and dropped below 0 without touching any floor.
  for (const float from : {3.0f, -0.01f}) {
    SCOPED_TRACE(from);
    engine::Object& shell = Hover(c.shell, {4, from, 5}, turned);
    engine::Component& behaviour = ShellOn(shell);
    // At height 3 the 0.1 s timeout is five 0.02 s frames, and six are run. Below zero the
    // lifetime is 5 s, so the single frame run can end the shell by its height alone.
    behaviour.info().Field("lifeTime")->read(behaviour, from > 0 ? 0.1f : 5.0f, {});
    engine::ObjectHandle handle = shell.handle();
    // A copy, since the shell is gone when the landing height is worked out.
    const glm::vec3 lastPosition = shell.position();
    Frames(from > 0 ? 6 : 1);
    ASSERT_FALSE(handle.valid());
    engine::Object* left = Named(c.leaves);
    ASSERT_NE(left, nullptr) << c.leaves;
    // MortarBullet leaves its fire at 3 and at -0.01 in the two passes, while BackMortarBullet
    // gives 0.5 in both.
    const float height = c.height == kOwnHeight ? lastPosition.y : c.height;
    EXPECT_NEAR(left->position().x, 4.0f, 1e-4f);
    EXPECT_NEAR(left->position().y, height, 1e-4f);
    EXPECT_NEAR(left->position().z, 5.0f, 1e-4f);
    const glm::quat expected = c.keepsRotation ? turned : glm::quat(1, 0, 0, 0);
    // A quaternion and its negative are the same rotation, so a dot product of 1 or -1 is a match.
    EXPECT_NEAR(std::abs(glm::dot(left->rotation(), expected)), 1.0f, 1e-4f);
    EXPECT_EQ(left->tag(), c.handsOnTag ? "Player1" : ownTag);
    if (c.valueField) {
      // The 7 is Launch's default value. An object with no such field yields an empty optional,
      // which also fails here.
      EXPECT_EQ(FloatField(*left, c.valueField), 7.0f);
    }
    EXPECT_EQ(CountNamed(c.leaves), 1);
    engine::ObjectHandle leftHandle = left->handle();
    if (c.removedAfterEffectLife) {
      Seconds(1.55);
      EXPECT_FALSE(leftHandle.valid());
    }
    // The second pass searches by the same name, so nothing from the first may remain. The frame
    // after it carries out the removal.
    if (leftHandle.valid()) world.Destroy(*left);
    Frames(1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ShellPlacementTest,
    ::testing::Values(PlacementCase{"MortarBullet", "explode", "MortarFire", kOwnHeight, false,
                                    false, "dps", false},
                      PlacementCase{"BackMortarBullet", "explode", "RocketExplode", 0.5f, true,
                                    true, "damage", true},
                      PlacementCase{"BulletArmMortarEleMine", "mine", "EleMineBullet", 0.0f, false,
                                    true, "damage", false},
                      PlacementCase{"BulletBackMortarAcid", "acid", "BulletAcid", 0.0f, false, true,
                                    nullptr, false},
                      PlacementCase{"BulletBackMortarMine", "mine", "MineBullet", 0.0f, false, true,
                                    "damage", false},
                      PlacementCase{"BulletBackMortarOil", "oil", "BulletOil", 0.0f, false, false,
                                    "dps", false},
                      PlacementCase{"BulletBackMortarRoadblock", "roadblock", "BulletRoadblock",
                                    0.0f, false, true, "hp", false},
                      PlacementCase{"BulletBackMortarWater", "water", "BulletWater", 0.0f, false,
                                    true, nullptr, false}));

TEST_F(Shells, TheGroundAndTheTimeoutInOneFrameLandOnce) {
  Floor();
  engine::Object& shell = Hover("BulletBackMortarOil", {0, 0.1f, 0});
  // One frame of life, and the shell already touches the slab at height 0. Both reasons to land
  // fall due together, and the extra frames would show a second puddle.
  ShellOn(shell).info().Field("lifeTime")->read(ShellOn(shell), 0.02f, {});
  Frames(3);
  EXPECT_EQ(CountNamed("BulletOil"), 1);
  EXPECT_EQ(CountNamed("BulletBackMortarOil"), 0);
}

TEST_F(Shells, ShotsAndBlastsNeverBringAShellDown) {
  engine::Object& shell = Hover("MortarBullet", {0, 2, 0});
  engine::Object* shot = resources.Instantiate("Bullet", {0, 2, -3});
  shot->SetTag("Player2Bullet");
  shot->GetComponent<Bullet>()->damage = 50.0f;
  Spawn<RocketExplode>("RocketExplode", "Player2", {0, 2, 0.5f}).damage = 50.0f;
  engine::ObjectHandle shotHandle = shot->handle();
  // A direct message of 1000 damage besides the shot and the blast, so the result does not hang on
  // their damage values.
  world.Send(shell, msg::TakeDamage, 1000.0f);
  Seconds(0.5);
  // Proves that the shot really met the shell; without it a miss would pass the test as well.
  EXPECT_FALSE(shotHandle.valid()) << "the shot is spent on it";
  EXPECT_EQ(Named("MortarBullet"), &shell);
  EXPECT_EQ(CountNamed("MortarFire"), 0);
}

// At 45 degrees the range on level ground is v * v / g, so v = sqrt(distance * g) should come down
// at that distance. For 8 units and g = 9.4 that is sqrt(75.2), about 8.67 units per second.
TEST_F(Shells, AFortyFiveDegreeLaunchAtTheRootOfDistanceTimesGravityLandsNearThatDistance) {
  const glm::quat up45 = engine::motion::FromEulerDegrees({-45, 0, 0});
  struct Lob {
    const char* shell;
    const char* leaves;
    float distance;
  };
  for (const Lob& lob :
       {Lob{"MortarBullet", "MortarFire", 8.0f}, Lob{"BulletBackMortarWater", "BulletWater", 15.0f},
        Lob{"BackMortarBullet", "RocketExplode", 12.0f}}) {
    SCOPED_TRACE(lob.shell);
    // The std::string on one side makes this compare the text and not two pointers.
    const float g = lob.shell == std::string("BackMortarBullet") ? 9.8f : 9.4f;
    engine::Object& shell = Launch(lob.shell, {0, 0, 0}, up45, std::sqrt(lob.distance * g));
    EXPECT_FLOAT_EQ(shell.GetComponent<engine::GravityBody>()->gravity, g);
    // Guards the sign of the angle: -45 about x must tilt forward upwards, to a y of about 0.71.
    ASSERT_GT(shell.forward().y, 0.5f);
    // 300 frames are 6 s, well above the longest of these flights at about 1.8 s.
    ASSERT_TRUE(runner.RunUntil([&] { return Named(lob.leaves) != nullptr; }, 300));
    engine::Object* left = Named(lob.leaves);
    // Found landed within three frames of flight past the mark.
    EXPECT_NEAR(left->position().z, lob.distance, 0.6f);
    EXPECT_NEAR(left->position().x, 0.0f, 1e-3f);
    world.Destroy(*left);
    Frames(1);
  }
}

TEST_F(Shells, AShellSpinsItsMeshThreeTurnsASecondAndTheBackMortarShellHasNone) {
  engine::Object& shell = Hover("BulletBackMortarMine", {0, 2, 0});
  engine::Object* mesh = shell.FindChild("Mesh");
  ASSERT_NE(mesh, nullptr);
  Frames(1);
  const glm::quat before = mesh->localRotation();
  Frames(5);  // 0.1 s: 108 degrees about its own left axis
  // Taking the earlier rotation off on the left leaves the turn in the mesh's own axes. Three
  // turns a second for 0.1 s are 3 * 360 * 0.1 = 108 degrees.
  const glm::quat turn = glm::inverse(before) * mesh->localRotation();
  EXPECT_NEAR(glm::degrees(glm::angle(turn)), 108.0f, 0.5f);
  // The absolute value accepts a turn axis pointing either way along x.
  EXPECT_NEAR(std::abs(glm::axis(turn).x), 1.0f, 1e-3f);
  EXPECT_EQ(engine::ComponentRegistry::Instance().Find("BackMortarBullet")->Field("mesh"), nullptr);
}

TEST_F(Shells, AMissingTemplateOrMeshIsLoggedAndTheShellStillLandsOnce) {
  engine::Object& shell = Hover("BulletBackMortarAcid", {0, 2, 0});
  auto& behaviour = *shell.GetComponent<BulletBackMortarAcid>();
  behaviour.leaves = "";
  behaviour.mesh = {};
  behaviour.lifeTime = 0.1f;
  engine::LogCapture log;
  // Twice the 0.1 s lifetime. The shell lives through several frames without its mesh, so the
  // exact count below also shows that the error is not repeated each frame.
  Frames(10);
  EXPECT_EQ(Named("BulletBackMortarAcid"), nullptr);
  EXPECT_EQ(CountNamed("BulletAcid"), 0);
  int errors = 0;
  for (const auto& entry : log.Entries()) errors += entry.level == engine::LogLevel::Error;
  EXPECT_EQ(errors, 2) << "one for the mesh, one for the template";
}

TEST_F(Shells, AShellIsListedAndTheBattleEndClearsIt) {
  engine::Object& shell = Hover("BulletBackMortarRoadblock", {0, 2, 0});
  engine::ObjectHandle handle = shell.handle();
  Frames(1);
  EXPECT_TRUE(registry().Contains(shell));
  registry().ClearBulletList();
  Frames(1);
  EXPECT_FALSE(handle.valid());
  // Being cleared is not a landing: the shell goes and places nothing.
  EXPECT_EQ(CountNamed("BulletRoadblock"), 0);
}

}  // namespace
}  // namespace kestrom::testing
