/*
 * Exercises the rotation helpers by turning objects with them and comparing the resulting axes,
 * Euler angles and quaternions with values worked out by hand. Angles are in degrees, forward is
 * +z at zero rotation, and positive yaw turns it toward +x. Quaternions are compared by the
 * absolute value of their dot product, because q and -q are the same rotation and a helper may
 * give either sign.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/motion/Rotation.h"

namespace engine {
namespace {

void ExpectNear(const glm::vec3& a, const glm::vec3& b, float tolerance = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(RotationTest, LookAtPointsForwardAndKeepsTheWorldUpUp) {
  World world;
  Object& robot = world.CreateObject("Player1");
  robot.SetPosition({1, 0, 1});
  motion::LookAt(robot, {4, 2, 5});
  // The expected direction is target minus position: (4,2,5) - (1,0,1) = (3,2,4).
  ExpectNear(robot.forward(), glm::normalize(glm::vec3(3, 2, 4)));
  EXPECT_NEAR(robot.right().y, 0.0f, 1e-5f) << "no roll";
  EXPECT_GT(robot.up().y, 0.0f);
  motion::LookAt(robot, {2, 0, 1});  // +x: a quarter turn of positive yaw
  EXPECT_NEAR(robot.eulerAngles().y, 90.0f, 1e-3f);
}

TEST(RotationTest, DegenerateDirectionsKeepTheCurrentRotation) {
  World world;
  Object& robot = world.CreateObject("Player1");
  robot.SetEulerAngles({0, 30, 0});
  const glm::quat before = robot.rotation();
  // Seen from the origin, the first target gives a zero direction and the other two run straight
  // along the world up axis, which leaves the heading undefined.
  for (const glm::vec3 target : {glm::vec3(0, 0, 0), glm::vec3(0, 5, 0), glm::vec3(0, -3, 0)}) {
    motion::LookAt(robot, target);
    const glm::quat after = robot.rotation();
    EXPECT_FALSE(std::isnan(after.w));
    EXPECT_NEAR(std::abs(glm::dot(before, after)), 1.0f, 1e-6f);
  }
  EXPECT_FALSE(motion::LookRotation({0, 0, 0}).has_value());
}

TEST(RotationTest, EulerDegreesMatchTheObjectConvention) {
  World world;
  Object& o = world.CreateObject("o");
  const glm::vec3 angles(20, 250, 10);
  o.SetEulerAngles(angles);
  const glm::quat q = motion::FromEulerDegrees(angles);
  EXPECT_NEAR(std::abs(glm::dot(q, o.rotation())), 1.0f, 1e-5f);
  // The yaw must come back as 250, not as the equal turn of -110.
  ExpectNear(motion::ToEulerDegrees(q), angles, 1e-3f);
}

TEST(RotationTest, OwnAxisTurnsFollowTheObject) {
  World world;
  Object& mesh = world.CreateObject("mesh");
  mesh.SetEulerAngles({0, 90, 0});  // facing +x
  // A turn about its own right axis (now world -z) tips the forward downward... or up.
  motion::RotateAboutOwnAxis(mesh, {1, 0, 0}, 90.0f);
  ExpectNear(mesh.forward(), {0, -1, 0});
  // Undoes the quarter turn above, so forward returns to +x.
  motion::RotateOwn(mesh, {-90, 0, 0});
  ExpectNear(mesh.forward(), {1, 0, 0});
  ExpectNear(motion::TurnAboutUp({0, 0, 1}, 90.0f), {1, 0, 0});
}

TEST(RotationTest, SlerpTakesTheShortArcAndClamps) {
  const glm::quat a = motion::FromEulerDegrees({0, 10, 0});
  const glm::quat b = motion::FromEulerDegrees({0, 350, 0});
  // From 10 to 350 the short arc is 20 degrees through 0; the long way round would have its middle
  // at 180.
  EXPECT_NEAR(motion::ToEulerDegrees(motion::Slerp(a, b, 0.5f)).y, 0.0f, 1e-3f);
  EXPECT_NEAR(std::abs(glm::dot(motion::Slerp(a, b, 2.0f), b)), 1.0f, 1e-6f);
}

}  // namespace
}  // namespace engine
