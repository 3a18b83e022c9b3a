/*
 * Steps an Animator through frames of 0.02 s and checks what its triggers set off. A trigger set
 * between frames waits until the next frame takes it up, and from there the animation's clock
 * runs: events go out as named messages to the object, and pose keys turn it. Both lists are read
 * from JSON through the component's field descriptions, where an empty string means success and
 * any other text is the reason for refusal.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/present/Animator.h"

namespace engine {
namespace {

// Receives the animation events the way a weapon script would.
class SwingListener : public Component {
 public:
  static void Describe(ComponentDescriptor<SwingListener>& d) {
    d.Operation("HitFrame", &SwingListener::HitFrame)
        .Operation("SwingEnd", &SwingListener::SwingEnd);
  }
  // The frame number is written with the name, so a test can check when a message arrived and not
  // only that it did.
  void HitFrame() { heard.push_back("HitFrame@" + std::to_string(world().time().frameCount())); }
  void SwingEnd() { heard.push_back("SwingEnd@" + std::to_string(world().time().frameCount())); }
  std::vector<std::string> heard;
};
KESTROM_REGISTER_COMPONENT(SwingListener);

class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Object& plank = world.CreateObject("Plank");
    animator = plank.AddComponent<Animator>();
    listener = plank.AddComponent<SwingListener>();
    // The attack_right entry has no time, and that is accepted. An entry without a message is not,
    // as the malformed cases show.
    const nlohmann::json events = nlohmann::json::parse(R"([
      {"trigger": "attack_left", "time": 0.1, "message": "HitFrame"},
      {"trigger": "attack_left", "time": 0.3, "message": "SwingEnd"},
      {"trigger": "attack_right", "message": "HitFrame"}
    ])");
    EXPECT_EQ(animator->info().Field("events")->read(*animator, events, {}), "");
    world.Frame(0.02);  // frame 1
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Frame(0.02);
  }
  World world;
  Animator* animator = nullptr;
  SwingListener* listener = nullptr;
};

TEST_F(AnimatorTest, EventsArriveAsMessagesAtTheirTimes) {
  animator->SetTrigger("attack_left");  // between frames 1 and 2
  // Setting a trigger only marks it. The mark stays until a frame takes it up, and for that reason
  // ResetTrigger can still withdraw it before then.
  EXPECT_TRUE(animator->IsTriggerSet("attack_left"));
  Frames(20);
  // Taken up in frame 2; 0.1 s later is frame 7, 0.3 s later frame 17.
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"HitFrame@7", "SwingEnd@17"}));
  EXPECT_FALSE(animator->IsTriggerSet("attack_left"));
  // The last event was at 0.3 s, yet the animation remains the current one afterwards.
  EXPECT_EQ(animator->currentAnimation(), "attack_left");
}

TEST_F(AnimatorTest, AResetTriggerNeverPlaysAndANewAnimationDropsTheOldEvents) {
  animator->SetTrigger("attack_left");
  animator->ResetTrigger("attack_left");
  Frames(20);
  EXPECT_TRUE(listener->heard.empty());
  EXPECT_EQ(animator->timesStarted("attack_left"), 0);
  animator->SetTrigger("attack_left");
  // The first of these frames takes the trigger up at elapsed 0, and the other seven bring it to
  // 0.14 s: past the hit at 0.1 but short of the end at 0.3, which the next animation must then
  // drop.
  Frames(8);  // its first event has fired
  // Sent by name, as other components would do it, to show that the method can be reached as a
  // message too.
  world.Send(animator->object(), "SetTrigger", std::string("attack_right"));
  Frames(20);
  EXPECT_EQ(listener->heard.size(), 2u) << "left's hit, right's hit, but not left's end";
  EXPECT_EQ(animator->timesStarted("attack_right"), 1);
}

TEST_F(AnimatorTest, MalformedEventsAreRejectedWithAReason) {
  const FieldInfo& field = *animator->info().Field("events");
  // In turn: a negative time, a missing message, an element that is not an object, and an object
  // where a list belongs.
  for (const char* bad : {R"([{"trigger": "a", "time": -1, "message": "m"}])",
                          R"([{"trigger": "a", "time": 0.1}])", R"([3])", R"({"trigger": "a"})"}) {
    EXPECT_NE(field.read(*animator, nlohmann::json::parse(bad), {}), "") << bad;
  }
  // The three events from SetUp are still there, so a refused read replaces nothing, not even in
  // part.
  EXPECT_EQ(animator->events.size(), 3u) << "the field keeps its value";
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(AnimatorPoseTest, PoseKeysTurnTheObjectThroughTheSwingAndHoldTheLastKey) {
  World world;
  Object& arm = world.CreateObject("Arm");
  auto* animator = arm.AddComponent<Animator>();
  // The swing keys are out of order on purpose, with 0.2 s ahead of 0. The key of the other
  // trigger must have no influence on the swing.
  const nlohmann::json poses = nlohmann::json::parse(R"([
    {"trigger": "swing", "time": 0.2, "rotation": [0, 90, 0]},
    {"trigger": "swing", "time": 0.0, "rotation": [0, 0, 0]},
    {"trigger": "swing", "time": 0.4, "rotation": [0, 0, 0]},
    {"trigger": "other", "time": 0.0, "rotation": [0, -45, 0]}
  ])");
  ASSERT_EQ(animator->info().Field("poses")->read(*animator, poses, {}), "");
  world.Frame(0.02);
  animator->SetTrigger("swing");
  world.Frame(0.02);  // taken up: elapsed 0
  auto yaw = [&] { return arm.localEulerAngles().y; };
  EXPECT_NEAR(yaw(), 0.0f, 1e-3f);
  for (int i = 0; i < 5; ++i) world.Frame(0.02);  // elapsed 0.1: halfway to the first key
  EXPECT_NEAR(yaw(), 45.0f, 1e-2f);
  for (int i = 0; i < 5; ++i) world.Frame(0.02);  // 0.2: the keys are read in time order
  EXPECT_NEAR(yaw(), 90.0f, 1e-2f);
  // Elapsed goes from 0.2 to 0.5 s, past the last key at 0.4, so the yaw has come back to 0 and
  // stays there.
  for (int i = 0; i < 15; ++i) world.Frame(0.02);
  EXPECT_NEAR(yaw(), 0.0f, 1e-2f);
  // Once the track is over, code may turn the object again and the animator leaves it be.
  arm.SetLocalEulerAngles({0, 10, 0});
  world.Frame(0.02);
  EXPECT_NEAR(yaw(), 10.0f, 1e-2f);
}

TEST(AnimatorPoseTest, AMalformedPoseKeyIsRefused) {
  World world;
  auto* animator = world.CreateObject("Arm").AddComponent<Animator>();
  // In turn: a rotation with two numbers, a negative time, no trigger name, and an element that is
  // not an object.
  for (const char* bad : {R"([{"trigger": "swing", "rotation": [0, 90]}])",
                          R"([{"trigger": "swing", "time": -1, "rotation": [0, 0, 0]}])",
                          R"([{"time": 0, "rotation": [0, 0, 0]}])", R"([7])"}) {
    EXPECT_NE(animator->info().Field("poses")->read(*animator, nlohmann::json::parse(bad), {}), "")
        << bad;
  }
  EXPECT_TRUE(animator->poses.empty());
}

}  // namespace
}  // namespace engine
