#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Recorder.h"
#include "engine/core/ComponentDescriptor.h"

namespace engine::testing {
namespace {

class MessageTest : public ::testing::Test {
 protected:
  void SetUp() override { Journal().clear(); }
  World world;
};

TEST_F(MessageTest, SendReachesEveryMatchingComponentOfTheTargetOnlyInOrder) {
  Object& target = world.CreateObject("target");
  target.AddComponent<Recorder>()->label = "first";
  target.AddComponent<Echo>();
  target.AddComponent<Recorder>()->label = "third";
  Object& child = world.CreateObject("child", &target);
  child.AddComponent<Recorder>()->label = "child";
  Journal().clear();

  EXPECT_EQ(world.Send(target, "Ping"), 3);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"first:ping", "target:echo", "third:ping"}));
}

TEST_F(MessageTest, BroadcastGoesDepthFirstInChildOrder) {
  Object& root = world.CreateObject("root");
  root.AddComponent<Recorder>()->label = "root";
  Object& a = world.CreateObject("a", &root);
  a.AddComponent<Recorder>()->label = "a";
  world.CreateObject("a1", &a).AddComponent<Recorder>()->label = "a1";
  world.CreateObject("b", &root).AddComponent<Recorder>()->label = "b";
  Journal().clear();
  world.Broadcast(root, "Ping");
  EXPECT_EQ(Journal(), (std::vector<std::string>{"root:ping", "a:ping", "a1:ping", "b:ping"}));
}

TEST_F(MessageTest, HiddenAndNotYetStartedComponentsReceive) {
  Object& hidden = world.CreateObject("hidden");
  auto* r = hidden.AddComponent<Recorder>();
  hidden.SetActive(false);
  EXPECT_FALSE(r->started());
  EXPECT_EQ(world.Send(hidden, "Ping"), 1);
  EXPECT_EQ(world.Broadcast(hidden, "Ping"), 1);
}

TEST_F(MessageTest, TheReceiverSetIsTakenWhenTheSendStarts) {
  Object& o = world.CreateObject("o");
  o.AddComponent<Echo>();
  EXPECT_EQ(world.Send(o, "Grow"), 1);
  EXPECT_EQ(o.GetComponents<Echo>().size(), 2u);
  EXPECT_EQ(world.Send(o, "Grow"), 2);
}

TEST_F(MessageTest, RequiredMessageWithoutReceiverLogsOneErrorAndReturns) {
  LogCapture log;
  Object& o = world.CreateObject("lonely");
  EXPECT_EQ(world.Send(o, "ThenPartOK", {}, Required::Yes), 0);
  EXPECT_EQ(log.Count("ThenPartOK", LogLevel::Error), 1);
  EXPECT_EQ(world.Send(o, "Quiet"), 0);
  EXPECT_EQ(world.Broadcast(o, "AlsoQuiet"), 0);
  EXPECT_EQ(log.Count("", LogLevel::Error), 1);
}

TEST_F(MessageTest, AReceiverWithoutAParameterIgnoresTheArgument) {
  Object& o = world.CreateObject("o");
  o.AddComponent<Recorder>();
  EXPECT_EQ(world.Send(o, "Ping", 42.5f), 1);
}

struct FloatToIntCase {
  float sent;
  int received;
  bool warns;
};

class FloatToIntTest : public MessageTest, public ::testing::WithParamInterface<FloatToIntCase> {};

TEST_P(FloatToIntTest, FloatReachesAnIntReceiverAsTheNearestInt) {
  LogCapture log;
  auto* r = world.CreateObject("o").AddComponent<Recorder>();
  world.Send(r->object(), "TakeInt", GetParam().sent);
  ASSERT_EQ(r->ints.size(), 1u);
  EXPECT_EQ(r->ints[0], GetParam().received);
  EXPECT_EQ(log.Contains("clamped", LogLevel::Warning), GetParam().warns);
}

INSTANTIATE_TEST_SUITE_P(
    Conversions, FloatToIntTest,
    ::testing::Values(FloatToIntCase{2.4f, 2, false}, FloatToIntCase{2.6f, 3, false},
                      FloatToIntCase{-2.6f, -3, false}, FloatToIntCase{std::nanf(""), 0, false},
                      FloatToIntCase{1e20f, std::numeric_limits<int>::max(), true},
                      FloatToIntCase{-1e20f, std::numeric_limits<int>::min(), true},
                      FloatToIntCase{std::numeric_limits<float>::infinity(),
                                     std::numeric_limits<int>::max(), true}));

TEST_F(MessageTest, IntReachesAFloatReceiverExactly) {
  auto* r = world.CreateObject("o").AddComponent<Recorder>();
  world.Send(r->object(), "TakeFloat", 90);
  ASSERT_EQ(r->floats.size(), 1u);
  EXPECT_EQ(r->floats[0], 90.0f);
}

TEST_F(MessageTest, AnArgumentOfTheWrongKindSkipsTheReceiverWithAWarning) {
  LogCapture log;
  auto* r = world.CreateObject("o").AddComponent<Recorder>();
  EXPECT_EQ(world.Send(r->object(), "TakeFloat", std::string("ninety")), 0);
  EXPECT_EQ(world.Send(r->object(), "TakeText"), 0);
  EXPECT_EQ(world.Send(r->object(), "TakeInt", true), 0) << "a bool is not a number";
  EXPECT_TRUE(r->floats.empty());
  EXPECT_TRUE(r->ints.empty());
  EXPECT_EQ(log.Count("does not fit", LogLevel::Warning), 3);
  EXPECT_EQ(world.Send(r->object(), "TakeText", std::string("hi")), 1);
}

class Relay : public Component {
 public:
  static void Describe(ComponentDescriptor<Relay>& d) { d.Operation("Relay", &Relay::Forward); }
  void Forward(int depth) {
    ++calls;
    if (depth > 0) world().Send(object(), "Relay", depth - 1);
  }
  int calls = 0;
};
KESTROM_REGISTER_COMPONENT(Relay);

TEST_F(MessageTest, DeliveryIsSynchronousAndReEntrant) {
  auto* relay = world.CreateObject("o").AddComponent<Relay>();
  world.Send(relay->object(), "Relay", 4);
  EXPECT_EQ(relay->calls, 5);
}

}  // namespace
}  // namespace engine::testing
