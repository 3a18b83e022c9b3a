/*
 * Steps a small world with two players and a camera frame by frame and checks the camera's offset,
 * zoom rate and easing. A frame measures the distance between the players at its end, and the next
 * frame turns it into a zoom rate, so the tests need two frames after moving the players.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/battle/MainCamera.h"

namespace kestrom {
namespace {

class MainCameraTest : public ::testing::Test {
 protected:
  MainCameraTest() {
    p1.SetPosition({-1, 0, 0});
    p2.SetPosition({1, 0, 0});
    cameraObject.SetPosition({0, 5, -10});
    camera = cameraObject.AddComponent<MainCamera>();
    camera->player1 = p1.handle();
    camera->player2 = p2.handle();
    camera->guide = guide.handle();
  }
  // Moves the players symmetrically about the origin, so the distance changes while the midpoint
  // stays put.
  void Apart(float d) {
    p1.SetPosition({-d / 2, 0, 0});
    p2.SetPosition({d / 2, 0, 0});
  }

  // Declared before the object references because members are initialised in declaration order and
  // each of them is created from this world.
  engine::World world;
  engine::Object& p1 = world.CreateObject("Player1");
  engine::Object& p2 = world.CreateObject("Player2");
  engine::Object& guide = world.CreateObject("guide");
  engine::Object& cameraObject = world.CreateObject("Main Camera");
  MainCamera* camera = nullptr;
};

TEST_F(MainCameraTest, OffsetIsMeasuredFromTheMidpointAtStart) {
  world.Frame(0.02);
  EXPECT_EQ(camera->offset, glm::vec3(0, 5, -10));
}

struct ZoomCase {
  float apart;
  float previousRate;
  float expectedRate;
};

class ZoomTest : public MainCameraTest, public ::testing::WithParamInterface<ZoomCase> {};

TEST_P(ZoomTest, ZoomFollowsTheDistanceOfThePreviousFrame) {
  const ZoomCase c = GetParam();
  world.Frame(0.02);
  Apart(c.apart);
  world.Frame(0.02);  // measures the distance at its end
  // Written after the measuring frame, so the rule starts from a known rate in the frame that
  // follows.
  camera->cameraRate = c.previousRate;
  world.Frame(0.02);  // applies the rule to that distance
  EXPECT_NEAR(camera->cameraRate, c.expectedRate, 1e-5f);
}

// At 10 apart the rate is (10 - 3) / 15 + 0.5, about 0.967; at 2 and 3 it is 0.5, and at 30 it is
// 1.5. At 18 the previous rate is kept, and 1.234 is used there because none of the other rows
// gives it.
INSTANTIATE_TEST_SUITE_P(Distances, ZoomTest,
                         ::testing::Values(ZoomCase{2.0f, 1.0f, 0.5f}, ZoomCase{3.0f, 1.0f, 0.5f},
                                           ZoomCase{10.0f, 1.0f, 7.0f / 15.0f + 0.5f},
                                           ZoomCase{18.0f, 1.234f, 1.234f},
                                           ZoomCase{30.0f, 1.0f, 1.5f}));

TEST_F(MainCameraTest, EasesTowardTheGuideByFrameTimeTimesSpeed) {
  world.Frame(0.02);
  camera->offset = {0, 0, 0};
  camera->cameraRate = 1.0f;
  cameraObject.SetPosition({10, 0, 0});
  camera->distance = 10.0f;  // keeps the rate from jumping in this frame's step 2
  // The camera covers a quarter of the way from x = 10 to the guide at 0: 10 - 10 * 0.25 = 7.5.
  world.Frame(0.5);
  // Guide at the midpoint (0,0,0); factor 0.5 * 0.5 = 0.25.
  EXPECT_NEAR(cameraObject.position().x, 7.5f, 1e-4f);
  EXPECT_EQ(guide.position(), glm::vec3(0, 0, 0));
}

TEST_F(MainCameraTest, SetupStandsStillWhileZoomAndDistanceFollow) {
  world.Frame(0.02);
  camera->state = MainCamera::CameraState::Setup;
  const glm::vec3 standing = cameraObject.position();
  Apart(30.0f);
  world.Frame(0.02);
  // The first frame measured 30 and this one applies it, which is why the rate reaches 1.5 only
  // now.
  world.Frame(0.02);
  EXPECT_EQ(cameraObject.position(), standing);
  EXPECT_NEAR(camera->distance, 30.0f, 1e-4f);
  EXPECT_EQ(camera->cameraRate, 1.5f);
}

}  // namespace
}  // namespace kestrom
