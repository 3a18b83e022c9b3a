#include <gtest/gtest.h>

#include <algorithm>

#include "PhysicsScene.h"

namespace engine::testing {
namespace {

TEST(MoverTest, FallsOntoTheFloorAndStaysThere) {
  PhysicsScene scene;
  scene.Floor();
  Walker& robot = scene.Robot("Player1", {0, 3, 0});
  scene.Frames(100);
  EXPECT_NEAR(robot.object().position().y, 0.0f, 0.02f);
  EXPECT_TRUE(robot.object().GetComponent<CharacterMover>()->isGrounded());
  // Vertical input is not a jump.
  robot.velocity = {0, 20, 0};
  scene.Frames(20);
  EXPECT_NEAR(robot.object().position().y, 0.0f, 0.02f);
}

TEST(MoverTest, SlidesAlongAWallItRunsInto) {
  PhysicsScene scene;
  scene.Floor();
  scene.Box("Wall", {3, 1, 0}, {1, 4, 40}, false);
  Walker& robot = scene.Robot("Player1", {0, 0, 0});
  robot.velocity = {2, 0, 2};  // diagonally into the wall
  scene.Frames(100);           // 2 s
  const glm::vec3 p = robot.object().position();
  EXPECT_NEAR(p.x, 2.0f, 0.02f) << "stops at the wall face minus its radius";
  EXPECT_NEAR(p.z, 4.0f, 0.05f) << "keeps the motion along the wall";
  EXPECT_NEAR(p.y, 0.0f, 0.02f);
}

TEST(MoverTest, IsStoppedByTheOtherRobot) {
  PhysicsScene scene;
  scene.Floor();
  Walker& one = scene.Robot("Player1", {0, 0, 0});
  Walker& two = scene.Robot("Player2", {0, 0, 4});
  one.velocity = {0, 0, 3};
  scene.Frames(100);
  EXPECT_NEAR(one.object().position().z, 3.0f, 0.02f) << "two radii of 0.5 apart";
  EXPECT_NEAR(one.object().position().x, 0.0f, 0.02f);
  EXPECT_NEAR(two.object().position().z, 4.0f, 1e-4f) << "the other robot is not pushed";
}

TEST(MoverTest, SettingTheTransformTeleportsAndTriggersSeeIt) {
  PhysicsScene scene;
  scene.Floor();
  scene.Box("Wall", {3, 1, 0}, {1, 4, 40}, false);
  scene.Probe(scene.Box("Puddle", {10, 0, 0}, {4, 1, 4}, true), "puddle");
  Walker& robot = scene.Robot("Player1", {0, 0, 0});
  scene.Frames(5);
  robot.object().SetPosition({10, 0, 0});  // past the wall, into the puddle
  scene.Frames(1);
  EXPECT_NEAR(robot.object().position().x, 10.0f, 1e-4f);
  EXPECT_NE(std::find(ContactJournal().begin(), ContactJournal().end(), "puddle:enter:Player1"),
            ContactJournal().end());
}

TEST(MoverTest, FastMovesDoNotTunnelThroughThinWalls) {
  PhysicsScene scene;
  scene.Floor();
  scene.Box("Wall", {2, 1, 0}, {0.1f, 4, 40}, false);
  Walker& robot = scene.Robot("Player1", {0, 0, 0});
  robot.velocity = {200, 0, 0};  // 4 units in one frame
  scene.Frames(3);
  EXPECT_LT(robot.object().position().x, 1.96f);
}

}  // namespace
}  // namespace engine::testing
