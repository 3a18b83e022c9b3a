#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsScene.h"
#include "engine/core/ComponentDescriptor.h"
#include "engine/physics/GravityBody.h"

namespace engine::testing {
namespace {

// A shell as the game flies it: code moves it along its own forward axis, the body pulls
// it down, and a "Ground" contact ends the flight.
class Lob : public Component {
 public:
  static void Describe(ComponentDescriptor<Lob>&) {}
  void Update() override {
    if (!landed)
      object().SetPosition(object().position() + object().forward() * speed * time().delta());
  }
  void OnTriggerEnter(const Contact& c) override {
    if (c.otherTag == "Ground" && !landed) {
      landed = true;
      landing = object().position();
    }
  }
  float speed = 0.0f;
  bool landed = false;
  glm::vec3 landing{0.0f};
};
KESTROM_REGISTER_COMPONENT(Lob);

struct LobCase {
  float distance;
  float gravity;
};

class ShellTest : public ::testing::TestWithParam<LobCase> {};

TEST_P(ShellTest, ALaunchAt45DegreesLandsNearTheTarget) {
  const auto [distance, gravity] = GetParam();
  PhysicsScene scene;
  scene.Floor(200.0f);
  Object& shell = scene.Sphere("Shell", {0, 0.15f, 0}, 0.1f, true);
  shell.SetEulerAngles({-45, 90, 0});  // up and toward +x
  shell.AddComponent<GravityBody>()->gravity = gravity;
  Lob& lob = *shell.AddComponent<Lob>();
  lob.speed = std::sqrt(distance * gravity);
  for (int i = 0; i < 1000 && !lob.landed; ++i) scene.Frames(1);
  ASSERT_TRUE(lob.landed);
  EXPECT_NEAR(lob.landing.x, distance, distance * 0.02f);
  EXPECT_NEAR(lob.landing.z, 0.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Distances, ShellTest,
                         ::testing::Values(LobCase{6, 9.4f}, LobCase{20, 9.4f}, LobCase{40, 9.8f}));

TEST(GravityBodyTest, FallsByHalfGTSquaredAndKeepsItsVelocity) {
  PhysicsScene scene;
  Object& o = scene.world.CreateObject("Stone");
  auto* body = o.AddComponent<GravityBody>();
  body->gravity = 10.0f;
  body->velocity = {1, 0, 0};
  scene.Frames(51);  // 1 s of steps after the start frame
  EXPECT_NEAR(o.position().y, -5.0f, 1e-3f);
  EXPECT_NEAR(o.position().x, 1.0f, 1e-4f);
  EXPECT_NEAR(body->velocity.y, -10.0f, 1e-3f);
  // Hidden bodies stand still.
  o.SetActive(false);
  scene.Frames(10);
  EXPECT_NEAR(o.position().y, -5.0f, 1e-3f);
}

}  // namespace
}  // namespace engine::testing
