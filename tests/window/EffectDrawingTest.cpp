// Effects in the scene: particle bursts in their colour while they play, bolts as lines, and
// collider outlines that a key switches on for objects without a look.
#include <gtest/gtest.h>

#include <optional>

#include "engine/physics/BoxCollider.h"
#include "engine/present/BoltEffect.h"
#include "engine/present/Camera.h"
#include "engine/present/ParticleEffect.h"
#include "engine/present/ShapeLook.h"
#include "tests/window/DrawnUi.h"

namespace engine::window::testing {
namespace {

// Draws particle bursts, bolts and collider outlines into a hidden window and judges them by
// counting pixels of known colours. The fixture adds a camera ten units back on the z axis to the
// bare world of its base. Each test then builds objects near the origin, steps the world so the
// components update, and counts in the frame that Draw returns. World time moves only through the
// tests' own Frame calls, since Draw does not step it.
class EffectDrawing : public DrawnUi {
 protected:
  void SetUp() override {
    DrawnUi::SetUp();
    // A failed ASSERT in the base SetUp only returns from that function, so this check keeps the
    // rest of the setup from running after it.
    if (HasFatalFailure()) return;
    Object& eye = world.CreateObject("Camera");
    eye.SetLocalPosition({0, 0, -10});
    eye.AddComponent<Camera>();
  }

  // Pixels of the whole frame near a colour.
  static int CountNear(const Frame& frame, glm::vec3 colour) {
    return frame.Count({{0, 0}, {kWidth, kHeight}}, [colour](glm::vec3 c) {
      return glm::all(glm::lessThanEqual(glm::abs(c - colour), glm::vec3(10.0f)));
    });
  }
};

TEST_F(EffectDrawing, AParticleEffectShowsAsPointsInItsColourOnlyWhilePlaying) {
  Object& burst = world.CreateObject("Burst");
  auto& effect = *burst.AddComponent<ParticleEffect>();
  effect.colour = {1.0f, 0.0f, 1.0f};
  effect.radius = 2.0f;
  effect.count = 48;
  effect.duration = 0.5f;
  world.Frame(0.02);  // starts it
  ASSERT_TRUE(effect.isPlaying());
  EXPECT_GT(CountNear(Draw(), {255, 0, 255}), 48);
  // Thirty steps of 0.02 add 0.6 to the first step, which is past the duration of 0.5.
  for (int i = 0; i < 30; ++i) world.Frame(0.02);
  ASSERT_FALSE(effect.isPlaying());
  EXPECT_EQ(CountNear(Draw(), {255, 0, 255}), 0);
}

TEST_F(EffectDrawing, ABoltIsALineBetweenItsObjects) {
  Object& from = world.CreateObject("From");
  from.SetLocalPosition({-3, 0, 0});
  Object& to = world.CreateObject("To");
  to.SetLocalPosition({3, 0, 0});
  auto& bolt = *world.CreateObject("Bolt").AddComponent<BoltEffect>();
  bolt.startObject = from.handle();
  bolt.endObject = to.handle();
  bolt.jitter = 0.0f;
  world.Frame(0.02);
  ASSERT_TRUE(bolt.connected());
  const Frame frame = Draw();
  // The band covers rows 237 to 242 of 480, so the bolt has to run straight through the middle;
  // that is why its jitter is 0.
  const int lit = frame.Count({{0, kHeight / 2.0f - 3}, {kWidth, kHeight / 2.0f + 3}},
                              [](glm::vec3 c) { return c.z > 200 && c.y > 170; });
  EXPECT_GT(lit, 150) << "a line across the middle, six metres long at ten metres";
}

TEST_F(EffectDrawing, ColliderOutlinesShowWhenSwitchedOnForObjectsWithoutALook) {
  Object& bare = world.CreateObject("Bare");
  bare.AddComponent<BoxCollider>()->SetSize({2, 2, 2});
  Object& looked = world.CreateObject("Looked");
  looked.SetLocalPosition({4, 0, 0});
  looked.AddComponent<BoxCollider>();
  looked.AddComponent<ShapeLook>()->colour = {0.2f, 0.2f, 0.9f};
  world.Frame(0.02);
  const glm::vec3 outline{51, 255, 77};
  EXPECT_EQ(CountNear(Draw(), outline), 0) << "off by default";
  view->ToggleColliderOutlines();
  const Frame frame = Draw();
  // The regions leave columns 380 to 409 unread between the two objects, so neither count depends
  // on exactly where one ends.
  EXPECT_GT(
      frame.Count({{0, 0}, {kWidth / 2.0f + 60, kHeight}},
                  [&](glm::vec3 c) {
                    return glm::all(glm::lessThanEqual(glm::abs(c - outline), glm::vec3(10.0f)));
                  }),
      100);
  EXPECT_EQ(
      frame.Count({{kWidth / 2.0f + 90, 0}, {kWidth, kHeight}},
                  [&](glm::vec3 c) {
                    return glm::all(glm::lessThanEqual(glm::abs(c - outline), glm::vec3(10.0f)));
                  }),
      0)
      << "the looked object shows its look, not an outline";
}

}  // namespace
}  // namespace engine::window::testing
